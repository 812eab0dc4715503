# Every build option of the project, in one place.
option(TVX_BUILD_TESTS "Build the GoogleTest suites" ON)
option(TVX_BUILD_BENCH "Build the Google Benchmark programs" OFF)
option(TVX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TVX_TSAN "Build with ThreadSanitizer (not together with TVX_SANITIZE)" OFF)
option(TVX_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(TVX_WERROR "Treat warnings as errors" ON)
option(TVX_ASSERTS "Keep assert() and the XPL_ASSERT_* checks in optimised builds" OFF)
set(TVX_PRODUCT_VERSION "5.21.0.1" CACHE STRING "Product version: major.minor.build.revision")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Optimised builds define NDEBUG, which drops the lock and thread contracts; the
# sanitizer pass of scripts/test keeps them.
if(TVX_ASSERTS)
  foreach(flags CMAKE_C_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_C_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELEASE)
    string(REPLACE "-DNDEBUG" "" ${flags} "${${flags}}")
  endforeach()
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(TVX_CCACHE_PROGRAM ccache)
if(TVX_CCACHE_PROGRAM)
  set(TVX_CCACHE ON)
  set(CMAKE_C_COMPILER_LAUNCHER ${TVX_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TVX_CCACHE_PROGRAM})
else()
  set(TVX_CCACHE OFF)
endif()

# lld links the test programs (each holds the whole player with its debug
# information) in a tenth of ld.bfd's time. The link order keeps its meaning:
# test fakes linked with --allow-multiple-definition still win over the library's.
option(TVX_LLD "Link with lld when it is installed" ON)
find_program(TVX_LLD_PROGRAM ld.lld)
if(TVX_LLD AND TVX_LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
endif()

# Warnings for the project's own targets (applied by tvx_warnings).
set(TVX_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND TVX_WARNING_FLAGS -Wshadow=local)  # GCC only; clang (the fuzz build) has no such option
  # GCC 12 at -O3 (Release) reports overlapping copies inside libstdc++'s own
  # string code: false positives, fixed in GCC 13.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND TVX_WARNING_FLAGS $<$<CONFIG:Release>:-Wno-restrict>)
  endif()
endif()
if(TVX_WERROR)
  list(APPEND TVX_WARNING_FLAGS -Werror)
endif()
# Clang checks the locking of guarded state (XPL_GUARDED_BY, Source/xpl/XthreadSafety.h):
# a read or write without its lock fails the build, whatever TVX_WERROR says.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND TVX_WARNING_FLAGS -Wthread-safety -Werror=thread-safety)
endif()

if(TVX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # The sanitizers' instrumentation makes GCC's flow warnings misfire inside the standard library
  # (clang has no such warning, and refuses the option).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND TVX_WARNING_FLAGS -Wno-maybe-uninitialized)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()

if(TVX_TSAN)
  if(TVX_SANITIZE OR TVX_FUZZ)
    message(FATAL_ERROR "TVX_TSAN cannot be combined with TVX_SANITIZE or TVX_FUZZ: use a build folder of its own")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  # GCC warns that it cannot instrument std::atomic_thread_fence inside the standard library.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND TVX_WARNING_FLAGS -Wno-tsan)
  endif()
  add_link_options(-fsanitize=thread)
endif()

if(TVX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TVX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
  set(TVX_FUZZ_ENGINE_FLAGS "-fsanitize=fuzzer" CACHE STRING "Link flags of the fuzzing engine")
  # Undefined behaviour stops the run, as an ASan report does: a report that only prints passes the suites.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
