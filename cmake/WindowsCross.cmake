# Cross-building for Windows: the build runs its own tools (the data tool lays
# out the sample data, the icon tool draws the icons), so they run under wine,
# with the Qt and MinGW runtime DLLs on wine's search path.
if(NOT (CMAKE_CROSSCOMPILING AND WIN32) OR CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()

find_program(EXREPORT_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_target_property(_qtcore_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qtcore_dll)
  get_target_property(_qtcore_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(_qt_bin "${_qtcore_dll}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE _winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_gcc_bin "${_libstdcxx}" DIRECTORY)
get_filename_component(_pthread_bin "${_winpthread}" DIRECTORY)

set(EXREPORT_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix")
set(EXREPORT_WINE_RUNNER "${CMAKE_BINARY_DIR}/wine-run.sh")
file(WRITE "${EXREPORT_WINE_RUNNER}" "#!/bin/sh
# Runs a Windows program of this build under wine (written by CMake).
export WINEPREFIX='${EXREPORT_WINE_PREFIX}'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
export WINEPATH='${_qt_bin};${_gcc_bin};${_pthread_bin}'
exec '${EXREPORT_WINE}' \"$@\"
")
file(CHMOD "${EXREPORT_WINE_RUNNER}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${EXREPORT_WINE_RUNNER}")
