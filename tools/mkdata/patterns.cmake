# The pattern files of the Data folder (CustSgmt.qv2, RomPatts.qv2) are written by the "patterns"
# step of mkdata from the rule lists in data/patterns, through the patterns module's own import and
# savers. quorvel_mkdata_patterns holds the generation and the checks of the shipped rows.
qv_add_library(quorvel_mkdata_patterns
  SOURCES make_patterns.cpp make_patterns.h
  LINKS quorvel_core)
target_include_directories(quorvel_mkdata_patterns PUBLIC ${CMAKE_SOURCE_DIR}/tools)

set(QV_PATTERN_DIR ${CMAKE_SOURCE_DIR}/data/patterns)
set(QV_PATTERN_LISTS ${QV_PATTERN_DIR}/custom_segments.tsv ${QV_PATTERN_DIR}/rom_patterns.tsv)
