# Cross-builds for 64-bit ARM Linux (arm64) with Debian's multiarch: the cross compilers of
# crossbuild-essential-arm64, the target's libraries and Qt under /usr/lib/aarch64-linux-gnu,
# and Qt's build tools (moc, rcc, qmlcachegen, qmltyperegistrar, ...) from the build machine's
# own Qt packages, which is what QT_HOST_PATH tells Qt's CMake files.
#
#   cmake -S . -B build-arm64 -G Ninja --toolchain cmake/toolchain-aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUIBBET_TARGET_TRIPLET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${QUIBBET_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUIBBET_TARGET_TRIPLET}-g++)
# GCC notes on arm64 that passing a pair of doubles changed in GCC 10.1 (-Wpsabi): it concerns
# only code linked with objects that an older GCC compiled, which nothing here is.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
# find_package and find_library look in /usr/lib/aarch64-linux-gnu, never in the build
# machine's /usr/lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE ${QUIBBET_TARGET_TRIPLET})
set(PKG_CONFIG_EXECUTABLE /usr/bin/${QUIBBET_TARGET_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for arm64")

# The Qt tools run on the build machine: Debian installs them once for all architectures
# under /usr/lib/qt6, with their CMake packages in the build machine's multiarch folder.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE quibbet_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT quibbet_build_multiarch)
    set(quibbet_build_multiarch x86_64-linux-gnu)
endif()
set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools the cross build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${quibbet_build_multiarch}/cmake
    CACHE PATH "The CMake packages of the build machine's Qt tools")

# The Debian architecture, for the package's name and for dpkg-shlibdeps.
set(QUIBBET_DEB_ARCHITECTURE arm64)
