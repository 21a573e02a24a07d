# The zip for users, made by `cpack -G ZIP` in the build tree: the program with the Qt libraries,
# the one plugin and the compiler runtime it needs beside it, Qt's German texts, and the README.
# No style plugin: the program draws in its own style, whatever Qt would load.
set(CMAKE_INSTALL_BINDIR .)
set(_shipped_binaries "")
foreach(module Core Gui Widgets)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
    list(APPEND _shipped_binaries $<TARGET_FILE_NAME:Qt6::${module}>)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
list(APPEND _shipped_binaries platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>)
if(MINGW)
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT EXISTS "${runtime_path}")
            message(FATAL_ERROR "The compiler's ${runtime} was not found")
        endif()
        install(FILES ${runtime_path} DESTINATION .)
        list(APPEND _shipped_binaries ${runtime})
    endforeach()
endif()
install(FILES ${SCRIPTLOTSE_QT_GERMAN} DESTINATION translations)
install(FILES README.md DESTINATION .)

# The libraries without their debug sections (MinGW's libstdc++-6.dll alone carries some 20 MB of
# them) and without their symbol tables, stripped as copies in the package; the program is stripped
# as CPack installs it. Windows' loader reads a DLL's exports and imports from their own tables,
# never from the symbol table, so --strip-all takes nothing the program needs (some 300 KB).
if(CMAKE_STRIP)
    install(CODE "
        foreach(binary ${_shipped_binaries})
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    ")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME scriptlotse-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
