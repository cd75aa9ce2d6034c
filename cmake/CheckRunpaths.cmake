# Checks the library search paths of every program and shared library under a folder (cmake -DROOT=<folder> -P
# CheckRunpaths.cmake): the build tree as a test, an installed tree by hand. Every RUNPATH or RPATH entry must be an
# absolute folder or one found from the file's own ($ORIGIN). An empty entry is the current folder and a relative
# one is taken from it: a library of that name in whatever folder the program is started from would be loaded in
# place of the system's. Fails, naming each file and its path, when one has such an entry, or when no file under
# the folder has a path at all (the check would then have looked at nothing).
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "CheckRunpaths: ROOT must name a folder")
endif()
find_program(READELF readelf REQUIRED)

file(GLOB_RECURSE candidates LIST_DIRECTORIES false "${ROOT}/*")
set(checked 0)
set(faults "")
foreach(file IN LISTS candidates)
  # Objects and archives hold no library path; CMake's own probes, and the copies that tests running beside this
  # check make of their own programs (stand-ins-*), are not what the build made. A file a running test removed
  # since the folder was listed is not there to check.
  if(file MATCHES "\\.(o|a)$" OR file MATCHES "/CMakeFiles/" OR file MATCHES "/stand-ins-[^/]*/" OR
     IS_SYMLINK "${file}" OR NOT EXISTS "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  execute_process(COMMAND "${READELF}" -d "${file}" OUTPUT_VARIABLE dynamic ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    continue()
  endif()
  string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
  foreach(entry IN LISTS entries)
    math(EXPR checked "${checked} + 1")
    string(REGEX REPLACE "^.*\\[([^]]*)\\]$" "\\1" value "${entry}")
    set(bad "")
    if(value STREQUAL "" OR value MATCHES "^:" OR value MATCHES ":$" OR value MATCHES "::")
      set(bad "an empty entry")
    endif()
    string(REGEX MATCHALL "[^:]+" folders "${value}")
    foreach(folder IN LISTS folders)
      if(NOT folder MATCHES "^/" AND NOT folder MATCHES "^\\$(ORIGIN|\\{ORIGIN\\})(/|$)")
        set(bad "the relative entry \"${folder}\"")
      endif()
    endforeach()
    if(bad)
      string(APPEND faults "\n  ${file}: [${value}] has ${bad}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Library search paths that reach the current folder:${faults}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "CheckRunpaths: no program or library under ${ROOT} has a library search path")
endif()
message(STATUS "CheckRunpaths: every library search path under ${ROOT} (${checked}) is absolute or from $ORIGIN")
