# Run by cpack once the installed files are in its staging tree, before it makes the package of
# them: what Debian's packaging helpers do to a package's files (dh_strip, dh_installchangelogs,
# dh_compress, dh_lintian), and the program moved to where Debian keeps games.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

# Debian's games are in /usr/games (its policy, 11.11), which a player's PATH holds; a plain
# cmake --install keeps the program in bin. The sound plugin's folder, ../lib/quibbet/plugins
# from the program, is the same from either.
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/quibbet ${usr}/games/quibbet)
file(GLOB left ${usr}/bin/*)
if(left)
    message(FATAL_ERROR "Quibbet package: the package installs more than the game in /usr/bin: ${left}")
endif()
file(REMOVE_RECURSE ${usr}/bin)

# Stripped as dh_strip strips: no symbols the program does not need, and none of the compiler's
# notes (.comment), which only weigh.
execute_process(COMMAND ${QUIBBET_STRIP} --remove-section=.comment --remove-section=.note ${usr}/games/quibbet
    RESULT_VARIABLE failed)
file(GLOB_RECURSE plugins ${usr}/lib/quibbet/*.so)
foreach(plugin IN LISTS plugins)
    if(NOT failed)
        execute_process(COMMAND ${QUIBBET_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
            ${plugin} RESULT_VARIABLE failed)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Quibbet package: ${QUIBBET_STRIP} could not strip the program or its plugin")
endif()

# The Debian changelog: the project's own, under an entry for the release the package is built
# on (the one its version names), as a backport adds one, dated when it is built
# (SOURCE_DATE_EPOCH, where set, for a build made again the same).
file(READ ${QUIBBET_DEBIAN_CHANGELOG} history)
if(QUIBBET_DEBIAN_RELEASE)
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(history "quibbet (${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) ${QUIBBET_DEBIAN_CODENAME}; urgency=medium

  * Built for Debian ${QUIBBET_DEBIAN_RELEASE} (${QUIBBET_DEBIAN_CODENAME}), against its Qt and libraries.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}

${history}")
endif()
set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})
file(WRITE ${doc}/changelog.Debian "${history}")

# Compressed as dh_compress does: at most, without a name or time in the header.
foreach(file IN ITEMS ${doc}/changelog.Debian ${usr}/share/man/man6/quibbet.6)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Quibbet package: gzip could not compress ${file}")
    endif()
endforeach()

# What lintian is told to let pass, each with its reason.
file(MAKE_DIRECTORY ${usr}/share/lintian/overrides)
file(COPY_FILE ${QUIBBET_LINTIAN_OVERRIDES} ${usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME})
