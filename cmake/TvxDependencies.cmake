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
tvx_require_package(Qt6 qt6-base-dev COMPONENTS Core Gui Network)

if(TVX_BUILD_TESTS)
  tvx_require_package(GTest libgtest-dev)
  include(GoogleTest)
endif()
# The tests build the benchmarks too and run each once (label bench-smoke).
if(TVX_BUILD_BENCH OR TVX_BUILD_TESTS)
  tvx_require_package(benchmark libbenchmark-dev)
endif()

# Qt 6: Core (the utl module's folder copy and UUIDs; later the UI modules) and
# Xml (the machine definition files).
if(NOT TARGET Qt6::Core OR NOT TARGET Qt6::Xml)
  tvx_require_package(Qt6 qt6-base-dev COMPONENTS Core Xml)
endif()
# Widgets: the player's host file picker (QFileDialog).
if(NOT TARGET Qt6::Widgets)
  tvx_require_package(Qt6 qt6-base-dev COMPONENTS Widgets)
endif()

# Crypto++ as tvx::cryptopp (pkg-config "libcrypto++"); safe to include twice.
if(NOT TARGET tvx::cryptopp)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(TVX_CRYPTOPP QUIET IMPORTED_TARGET GLOBAL libcrypto++)
  endif()
  add_library(tvx::cryptopp INTERFACE IMPORTED GLOBAL)
  if(TVX_CRYPTOPP_FOUND)
    target_link_libraries(tvx::cryptopp INTERFACE PkgConfig::TVX_CRYPTOPP)
  else()
    find_library(TVX_CRYPTOPP_LIBRARY NAMES cryptopp crypto++)
    find_path(TVX_CRYPTOPP_INCLUDE cryptopp/aes.h)
    if(NOT TVX_CRYPTOPP_LIBRARY OR NOT TVX_CRYPTOPP_INCLUDE)
      message(FATAL_ERROR "Crypto++ not found: install the Debian package libcrypto++-dev (scripts/setup does)")
    endif()
    target_link_libraries(tvx::cryptopp INTERFACE ${TVX_CRYPTOPP_LIBRARY})
    target_include_directories(tvx::cryptopp INTERFACE ${TVX_CRYPTOPP_INCLUDE})
  endif()
endif()

# zlib and the Brotli decoder: the cloud client's reply decoding.
if(NOT TARGET ZLIB::ZLIB)
  tvx_require_package(ZLIB zlib1g-dev)
endif()
if(NOT TARGET tvx::brotlidec)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(TVX_BROTLIDEC QUIET IMPORTED_TARGET GLOBAL libbrotlidec)
  endif()
  if(NOT TVX_BROTLIDEC_FOUND)
    message(FATAL_ERROR "libbrotlidec not found: install the Debian package libbrotli-dev (scripts/setup does)")
  endif()
  add_library(tvx::brotlidec INTERFACE IMPORTED GLOBAL)
  target_link_libraries(tvx::brotlidec INTERFACE PkgConfig::TVX_BROTLIDEC)
endif()
# The encoder only for the tests and benchmarks that make Brotli bodies.
if(NOT TARGET tvx::brotlienc AND (TVX_BUILD_TESTS OR TVX_BUILD_BENCH))
  pkg_check_modules(TVX_BROTLIENC QUIET IMPORTED_TARGET GLOBAL libbrotlienc)
  if(NOT TVX_BROTLIENC_FOUND)
    message(FATAL_ERROR "libbrotlienc not found: install the Debian package libbrotli-dev (scripts/setup does)")
  endif()
  add_library(tvx::brotlienc INTERFACE IMPORTED GLOBAL)
  target_link_libraries(tvx::brotlienc INTERFACE PkgConfig::TVX_BROTLIENC)
endif()

# Jansson as tvx::jansson: the effect resource files.
if(NOT TARGET tvx::jansson)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(TVX_JANSSON QUIET IMPORTED_TARGET GLOBAL jansson)
  endif()
  if(NOT TVX_JANSSON_FOUND)
    message(FATAL_ERROR "Jansson not found: install the Debian package libjansson-dev (scripts/setup does)")
  endif()
  add_library(tvx::jansson INTERFACE IMPORTED GLOBAL)
  target_link_libraries(tvx::jansson INTERFACE PkgConfig::TVX_JANSSON)
endif()

# Qml and Quick: the player's QML windows.
if(NOT TARGET Qt6::Quick)
  tvx_require_package(Qt6 qt6-declarative-dev COMPONENTS Qml Quick)
endif()

# Qt Quick Controls (the "Basic" style of the UI toolkit), Svg (its recoloured icons) and lrelease for the translations.
if(NOT TARGET Qt6::QuickControls2)
  tvx_require_package(Qt6 qt6-declarative-dev COMPONENTS QuickControls2)
endif()
if(NOT TARGET Qt6::Svg)
  tvx_require_package(Qt6 qt6-svg-dev COMPONENTS Svg)
endif()
if(NOT COMMAND qt_add_lrelease)
  tvx_require_package(Qt6 qt6-l10n-tools COMPONENTS LinguistTools)
endif()

# CImg as tvx::cimg: the header only, which scripts/setup takes out of Debian's
# cimg-dev package into a cache folder (the package itself would pull in all of
# OpenCV). Only that folder is searched, so an installed copy elsewhere is never
# picked up by chance.
if(NOT TARGET tvx::cimg)
  if(DEFINED ENV{TVX_DEPS_DIR})
    set(_tvx_deps "$ENV{TVX_DEPS_DIR}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(_tvx_deps "$ENV{XDG_CACHE_HOME}/tvx-deps")
  else()
    set(_tvx_deps "$ENV{HOME}/.cache/tvx-deps")
  endif()
  set(TVX_CIMG_DIR "${_tvx_deps}/cimg/usr/include" CACHE PATH "Folder holding CImg.h (filled by scripts/setup)")
  if(NOT EXISTS "${TVX_CIMG_DIR}/CImg.h")
    message(FATAL_ERROR "CImg.h not found in ${TVX_CIMG_DIR}: run scripts/setup, which takes it from cimg-dev")
  endif()
  add_library(tvx::cimg INTERFACE IMPORTED GLOBAL)
  target_include_directories(tvx::cimg INTERFACE "${TVX_CIMG_DIR}")
  # No display, no OpenMP (cimg_use_openmp stays undefined and -fopenmp off), no
  # image-file libraries, no console messages.
  target_compile_definitions(tvx::cimg INTERFACE cimg_display=0 cimg_verbosity=0)
endif()
