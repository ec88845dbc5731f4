# quorvel-cli doc complete, sounds and links over small documents and the generated Data folder.
# Run with -DEXE=quorvel-cli -DFIXTURES=tests/data/documents/analysis -DWORK=an empty folder.
include("${CMAKE_CURRENT_LIST_DIR}/cli_script_common.cmake")

run(0 doc complete "${FIXTURES}/yi_ge.qvdoc" -o "${WORK}/yi_ge.qvdoc")
run(0 doc words "${WORK}/yi_ge.qvdoc")
expect("\\|一\\|\tyí\t")
expect("gè")
run(0 doc complete --yibu 2 "${FIXTURES}/yi_ge.qvdoc" -o "${WORK}/yi_ge_dict.qvdoc")
run(0 doc words "${WORK}/yi_ge_dict.qvdoc")
expect("\\|一\\|\tyī\t")

run(0 doc sounds "${FIXTURES}/ni_hao.qvdoc")
expect("28/33 components missing: ")
expect("Selection: words 0 to 0: 你好")

run(0 doc links "${FIXTURES}/links.qvdoc")
expect("2 见 -> 3 下")
run(1 doc links "${FIXTURES}/yi_ge.qvdoc")
run(1 doc complete "${WORK}/no-such.qvdoc" -o "${WORK}/x.qvdoc")
