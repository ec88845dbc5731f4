# The pattern files of the Data folder (CustSgmt.qv2, RomPatts.qv2), generated at build time from
# the rule lists in data/patterns through the patterns module's own import and savers.
qv_add_library(quorvel_mkdata_patterns
  SOURCES make_patterns.cpp make_patterns.h
  LINKS quorvel_core)
target_include_directories(quorvel_mkdata_patterns PUBLIC ${CMAKE_SOURCE_DIR}/tools)

add_executable(mkpatterns mkpatterns_main.cpp)
target_link_libraries(mkpatterns PRIVATE quorvel_mkdata_patterns)
set_target_properties(mkpatterns PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(QV_PATTERN_LISTS
  ${CMAKE_SOURCE_DIR}/data/patterns/custom_segments.tsv
  ${CMAKE_SOURCE_DIR}/data/patterns/rom_patterns.tsv)
set(QV_PATTERN_FILES ${QV_DATA_OUTPUT_DIR}/CustSgmt.qv2 ${QV_DATA_OUTPUT_DIR}/RomPatts.qv2)
add_custom_command(
  OUTPUT ${QV_PATTERN_FILES}
  COMMAND ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
          $<TARGET_FILE:mkpatterns> ${QV_PATTERN_LISTS} ${QV_DATA_OUTPUT_DIR}
  DEPENDS mkpatterns ${QV_PATTERN_LISTS}
  COMMENT "Generating the pattern files of the Data folder"
  VERBATIM)
add_custom_target(quorvel_pattern_data ALL DEPENDS ${QV_PATTERN_FILES})
