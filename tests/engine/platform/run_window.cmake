# cmake -DRUN_IN_XVFB=... -DCASA=... -DDATA_DIR=... -P run_window.cmake
# Passes when casa opened a real window (not the headless fall-back), ran its 300 frames and
# exited with 0 and no warning or error in its log. A run that found no X server to talk to
# (SDL fell back on its offscreen driver) says nothing about casa and is tried again.
foreach(attempt RANGE 1 3)
  file(REMOVE_RECURSE ${DATA_DIR})
  execute_process(
    COMMAND ${RUN_IN_XVFB} ${CASA} --frames 300 --data-dir ${DATA_DIR}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 100)
  string(REPLACE ";" "," log "${out}${err}")
  if(NOT log MATCHES "video driver offscreen|running headless")
    break()
  endif()
  message(STATUS "attempt ${attempt}: no X server answered; trying again")
endforeach()
string(REGEX MATCHALL "\\[(warning|error)\\][^\n]*" bad "${log}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "casa under xvfb exited with ${code}:\n${log}")
endif()
if(bad)
  message(FATAL_ERROR "casa under xvfb logged:\n${bad}")
endif()
if(NOT log MATCHES "window: video driver x11" OR NOT log MATCHES "window run of '[^']*' ended after 300 frames")
  message(FATAL_ERROR "casa under xvfb did not play 300 frames in a window:\n${log}")
endif()
message(STATUS "casa ran 300 frames in a window under xvfb")
