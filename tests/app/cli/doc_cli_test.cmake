# quorvel-cli doc from end to end: a new document read and written again comes back byte for byte,
# every hand-written fixture too, and a refused edit exits with 1 and its reason.
# Run with -DEXE=quorvel-cli -DFIXTURES=tests/data/documents -DWORK=an empty folder.
include("${CMAKE_CURRENT_LIST_DIR}/cli_script_common.cmake")

function(same a b)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${a}" "${b}" RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

run(0 doc new -o "${WORK}/a.qvdoc")
run(0 doc resave "${WORK}/a.qvdoc" -o "${WORK}/b.qvdoc")
same("${WORK}/a.qvdoc" "${WORK}/b.qvdoc")

run(0 doc new --main 2 --sub 1 --rom 1 --subrom 26 --lang English --lang German -o "${WORK}/c.qvdoc")
run(0 doc info "${WORK}/c.qvdoc")
if(NOT last_output MATCHES "Main characters: traditional" OR NOT last_output MATCHES "Language 2: German")
  message(FATAL_ERROR "doc info:\n${last_output}")
endif()
run(2 doc new --rom 1 --subrom 2 -o "${WORK}/d.qvdoc")

file(GLOB fixtures "${FIXTURES}/*.qvdoc")
foreach(fixture IN LISTS fixtures)
  get_filename_component(name "${fixture}" NAME)
  run(0 doc resave "${fixture}" -o "${WORK}/${name}")
  same("${fixture}" "${WORK}/${name}")
endforeach()

run(0 doc words --tags "${FIXTURES}/simple.qvdoc")
run(0 doc words --json "${FIXTURES}/simple.qvdoc")
run(1 doc edit "${FIXTURES}/simple.qvdoc" --merge 100000 -o "${WORK}/e.qvdoc")
if(NOT last_output MATCHES "Refused: there is no word")
  message(FATAL_ERROR "doc edit --merge:\n${last_output}")
endif()
run(0 doc edit "${FIXTURES}/simple.qvdoc" --new-style Poem -o "${WORK}/f.qvdoc")
run(1 doc edit "${WORK}/f.qvdoc" --new-style poem -o "${WORK}/g.qvdoc")
run(1 doc info "${WORK}/missing.qvdoc")
