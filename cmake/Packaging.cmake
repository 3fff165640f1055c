# What `cmake --install` puts where, and the Debian package made by CPack.
# The Windows folder and installer are laid out by scripts/package.sh.
if(WIN32)
  return()
endif()

include(GNUInstallDirs)
install(TARGETS ex-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ex-report)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ex-report developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "book of returned (expired) drugs for a community pharmacy")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps the pharmacy's book of expired drugs page by page, adds drugs from a\n"
    "database of 12000 entries and prints each page as a returned-drugs report.\n"
    "The interface is in Arabic.")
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
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
include(CPack)
