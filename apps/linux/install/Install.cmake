# `cmake --install` lays the program out in the freedesktop places:
#   bin/zendrel, lib/zendrel/libzendrel_core.so (found through the program's RPATH),
#   share/applications/org.zendrel.Zendrel.desktop (with the compress actions),
#   share/dbus-1/services/org.zendrel.Zendrel.service (the bus starts the program for a call when none runs),
#   share/icons/hicolor/scalable/apps/org.zendrel.Zendrel.svg,
#   share/kio/servicemenus/org.zendrel.Zendrel.desktop (Dolphin's context menu),
#   share/zendrel/nautilus-scripts/ (scripts a user links into ~/.local/share/nautilus/scripts).
include(GNUInstallDirs)

set(ZENDREL_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/zendrel)
set(ZENDREL_INSTALL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZENDREL_GENERATED_INSTALL ${CMAKE_CURRENT_BINARY_DIR}/install)
# The files name the program by its full installed path: a prefix need not be on PATH.
set(ZENDREL_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}/zendrel)

set_target_properties(zendrel PROPERTIES INSTALL_RPATH "$ORIGIN/../${ZENDREL_INSTALL_LIBDIR}")
install(TARGETS zendrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zendrel_core)
  install(TARGETS zendrel_core LIBRARY DESTINATION ${ZENDREL_INSTALL_LIBDIR})
endif()

configure_file(${ZENDREL_INSTALL_DIR}/org.zendrel.Zendrel.desktop.in
  ${ZENDREL_GENERATED_INSTALL}/org.zendrel.Zendrel.desktop @ONLY)
configure_file(${ZENDREL_INSTALL_DIR}/org.zendrel.Zendrel.service.in
  ${ZENDREL_GENERATED_INSTALL}/org.zendrel.Zendrel.service @ONLY)
configure_file(${ZENDREL_INSTALL_DIR}/dolphin-servicemenu.desktop.in
  ${ZENDREL_GENERATED_INSTALL}/dolphin/org.zendrel.Zendrel.desktop @ONLY)
configure_file(${ZENDREL_INSTALL_DIR}/nautilus-compress.sh.in
  "${ZENDREL_GENERATED_INSTALL}/nautilus/Compress with Zendrel" @ONLY)
configure_file(${ZENDREL_INSTALL_DIR}/nautilus-compress-in-place.sh.in
  "${ZENDREL_GENERATED_INSTALL}/nautilus/Compress in Place with Zendrel" @ONLY)

install(FILES ${ZENDREL_GENERATED_INSTALL}/org.zendrel.Zendrel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENDREL_GENERATED_INSTALL}/org.zendrel.Zendrel.service
  DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/src/shell/icons/org.zendrel.Zendrel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Dolphin runs service menus from its own folder only when they are executable.
install(PROGRAMS ${ZENDREL_GENERATED_INSTALL}/dolphin/org.zendrel.Zendrel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
install(PROGRAMS "${ZENDREL_GENERATED_INSTALL}/nautilus/Compress with Zendrel"
  "${ZENDREL_GENERATED_INSTALL}/nautilus/Compress in Place with Zendrel"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zendrel/nautilus-scripts)
