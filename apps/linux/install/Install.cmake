# `cmake --install` lays the program out in the freedesktop places:
#   bin/zendrel, lib/zendrel/libzendrel_core.so (found through the program's RUNPATH) and beside it the helper
#   programs that the engine and the program start for work a cancel must be able to end,
#   share/applications/org.zendrel.Zendrel.desktop (with the compress actions),
#   share/dbus-1/services/org.zendrel.Zendrel.service (the bus starts the program for a call when none runs),
#   share/icons/hicolor/scalable/apps/org.zendrel.Zendrel.svg,
#   share/kio/servicemenus/org.zendrel.Zendrel.desktop (Dolphin's context menu),
#   share/zendrel/nautilus-scripts/ (scripts the Integration settings link into ~/.local/share/nautilus/scripts).
# The build tree gets the same Nautilus scripts and Dolphin menu beside the program (nautilus-scripts/,
# servicemenus/), starting the build's program, so the Integration settings link those when run from there.
include(GNUInstallDirs)

set(ZENDREL_INSTALL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZENDREL_GENERATED_INSTALL ${CMAKE_CURRENT_BINARY_DIR}/install)

# The program finds the engine library by its RUNPATH, $ORIGIN/../lib/zendrel, and is linked with it: in the build
# tree a link at that place leads to the engine's build folder. A build-tree RUNPATH that installing rewrites would
# carry the room CMake keeps for the rewrite, separators at its end: an empty entry, which is the current folder, so
# that a library of that name in whatever folder the program is started from would be loaded before the system's.
set_target_properties(zendrel PROPERTIES INSTALL_RPATH "$ORIGIN/../${ZENDREL_INSTALL_LIBDIR}"
  BUILD_WITH_INSTALL_RPATH ON)
if(TARGET zendrel_core)
  get_target_property(zendrel_core_dir zendrel_core LIBRARY_OUTPUT_DIRECTORY)
  if(NOT zendrel_core_dir)
    get_target_property(zendrel_core_dir zendrel_core BINARY_DIR)
  endif()
  set(zendrel_core_link "${CMAKE_CURRENT_BINARY_DIR}/../${ZENDREL_INSTALL_LIBDIR}")
  cmake_path(NORMAL_PATH zendrel_core_link)
  cmake_path(GET zendrel_core_link PARENT_PATH zendrel_core_link_parent)
  file(MAKE_DIRECTORY "${zendrel_core_link_parent}")
  file(RELATIVE_PATH zendrel_core_link_target "${zendrel_core_link_parent}" "${zendrel_core_dir}")
  file(CREATE_LINK "${zendrel_core_link_target}" "${zendrel_core_link}" SYMBOLIC)
endif()
install(TARGETS zendrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zendrel_core)
  install(TARGETS zendrel_core LIBRARY DESTINATION ${ZENDREL_INSTALL_LIBDIR})
endif()
get_property(zendrel_helpers GLOBAL PROPERTY ZENDREL_HELPERS)
install(TARGETS ${zendrel_helpers} RUNTIME DESTINATION ${ZENDREL_INSTALL_LIBDIR})

# The files name the program by its full installed path (the bus needs one, and a prefix need not be on PATH), so
# they are written when installing, for the prefix installed to.
set(zendrel_templates
  "org.zendrel.Zendrel.desktop.in|org.zendrel.Zendrel.desktop"
  "org.zendrel.Zendrel.service.in|org.zendrel.Zendrel.service"
  "dolphin-servicemenu.desktop.in|dolphin/org.zendrel.Zendrel.desktop"
  "nautilus-compress.sh.in|nautilus/Compress with Zendrel"
  "nautilus-compress-in-place.sh.in|nautilus/Compress in Place with Zendrel")
foreach(template ${zendrel_templates})
  string(REPLACE "|" ";" parts "${template}")
  list(GET parts 0 source)
  list(GET parts 1 target)
  install(CODE "
    set(ZENDREL_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zendrel\")
    configure_file(\"${ZENDREL_INSTALL_DIR}/${source}\" \"${ZENDREL_GENERATED_INSTALL}/${target}\" @ONLY)")
endforeach()

set(ZENDREL_PROGRAM "${CMAKE_CURRENT_BINARY_DIR}/zendrel")
foreach(template
    "dolphin-servicemenu.desktop.in|servicemenus/org.zendrel.Zendrel.desktop"
    "nautilus-compress.sh.in|nautilus-scripts/Compress with Zendrel"
    "nautilus-compress-in-place.sh.in|nautilus-scripts/Compress in Place with Zendrel")
  string(REPLACE "|" ";" parts "${template}")
  list(GET parts 0 source)
  list(GET parts 1 target)
  configure_file("${ZENDREL_INSTALL_DIR}/${source}" "${CMAKE_CURRENT_BINARY_DIR}/${target}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
unset(ZENDREL_PROGRAM)

install(FILES ${ZENDREL_GENERATED_INSTALL}/org.zendrel.Zendrel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENDREL_GENERATED_INSTALL}/org.zendrel.Zendrel.service
  DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/src/shell/images/org.zendrel.Zendrel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Dolphin runs service menus from its own folder only when they are executable.
install(PROGRAMS ${ZENDREL_GENERATED_INSTALL}/dolphin/org.zendrel.Zendrel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
install(PROGRAMS "${ZENDREL_GENERATED_INSTALL}/nautilus/Compress with Zendrel"
  "${ZENDREL_GENERATED_INSTALL}/nautilus/Compress in Place with Zendrel"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zendrel/nautilus-scripts)
