# The translation catalogues: every i18n/zendrel_<code>.ts compiles (lrelease) to zendrel_<code>.qm in
# <build>/apps/linux/translations, where the program finds them when run from the build tree, and installs to
# share/zendrel/translations. `cmake --build build --target zendrel_app_lupdate` refreshes the .ts files from the
# sources (C++ and QML).
file(GLOB ZENDREL_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/zendrel_*.ts)
if(NOT ZENDREL_TS_FILES)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# The sources whose texts the catalogues translate: the features, the Linux layers and the design system, without
# their tests and test fixtures. The lupdate target scans exactly these, and the catalogue test compares every
# catalogue with what lupdate finds in them (listed one per line in translatable_sources.lst).
get_filename_component(zendrel_app_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB_RECURSE ZENDREL_TRANSLATABLE_SOURCES CONFIGURE_DEPENDS
  ${zendrel_app_dir}/src/*.cpp ${zendrel_app_dir}/src/*.h ${zendrel_app_dir}/src/*.qml
  ${zendrel_app_dir}/platform/*.cpp ${zendrel_app_dir}/platform/*.h
  ${zendrel_app_dir}/designsystem/*.cpp ${zendrel_app_dir}/designsystem/*.h ${zendrel_app_dir}/designsystem/*.qml)
list(FILTER ZENDREL_TRANSLATABLE_SOURCES EXCLUDE REGEX "(_test\\.(cpp|h)|_fuzz\\.cpp|/tst_[^/]*\\.qml)$")
list(FILTER ZENDREL_TRANSLATABLE_SOURCES EXCLUDE REGEX "/testing/")
list(JOIN ZENDREL_TRANSLATABLE_SOURCES "\n" zendrel_translatable_lines)
set(ZENDREL_TRANSLATABLE_LIST ${CMAKE_CURRENT_BINARY_DIR}/translatable_sources.lst)
file(WRITE ${ZENDREL_TRANSLATABLE_LIST} "${zendrel_translatable_lines}\n")
set_source_files_properties(${ZENDREL_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
qt_add_lrelease(zendrel TS_FILES ${ZENDREL_TS_FILES} QM_FILES_OUTPUT_VARIABLE ZENDREL_QM_FILES)
qt_add_lupdate(zendrel_app TS_FILES ${ZENDREL_TS_FILES} SOURCES ${ZENDREL_TRANSLATABLE_SOURCES}
  OPTIONS -no-obsolete -locations none)
install(FILES ${ZENDREL_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zendrel/translations)
