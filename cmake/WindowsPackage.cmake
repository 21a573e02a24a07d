# The zip for users, made by `cpack -G ZIP` in the build tree: the program with the Qt libraries,
# the one plugin and the compiler runtime it needs beside it, Qt's German texts, a read-me for
# Windows users and the licences of the parts of others.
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
install(FILES ${SCRIPTLOTSE_QT_CATALOGUES} DESTINATION translations)

# Texts for Windows users, with CR LF line ends as Notepad of every Windows version shows them.
function(scriptlotse_windows_text input output)
    file(READ "${input}" text)
    if(input MATCHES "\\.in$")
        string(CONFIGURE "${text}" text @ONLY)
    endif()
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${output}" "${text}")
endfunction()

# The Debian package that holds a file (an absolute path) or is named: sets <prefix>_PACKAGE, its
# version <prefix>_PACKAGE_VERSION, and its source package <prefix>_SOURCE_PACKAGE and
# <prefix>_SOURCE_VERSION.
function(scriptlotse_debian_package file_or_package prefix)
    get_filename_component(file "${file_or_package}" REALPATH)
    set(package "${file_or_package}")
    if(IS_ABSOLUTE "${file_or_package}")
        execute_process(COMMAND dpkg-query -S "${file}" OUTPUT_VARIABLE owner
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX REPLACE ":.*" "" package "${owner}")
    endif()
    execute_process(
        COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version} \${Version}" ${package}
        OUTPUT_VARIABLE fields OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(fields UNIX_COMMAND "${fields}")
    list(GET fields 0 source_package)
    list(GET fields 1 source_version)
    list(GET fields 2 package_version)
    set(${prefix}_PACKAGE ${package} PARENT_SCOPE)
    set(${prefix}_PACKAGE_VERSION ${package_version} PARENT_SCOPE)
    set(${prefix}_SOURCE_PACKAGE ${source_package} PARENT_SCOPE)
    set(${prefix}_SOURCE_VERSION ${source_version} PARENT_SCOPE)
endfunction()

set(_texts "${PROJECT_BINARY_DIR}/windows-texts")
set(SCRIPTLOTSE_VERSION ${PROJECT_VERSION})
scriptlotse_windows_text("${PROJECT_SOURCE_DIR}/src/resources/windows/README.txt.in"
                         "${_texts}/README.txt")
install(FILES "${_texts}/README.txt" DESTINATION .)

# The licences of the parts of others that the zip carries, and where their exact source is. The
# libraries come from Debian's packages (the Qt kit from Debian's qt6-base source of the installed
# qt6-base-dev's version, see scripts/make-qt-kit), so Debian's copyright files are their licence
# lists.
find_program(SCRIPTLOTSE_DPKG_QUERY dpkg-query)
if(MINGW AND SCRIPTLOTSE_DPKG_QUERY)
    set(QT_VERSION ${Qt6_VERSION})
    scriptlotse_debian_package(qt6-base-dev QT)
    string(REPLACE "+" "%2B" QT_SOURCE_VERSION_URL "${QT_SOURCE_VERSION}")
    # Every catalogue comes from the same package.
    list(GET SCRIPTLOTSE_QT_CATALOGUES 0 _qt_catalogue)
    scriptlotse_debian_package("${_qt_catalogue}" QT_TRANSLATIONS)
    foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND _runtime_paths "${runtime_path}")
    endforeach()
    list(GET _runtime_paths 0 _libstdcxx)
    list(GET _runtime_paths 1 _winpthread)
    scriptlotse_debian_package("${_libstdcxx}" GCC)
    scriptlotse_debian_package("${_winpthread}" MINGW)
    set(GCC_VERSION ${CMAKE_CXX_COMPILER_VERSION})
    string(REGEX REPLACE "\\..*" "" GCC_MAJOR "${GCC_VERSION}")
    # Debian's GCC for MinGW-w64 is versioned <version of Debian's GCC source>+<its own version>.
    string(REGEX REPLACE "\\+${GCC_SOURCE_VERSION}.*" "" GCC_UPSTREAM_PACKAGE_VERSION
                         "${GCC_PACKAGE_VERSION}")

    set(_licences "${_texts}/LICENSES")
    scriptlotse_windows_text("${PROJECT_SOURCE_DIR}/src/resources/windows/LICENSES-README.txt.in"
                             "${_licences}/README.txt")
    scriptlotse_windows_text(/usr/share/common-licenses/LGPL-3 "${_licences}/LGPL-3.txt")
    scriptlotse_windows_text(/usr/share/common-licenses/GPL-3 "${_licences}/GPL-3.txt")
    scriptlotse_windows_text(/usr/share/doc/qt6-base-dev/copyright "${_licences}/Qt-copyright.txt")
    scriptlotse_windows_text(/usr/share/doc/${QT_TRANSLATIONS_PACKAGE}/copyright
                             "${_licences}/Qt-translations-copyright.txt")
    scriptlotse_windows_text(/usr/share/doc/${GCC_PACKAGE}/copyright
                             "${_licences}/GCC-copyright.txt")
    scriptlotse_windows_text(/usr/share/doc/${MINGW_PACKAGE}/copyright
                             "${_licences}/mingw-w64-copyright.txt")
    install(DIRECTORY "${_licences}" DESTINATION .)
else()
    message(WARNING "No dpkg-query or no MinGW: the zip is made without its LICENSES folder")
endif()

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
