# tvx_warnings(target): the project's warning set.
function(tvx_warnings target)
  target_compile_options(${target} PRIVATE ${TVX_WARNING_FLAGS})
endfunction()

# tvx_module(<target> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# One static library per module directory, built from every source file in it
# (not in subdirectories: a subdirectory is a module of its own).
function(tvx_module target)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/Source)
  target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  tvx_warnings(${target})
endfunction()

# tvx_test(<module> [TIMEOUT <seconds>] [DEPS <targets>...]): one GoogleTest executable per module,
# built from Tests/<module>/*.cpp; each test case becomes its own CTest test so
# that `ctest -j` spreads them over the cores.
function(tvx_test name)
  cmake_parse_arguments(T "" "TIMEOUT;PROCESSORS" "DEPS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # PROCESSORS: the share of ctest's -j slots each test takes (a whole player with its X
  # server and guest counts several), so that a parallel run does not starve its windows.
  if(NOT T_PROCESSORS)
    set(T_PROCESSORS 1)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(exe test_${name})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${T_DEPS} tvx_testsupport GTest::gmock)
  tvx_warnings(${exe})
  set(env "")
  if(TVX_SANITIZE OR TVX_FUZZ)
    set(env ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/Tests/support/lsan.supp:print_suppressions=0")
  endif()
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
                       PROPERTIES TIMEOUT ${T_TIMEOUT} PROCESSORS ${T_PROCESSORS} LABELS ${name} ${env})
endfunction()
