# The translation catalogues: every i18n/zendrel_<code>.ts compiles (lrelease) to zendrel_<code>.qm in
# <build>/apps/linux/translations, where the program finds them when run from the build tree, and installs to
# share/zendrel/translations. `cmake --build build --target zendrel_lupdate` refreshes the .ts files from the
# sources (C++ and QML).
file(GLOB ZENDREL_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/zendrel_*.ts)
if(NOT ZENDREL_TS_FILES)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set_source_files_properties(${ZENDREL_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
qt_add_lrelease(zendrel TS_FILES ${ZENDREL_TS_FILES} QM_FILES_OUTPUT_VARIABLE ZENDREL_QM_FILES)
qt_add_lupdate(zendrel_app TS_FILES ${ZENDREL_TS_FILES} OPTIONS -no-obsolete -locations none)
install(FILES ${ZENDREL_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zendrel/translations)
