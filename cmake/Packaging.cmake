# What `cmake --install` puts where, and the Debian package made by CPack.
# The Windows folder and installer are laid out by scripts/package.sh; the
# installer script takes the version and the maker from version.nsh here.
if(WIN32)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/version.nsh.in ${CMAKE_BINARY_DIR}/packaging/version.nsh
                 @ONLY)
  return()
endif()

include(GNUInstallDirs)
install(TARGETS ex-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program binds its libraries' symbols when it is loaded, so that the
# tables of them can be made read-only before it runs.
target_link_options(ex-report PRIVATE LINKER:-z,relro LINKER:-z,now)

# The sample that a new data folder is laid out from: the marker, the drug
# database and the classification list; never a report file.
set(_sample ${CMAKE_INSTALL_DATADIR}/ex-report/sample/Files)
install(FILES ${CMAKE_BINARY_DIR}/bin/Files/1.ver DESTINATION ${_sample})
install(FILES ${CMAKE_BINARY_DIR}/bin/Files/DBI/DEB.Dll ${CMAKE_BINARY_DIR}/bin/Files/DBI/OrbLists.5F100
        DESTINATION ${_sample}/DBI)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/ex-report.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${EXREPORT_ICON_DIR}/ex-report-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ex-report.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog is kept by hand, one entry a version. Its newest entry must
# be the version of this build; its date is the release date that the manual
# page shows, and whoever signed it maintains the package.
set(_changelog ${CMAKE_SOURCE_DIR}/packaging/linux/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog})
file(READ ${_changelog} _changelog_text)
string(REGEX MATCH "^ex-report \\(([^)]*)\\)" _ "${_changelog_text}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/linux/changelog begins with version '${CMAKE_MATCH_1}'; "
                      "add an entry for ${PROJECT_VERSION}, the project's version, at its top")
endif()
string(REGEX MATCH "\n -- ([^\n]*>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) "
       _ "${_changelog_text}")
if(NOT CMAKE_MATCH_4)
  message(FATAL_ERROR "packaging/linux/changelog: the newest entry has no signature line")
endif()
set(EXREPORT_MAINTAINER "${CMAKE_MATCH_1}")
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months "${CMAKE_MATCH_3}" _month)
math(EXPR _month "${_month} + 1")
string(LENGTH "${CMAKE_MATCH_2}" _day_digits)
set(_day "${CMAKE_MATCH_2}")
if(_day_digits EQUAL 1)
  set(_day "0${_day}")
endif()
if(_month LESS 10)
  set(_month "0${_month}")
endif()
set(EXREPORT_RELEASE_DATE "${CMAKE_MATCH_4}-${_month}-${_day}")

# The manual page in English and in Arabic, and the changelog, compressed as
# Debian keeps them: gzip at its best, without a name or time stamp inside.
set(_docs ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/ex-report.1.in ${_docs}/en/ex-report.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/ex-report.ar.1.in ${_docs}/ar/ex-report.1 @ONLY)
configure_file(${_changelog} ${_docs}/changelog COPYONLY)
find_program(EXREPORT_GZIP gzip REQUIRED)
set(_compressed)
foreach(doc en/ex-report.1 ar/ex-report.1 changelog)
  add_custom_command(OUTPUT ${_docs}/${doc}.gz
                     COMMAND ${EXREPORT_GZIP} -9 -n -k -f ${_docs}/${doc}
                     DEPENDS ${_docs}/${doc} VERBATIM)
  list(APPEND _compressed ${_docs}/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${_compressed})
install(FILES ${_docs}/en/ex-report.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_docs}/ar/ex-report.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ar/man1)
install(FILES ${_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ex-report)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${EXREPORT_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "${EXREPORT_COMPANY}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "book of returned (expired) drugs of a community pharmacy")
# One text with line breaks, not a list: CPack makes each line a line of the
# extended description and each empty line a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps the pharmacy's book of expired drugs page by page. Drugs are added
from a database of 12000 entries through a search dialog or typed by hand,
and each page is printed as a returned-drugs report for the supplier. A
report by supplier, CSV exports and an update of the drug database from a
CSV list are in the menus.

The interface is in Arabic. A new user's data folder is laid out from the
sample data that comes with the package.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; what it loads at
# run time is named here: Qt's platform plugins, the fonts the windows and
# the sheet ask for, Qt's Arabic texts, and the print server's client library,
# which the program opens when it first prints.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-noto-core, qt6-translations-l10n, libcups2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")
# The program is installed stripped; its debug symbols go to the package
# ex-report-dbgsym (a .ddeb), found by the program's build id.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
include(CPack)
