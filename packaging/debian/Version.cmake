# Read by cpack before it builds the Debian package: the package's version, named for the Debian
# release it is built on, since its dependencies are that release's library versions. The
# revision is the latest entry's of debian/changelog ("1.0-1"), and a build on Debian 12 is
# "1.0-1~deb12", on Debian 13 "1.0-1~deb13": a player sees in the file's name which release a
# package is for (quibbet_1.0-1~deb13_amd64.deb), and since "~" sorts before anything, both sort
# below a "1.0-1" built for no one release, and the Debian 12 one below the Debian 13 one, so an
# upgrade of the system to Debian 13 takes the package built for it. It is the form Debian's own
# backports take ("~bpo12+1"). Elsewhere (no Debian release number, as on testing) the version is
# the changelog's alone.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

file(STRINGS ${QUIBBET_DEBIAN_CHANGELOG} top LIMIT_COUNT 1)
if(NOT top MATCHES "^quibbet \\(([0-9][^)-]*)-([^)]+)\\) ")
    message(FATAL_ERROR "Quibbet package: ${QUIBBET_DEBIAN_CHANGELOG} does not begin with an entry "
        "\"quibbet (VERSION-REVISION) ...\": ${top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "Quibbet package: the latest entry of ${QUIBBET_DEBIAN_CHANGELOG} is for ${CMAKE_MATCH_1}, "
        "the game is ${CPACK_PACKAGE_VERSION}: add an entry for it")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# The release: Debian's os-release, of the machine whose packages the dependencies are read from.
set(QUIBBET_DEBIAN_RELEASE "")
set(QUIBBET_DEBIAN_CODENAME "")
if(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID|VERSION_CODENAME)=")
    foreach(line IN LISTS os_release)
        if(line MATCHES "^([A-Z_]+)=\"?([^\"]*)\"?$")
            set(os_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    if(os_ID STREQUAL "debian" AND os_VERSION_ID MATCHES "^[0-9]+$")
        set(QUIBBET_DEBIAN_RELEASE ${os_VERSION_ID})
        set(QUIBBET_DEBIAN_CODENAME "${os_VERSION_CODENAME}")
        string(APPEND CPACK_DEBIAN_PACKAGE_RELEASE "~deb${QUIBBET_DEBIAN_RELEASE}")
    endif()
endif()
message(STATUS "Quibbet package: version ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
