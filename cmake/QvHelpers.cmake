# Shared compile settings and the helpers every folder uses to declare its targets.

add_library(qv_compile_options INTERFACE)
target_compile_options(qv_compile_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
  $<$<BOOL:${QV_WERROR}>:-Werror>
  $<$<BOOL:${QV_SANITIZE}>:-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined>)
target_link_options(qv_compile_options INTERFACE
  $<$<BOOL:${QV_SANITIZE}>:-fsanitize=address,undefined>)
# Text hygiene: no silent conversions between QString and 8-bit strings.
target_compile_definitions(qv_compile_options INTERFACE
  QT_NO_CAST_TO_ASCII QT_RESTRICTED_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# qv_add_library(NAME SOURCES ... [LINKS ...] [MOC])
function(qv_add_library name)
  cmake_parse_arguments(ARG "MOC" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC qv_compile_options ${ARG_LINKS})
  if(ARG_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# qv_add_test(NAME SOURCES ... [LINKS ...] [LABELS ...] [MOC] [QPA PLATFORM] [RUN_UNDER COMMAND...])
# A GoogleTest executable registered with CTest test by test, on the offscreen Qt platform unless
# QPA names another; RUN_UNDER starts it (and its test listing) through a command such as xvfb-run.
function(qv_add_test name)
  cmake_parse_arguments(ARG "MOC" "QPA" "SOURCES;LINKS;LABELS;RUN_UNDER" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE qv_compile_options ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    QV_GENERATED_DATA_DIR="${QV_DATA_OUTPUT_DIR}")
  if(ARG_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(ARG_RUN_UNDER)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${ARG_RUN_UNDER}")
  endif()
  if(NOT ARG_QPA)
    set(ARG_QPA offscreen)
  endif()
  set(labels unit)
  if(ARG_LABELS)
    set(labels ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${labels}"
               ENVIRONMENT "QT_QPA_PLATFORM=${ARG_QPA};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# qv_add_bench(NAME SOURCES ... [LINKS ...])
function(qv_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE qv_compile_options ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE QV_GENERATED_DATA_DIR="${QV_DATA_OUTPUT_DIR}")
endfunction()

# qv_add_core_library(FOLDER SOURCES ... [DEPENDS folder ...] [LINKS ...])
# One folder of src/core as the static library qv_core_<FOLDER>. Its headers are reached as
# "core/<FOLDER>/..." through an include root of its own that holds only that folder, and a library
# sees the roots of the folders it DEPENDS on (and theirs), never src/ as a whole: an include of a
# folder that is not below it fails to compile.
function(qv_add_core_library folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LINKS" ${ARGN})
  set(name qv_core_${folder})
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  file(MAKE_DIRECTORY ${root}/core)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/core/${folder} SYMBOLIC)
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
  set(deps)
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND deps qv_core_${dep})
  endforeach()
  target_link_libraries(${name} PUBLIC qv_compile_options Qt6::Core ${deps} ${ARG_LINKS})
  set_property(GLOBAL APPEND PROPERTY QV_CORE_LIBRARIES ${name})
endfunction()
