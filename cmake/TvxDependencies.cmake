# Dependencies come from Debian packages only (scripts/setup installs them).
# A missing one fails the configure step with the package to install.
find_package(Threads REQUIRED)

macro(tvx_require_package name debian)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} not found: install the Debian package ${debian} (scripts/setup does)")
  endif()
endmacro()

# Boost 1.81 (libboost-json1.81-dev pulls libboost1.81-dev), never Debian's default 1.74.
tvx_require_package(Boost libboost-json1.81-dev 1.81 COMPONENTS json)

if(TVX_BUILD_TESTS)
  tvx_require_package(GTest libgtest-dev)
  include(GoogleTest)
endif()
if(TVX_BUILD_BENCH)
  tvx_require_package(benchmark libbenchmark-dev)
endif()

# Qt 6: XML for the machine definition files (more components join as modules need them).
tvx_require_package(Qt6 qt6-base-dev COMPONENTS Core Xml)
