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

# tvx_qml_resources(<target> <name> BASE <dir> FILES <files>...): the files as Qt
# resources at their paths below BASE (as qt_add_resources), each QML file also
# compiled ahead by qmlcachegen into byte code that the engine takes instead of
# parsing and compiling the file when it is first loaded. Byte code only: the
# files use context properties that no type information describes.
function(tvx_qml_resources target name)
  cmake_parse_arguments(R "" "BASE" "FILES" ${ARGN})
  qt_add_resources(${target} ${name} PREFIX / BASE ${R_BASE} FILES ${R_FILES})
  if(NOT TARGET Qt6::qmlcachegen)
    find_package(Qt6 REQUIRED COMPONENTS QmlTools)
  endif()
  set(qmlcachegen $<TARGET_FILE:Qt6::qmlcachegen>)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/.qmlcache/${name})
  set(compiled)
  set(paths)
  foreach(file ${R_FILES})
    if(NOT file MATCHES "\\.qml$")
      continue()
    endif()
    file(RELATIVE_PATH path ${R_BASE} ${file})
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" stem ${path})
    set(out ${dir}/${name}_${stem}.cpp)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${qmlcachegen} --bare --only-bytecode --resource-path /${path} -o ${out} ${file}
                       DEPENDS ${qmlcachegen} ${file} VERBATIM)
    list(APPEND compiled ${out})
    list(APPEND paths /${path})
  endforeach()
  if(NOT compiled)
    return()
  endif()
  # The loader registers the compiled units with the engine when the program starts.
  set(list_file ${dir}/${name}_files.rsp)
  list(JOIN paths "\n" list_text)
  file(GENERATE OUTPUT ${list_file} CONTENT "${list_text}\n")
  set(loader ${dir}/${name}_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${loader}
                     COMMAND ${qmlcachegen} --resource-name qmlcache_${name} -o ${loader} @${list_file}
                     DEPENDS ${qmlcachegen} ${list_file} VERBATIM)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    # Nothing refers to the loader: as an archive member it would be dropped, so its objects
    # go to every program that links the library, as Qt does with its own resources.
    add_library(${name}_qmlcache OBJECT ${loader} ${compiled})
    target_link_libraries(${name}_qmlcache PRIVATE Qt6::QmlPrivate Qt6::Core)
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${name}_qmlcache>)
    add_dependencies(${target} ${name}_qmlcache)
  else()
    target_sources(${target} PRIVATE ${loader} ${compiled})
    target_link_libraries(${target} PRIVATE Qt6::QmlPrivate)
  endif()
endfunction()
