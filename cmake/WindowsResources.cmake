# The resource script of ex-report.exe: the icon, the application manifest
# and the version resource, made from src/app/ex-report.rc.in and
# src/app/ex-report.manifest.in with the version and the maker of the top
# CMakeLists.txt. The Windows build of the program and the test of its
# resources (tests/packaging) make it alike.
#   ex_windows_resource_script(<folder> <icon file> <variable>)
# writes ex-report.rc and ex-report.manifest into <folder> and sets
# <variable> to the resource script.
function(ex_windows_resource_script folder ico out_var)
  set(EXREPORT_ICO ${ico})
  set(EXREPORT_MANIFEST ${folder}/ex-report.manifest)
  set(EXREPORT_DESCRIPTION "ex-report: the book of returned drugs")
  configure_file(${PROJECT_SOURCE_DIR}/src/app/ex-report.manifest.in ${EXREPORT_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/src/app/ex-report.rc.in ${folder}/ex-report.rc @ONLY)
  set_source_files_properties(${folder}/ex-report.rc DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                              PROPERTIES OBJECT_DEPENDS "${ico};${EXREPORT_MANIFEST}")
  set(${out_var} ${folder}/ex-report.rc PARENT_SCOPE)
endfunction()
