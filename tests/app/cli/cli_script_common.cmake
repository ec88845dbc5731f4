# Shared by the cmake scripts that drive quorvel-cli end to end: a fresh work folder with its own
# home, run(EXPECTED_EXIT ARGS...), which leaves the output in last_output, and expect(PATTERN), which
# fails unless that output matches.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
set(ENV{HOME} "${WORK}/home")
set(ENV{XDG_DATA_HOME} "${WORK}/home/data")

function(run expected_exit)
  execute_process(COMMAND "${EXE}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_exit)
    message(FATAL_ERROR "quorvel-cli ${ARGN}: exit ${code}, expected ${expected_exit}\n${out}${err}")
  endif()
  set(last_output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect pattern)
  if(NOT last_output MATCHES "${pattern}")
    message(FATAL_ERROR "expected \"${pattern}\" in:\n${last_output}")
  endif()
endfunction()
