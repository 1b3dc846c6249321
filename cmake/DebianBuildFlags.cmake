# Debian's hardening, as dpkg-buildflags gives it to Debian's own packages with every feature
# on (hardening=+all): fortified libc calls, the stack protector, a relocation table made
# read-only and bound at start (relro, bindnow), and a position-independent program (which
# Debian's compilers make by default). Everything is built so, the tests included, so they
# test the code that ships.
#
# On by default where dpkg-buildflags is found, for an optimised build (glibc's fortified calls
# need the optimiser) that is neither sanitized nor fuzzed (the sanitizers replace the same libc
# calls). The build type keeps choosing -O and -g. The paths in the debug information and in
# __FILE__ stay whole (no file-prefix map): the build dirs belong to one checkout, a failing
# test names its source by its full path, and the compiler cache is shared between checkouts.
find_program(QUIBBET_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(QUIBBET_DPKG_BUILDFLAGS)
set(quibbet_hardening_default OFF)
if(QUIBBET_DPKG_BUILDFLAGS AND NOT ANDROID AND NOT QUIBBET_SANITIZE AND NOT QUIBBET_FUZZ
        AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(quibbet_hardening_default ON)
endif()
option(QUIBBET_DEBIAN_HARDENING "Build with the hardening flags of Debian's packages (dpkg-buildflags)"
    ${quibbet_hardening_default})

if(QUIBBET_DEBIAN_HARDENING)
    if(NOT QUIBBET_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "QUIBBET_DEBIAN_HARDENING needs dpkg-buildflags (Debian's dpkg-dev)")
    endif()
    set(quibbet_buildflags_env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
        "DEB_CXXFLAGS_MAINT_STRIP=-g -O2")
    # A cross build takes the flags Debian gives its target (they differ between architectures).
    if(QUIBBET_DEB_ARCHITECTURE)
        list(APPEND quibbet_buildflags_env DEB_HOST_ARCH=${QUIBBET_DEB_ARCHITECTURE})
    endif()
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env ${quibbet_buildflags_env} ${QUIBBET_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
        endif()
        separate_arguments(quibbet_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    add_compile_options(${quibbet_CPPFLAGS} ${quibbet_CXXFLAGS})
    add_link_options(${quibbet_LDFLAGS})
    message(STATUS "Debian's hardening: ${quibbet_CPPFLAGS};${quibbet_CXXFLAGS}; linked with ${quibbet_LDFLAGS}")
endif()
