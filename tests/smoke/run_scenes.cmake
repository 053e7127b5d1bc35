# cmake -DCASA=... -DSCENES=... -DDATA_DIR=... -DFRAMES=N -P run_scenes.cmake
file(GLOB_RECURSE scene_files RELATIVE ${SCENES} ${SCENES}/*.json)
list(SORT scene_files)
if(NOT scene_files)
  message(FATAL_ERROR "smoke: no scenes in ${SCENES}")
endif()
file(REMOVE_RECURSE ${DATA_DIR})
set(failures "")
set(passed 0)
foreach(file ${scene_files})
  string(REGEX REPLACE "\\.json$" "" scene ${file})
  execute_process(
    COMMAND ${CASA} --headless --scene ${scene} --frames ${FRAMES} --seed 1 --data-dir ${DATA_DIR}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  # A ';' would split the log's lines as a CMake list.
  string(REPLACE ";" "," log "${out}${err}")
  string(REGEX MATCHALL "\\[(warning|error)\\][^\n]*" bad "${log}")
  if(NOT code EQUAL 0 OR bad)
    list(JOIN bad "\n    " lines)
    string(APPEND failures "  ${scene}: exit ${code}\n    ${lines}\n")
  else()
    math(EXPR passed "${passed} + 1")
    message(STATUS "smoke: ${scene} ran ${FRAMES} frames cleanly")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "smoke: scenes with warnings, errors or a bad exit:\n${failures}")
endif()
message(STATUS "smoke: ${passed} scenes clean")
