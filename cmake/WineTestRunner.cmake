# Cross-built for Windows on Linux: every test runs under Wine through run-under-wine in the build
# tree, which CTest puts in front of each test command.
find_program(WINE_PROGRAM NAMES wine wine-stable REQUIRED)
find_program(WINESERVER_PROGRAM NAMES wineserver wineserver-stable PATHS /usr/lib/wine REQUIRED)

# The DLLs the programs need: Qt's from the kit, the MinGW runtime from the compiler.
get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qt_core_dll)
    get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(_qt_bin "${_qt_core_dll}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE _winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_gcc_dlls "${_libstdcxx}" DIRECTORY)
get_filename_component(_winpthread_dlls "${_winpthread}" DIRECTORY)

function(_windows_form out path)
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()
_windows_form(_qt_bin_w "${_qt_bin}")
_windows_form(_gcc_dlls_w "${_gcc_dlls}")
_windows_form(_winpthread_dlls_w "${_winpthread_dlls}")
set(WINE_DLL_PATH "${_qt_bin_w};${_gcc_dlls_w};${_winpthread_dlls_w}")
set(WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
# Wine's own metric-compatible Tahoma and MS Sans Serif (Debian's fonts-wine).
set(WINE_FONTS "")
foreach(font tahoma.ttf tahomabd.ttf ms_sans_serif.ttf)
    find_file(_font_${font} ${font} PATHS /usr/share/wine/fonts NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
              REQUIRED)
    string(APPEND WINE_FONTS " '${_font_${font}}'")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/run-under-wine.in ${CMAKE_BINARY_DIR}/run-under-wine
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine)
