# quorvel-cli over a per-user MainDict.qv1 that does not read whole (its checksum does not match):
# the commands that read say so on stderr and go on with what could be read; the commands that
# write refuse and leave the file as it was. Run with -DEXE=quorvel-cli -DWORK=an empty folder.
include("${CMAKE_CURRENT_LIST_DIR}/cli_script_common.cmake")

set(dict "$ENV{XDG_DATA_HOME}/Quorvel/MainDict.qv1")
file(WRITE "${dict}" "not a dictionary file")

run(0 dict info)
expect("Warning: the dictionary file .*MainDict.qv1 is damaged")
expect("Words: 0")
run(1 dict entry write --def "green hair" 绿头发)
expect("Nothing is written to a damaged dictionary file")
run(1 dict import "${FIXTURES}/cedict.u8")
expect("Nothing is written to a damaged dictionary file")
file(READ "${dict}" after)
if(NOT after STREQUAL "not a dictionary file")
  message(FATAL_ERROR "the damaged file was written over")
endif()
