# Build helpers shared by every part of the tree.

# One interface target that every target links: the warning set (and -Werror under CI).
add_library(zendrel_warnings INTERFACE)
target_compile_options(zendrel_warnings INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wcast-align -Wunused
  -Woverloaded-virtual -Wimplicit-fallthrough
  $<$<BOOL:${ZENDREL_WERROR}>:-Werror>)

if(ZENDREL_FUZZ)
  # Configure with CC=clang CXX=clang++: every module gets coverage instrumentation for libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZENDREL_SANITIZE)
  # GCC's flow analysis gives false "maybe uninitialized" reports under the sanitizers' instrumentation.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
    -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

# zendrel_add_module(<name> [DEPS <targets...>] [PKG <pkg-config modules...>] [LIBS <libs...>])
# Declares the engine module in the current folder: every .cpp except *_test.cpp and *_fuzz.cpp becomes the
# static library zendrel_<name> (header-only modules become an interface library); every *_test.cpp becomes
# the test executable zendrel_<name>_tests, registered with CTest; every *_fuzz.cpp becomes a libFuzzer
# target when ZENDREL_FUZZ is on.
function(zendrel_add_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PKG;LIBS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fuzz.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  if(fuzzers)
    list(REMOVE_ITEM sources ${fuzzers})
  endif()
  set(target zendrel_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
    target_link_libraries(${target} PRIVATE zendrel_warnings)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${ZENDREL_CORE_SRC} ${ZENDREL_CORE_INCLUDE})
  if(ARG_DEPS)
    target_link_libraries(${target} ${scope} ${ARG_DEPS})
  endif()
  foreach(pkg ${ARG_PKG})
    string(MAKE_C_IDENTIFIER "pkg_${pkg}" pkgvar)
    pkg_check_modules(${pkgvar} REQUIRED IMPORTED_TARGET ${pkg})
    target_link_libraries(${target} ${scope} PkgConfig::${pkgvar})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(${target} ${scope} ${ARG_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZENDREL_MODULES ${target})
  if(tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} zendrel_warnings zendrel_test_support
      zendrel_test_main GTest::gtest GTest::gmock)
    target_compile_definitions(${target}_tests PRIVATE ZENDREL_TESTDATA="${ZENDREL_TESTDATA}")
    add_test(NAME ${name} COMMAND ${target}_tests)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "ZENDREL_TESTDATA=${ZENDREL_TESTDATA}")
  endif()
  if(ZENDREL_FUZZ)
    foreach(fuzz ${fuzzers})
      get_filename_component(fname ${fuzz} NAME_WE)
      add_executable(${fname} ${fuzz})
      target_link_options(${fname} PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${fname} PRIVATE ${target})
      set_property(GLOBAL APPEND PROPERTY ZENDREL_FUZZERS ${fname})
    endforeach()
  endif()
endfunction()

# zendrel_add_helper(<program> <sources...> LIBS <libraries...>)
# A helper program (thread_pool/helper_process.h): built into the build tree's folder of helpers, where code that
# runs from the build tree finds it, and installed beside the engine library (install/Install.cmake).
function(zendrel_add_helper program)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${program} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${program} PRIVATE ${ARG_LIBS} zendrel_warnings)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZENDREL_HELPER_BUILD_DIR})
  set_property(GLOBAL APPEND PROPERTY ZENDREL_HELPERS ${program})
endfunction()
