# One place for warnings, strict Qt defines and sanitizer flags; every target links it.
add_library(exreport_options INTERFACE)
target_compile_options(exreport_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
target_compile_definitions(exreport_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_STRICT_ITERATORS
  QT_NO_FOREACH
  QT_NO_KEYWORDS)

# Optimised builds check the sizes of the C library's buffer calls (glibc's
# fortified functions), as Debian builds its own packages.
if(NOT WIN32 AND NOT EXREPORT_SANITIZE)
  target_compile_definitions(exreport_options INTERFACE
    $<$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>:_FORTIFY_SOURCE=2>)
endif()

if(EXREPORT_SANITIZE)
  target_compile_options(exreport_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(exreport_options INTERFACE -fsanitize=address,undefined)
endif()

# How the build runs a tool it has just built: without leak reports from the
# sanitizers, and under the cross-compiling emulator when there is one.
set(EXREPORT_RUN_TOOL ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
