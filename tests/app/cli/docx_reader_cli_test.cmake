# A DOCX of quorvel-cli doc export opened by a real word processor: LibreOffice converts it to PDF
# and the PDF's text holds the characters once each, with their readings from the fields. Run with
# -DEXE=quorvel-cli -DFIXTURES=tests/data/documents -DWORK=an empty folder; skipped (exit code
# 77) without soffice and pdftotext.
include("${CMAKE_CURRENT_LIST_DIR}/cli_script_common.cmake")
find_program(SOFFICE soffice)
find_program(PDFTOTEXT pdftotext)
if(NOT SOFFICE OR NOT PDFTOTEXT)
  message("soffice or pdftotext not installed")
  cmake_language(EXIT 77)
endif()

# Characters and Pinyin as ruby fields (the setting "UseRubyFields", a document of two lines).
file(WRITE "${WORK}/home/data/Quorvel/Quorvel.ini" "[Settings]\r\nUseRubyFields=1\r\n")
file(READ "${FIXTURES}/interlinear_page.qvdoc" doc)
string(REPLACE "OutputDefLang=1" "OutputDefLang=-1" two_lines "${doc}")
file(WRITE "${WORK}/two_lines.qvdoc" "${two_lines}")
run(0 doc export "${WORK}/two_lines.qvdoc" "${WORK}/ruby.docx")
# Three lines: stacked fields. LibreOffice opens the file but draws a stacked field as combined
# characters (the word processor the fields are written for evaluates them), so only the opening
# is checked.
file(REMOVE "${WORK}/home/data/Quorvel/Quorvel.ini")
run(0 doc export "${FIXTURES}/interlinear_page.qvdoc" "${WORK}/stacked.docx")

# One start of LibreOffice converts both.
execute_process(COMMAND "${SOFFICE}" "-env:UserInstallation=file://${WORK}/lo-profile" --headless
                        --convert-to pdf --outdir "${WORK}" "${WORK}/ruby.docx" "${WORK}/stacked.docx"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
foreach(name ruby stacked)
  if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/${name}.pdf")
    message(FATAL_ERROR "LibreOffice could not open ${name}.docx (exit ${code})")
  endif()
endforeach()
execute_process(COMMAND "${PDFTOTEXT}" "${WORK}/ruby.pdf" - OUTPUT_VARIABLE last_output)
expect("银行")
expect("yínháng")
if(last_output MATCHES "银行银行|在在")
  message(FATAL_ERROR "the base text is shown twice:\n${last_output}")
endif()
