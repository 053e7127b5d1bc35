# Warnings are errors in our own code only; third-party headers come in as SYSTEM.
function(casa_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
  # GCC 12 reports inlined std::string copies at -O3 as overlapping, out of bounds or
  # oversized (known false positives), so those stay off.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
      -Wno-stringop-overread)
  endif()
endfunction()

# casa_engine_module(name SOURCES ... DEPS ...): one static library per engine folder.
function(casa_engine_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(engine_${name} STATIC ${ARG_SOURCES})
  add_library(engine::${name} ALIAS engine_${name})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  casa_warnings(engine_${name})
endfunction()

# casa_test(name SOURCES ... DEPS ...): a GoogleTest program registered with CTest.
function(casa_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  casa_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "CASA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# Components register their tables from static initialisers, so a program that loads scenes
# must take every object file of the libraries that define components, named or not.
function(casa_link_whole target)
  set(libs)
  foreach(lib ${ARGN})
    if(TARGET ${lib})
      get_target_property(kind ${lib} TYPE)
      if(kind STREQUAL "STATIC_LIBRARY")
        list(APPEND libs $<TARGET_FILE:${lib}>)
        add_dependencies(${target} ${lib})
      endif()
    endif()
  endforeach()
  if(libs)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${libs} "LINKER:--no-whole-archive")
  endif()
endfunction()

# The engine modules and the game library, whole.
function(casa_link_all_components target)
  set(libs)
  foreach(module core runtime scene io physics navigation animation audio input ui render net)
    list(APPEND libs engine_${module})
  endforeach()
  casa_link_whole(${target} ${libs} casa_game)
endfunction()

# The object model, behaviours and their handles are in nearly every game file: parsed once per
# target instead of once per file. Off where ccache keeps the objects instead (the dev preset).
function(casa_game_pch target)
  if(CASA_PCH)
    target_precompile_headers(${target} PRIVATE
      <memory> <string> <vector> <functional>
      "${PROJECT_SOURCE_DIR}/engine/core/behaviour.h"
      "${PROJECT_SOURCE_DIR}/engine/core/game_object.h"
      "${PROJECT_SOURCE_DIR}/engine/core/reflection.h"
      "${PROJECT_SOURCE_DIR}/engine/core/transform.h"
      "${PROJECT_SOURCE_DIR}/engine/core/world.h"
      ${ARGN})
  endif()
endfunction()
