# quorvel-cli doc import and doc words --from over the import fixtures and the generated Data
# folder. Run with -DEXE=quorvel-cli -DFIXTURES=tests/data/documents/import -DWORK=an empty folder.
include("${CMAKE_CURRENT_LIST_DIR}/cli_script_common.cmake")

# HTML: ruby reading, list bullets, a footnote link with its bookmark, an unknown tag on stderr.
run(0 doc import "${FIXTURES}/sample.html" -o "${WORK}/sample.qvdoc")
expect("Unknown tag: marquee")
run(0 doc words --tags "${WORK}/sample.qvdoc")
expect("\\|中文\\|\t[Zz]hōngwén")
expect("•\\|第一\\|")
expect("•\\|第二\\|")
expect("\\|学生\\|\txuésheng\t\\\\b")
run(0 doc links "${WORK}/sample.qvdoc")
expect("[0-9]+ 注 -> [0-9]+ 注释")

# Text: punctuation, references, bullets, numbered pairs, addresses and ranges, nothing saved.
run(0 doc words --from text "${FIXTURES}/sample.txt")
expect("《\\|书\\|》")
expect("\\|我们\\|\twǒmen")
expect("\\|3:16-18\\|")
expect("•\\|\\|")
expect("\\|1,2\\|\\.")
expect("\\|www\\.example\\.com\\|")
expect("\\|300-315\\|\\.")
run(0 doc words --from html --seg-mode 4 "${FIXTURES}/sample.html")
expect("\\|是我们的语言\\|")

# A book: metadata, reading order and contents tree; the chosen chapters become articles.
run(0 doc epub --json "${FIXTURES}/book.epub")
expect("\"title\": \"书\"")
expect("\"tocTitle\": \"第二章\"")
expect("\"entry\": \"OEBPS/ch2.xhtml\"")
run(0 doc epub --no-romanization "${FIXTURES}/book.epub")
expect("\\[x\\] c1 \\(ch1.xhtml\\)")
expect("\\[-\\] n \\(ch1_notes.xhtml\\)")
run(0 doc import --files c2 "${FIXTURES}/book.epub" -o "${WORK}/book.qvdoc")
run(0 doc words "${WORK}/book.qvdoc")
expect("\\|書\\|")
run(1 doc import --files nope "${FIXTURES}/book.epub" -o "${WORK}/x.qvdoc")
run(1 doc epub "${FIXTURES}/sample.txt")

# Subtitles: numbers, timings, tags and {} codes go, the lines stay.
run(0 doc words "--from" text "${FIXTURES}/sample.srt")
expect("\\|你好\\|")
expect("\\|学生\\|")

run(1 doc import "${WORK}/no-such.txt" -o "${WORK}/x.qvdoc")
run(2 doc import --seg-mode 5 "${FIXTURES}/sample.txt" -o "${WORK}/x.qvdoc")
run(2 doc import --from pdf "${FIXTURES}/sample.txt" -o "${WORK}/x.qvdoc")
