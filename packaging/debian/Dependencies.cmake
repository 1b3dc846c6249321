# Read by cpack while it builds the Debian package: works out the packages the game needs
# besides the shared libraries it links (those dpkg-shlibdeps finds). They are the packages
# that hold, on this build machine,
#  - every QML module the game's looks import, directly or through another module
#    (as Qt's qmlimportscanner resolves them), and
#  - every Qt plugin the game loads by name at run time (QUIBBET_PLUGIN_FILES),
# each at least at the version built against. It fails, saying which, when one of them
# belongs to no installed package, so the package never claims less than the game needs.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

# The architecture packaged for: a cross build's (QUIBBET_DEB_ARCHITECTURE), else this machine's.
# dpkg-shlibdeps reads DEB_HOST_ARCH to look for the libraries, and the objdump to read them
# with, of that architecture.
if(QUIBBET_DEB_ARCHITECTURE)
    set(ENV{DEB_HOST_ARCH} ${QUIBBET_DEB_ARCHITECTURE})
    set(architecture ${QUIBBET_DEB_ARCHITECTURE})
else()
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

function(quibbet_owning_package path out)
    execute_process(COMMAND dpkg-query --search ${path}
        OUTPUT_VARIABLE owners RESULT_VARIABLE failed ERROR_QUIET)
    # "package[:arch]: path", one line a package; diversions are no owners.
    string(REGEX MATCH "(^|\n)([a-z0-9][a-z0-9+.-]+)(:[a-z0-9-]+)?: " owner "${owners}")
    if(failed OR NOT owner)
        message(FATAL_ERROR "Quibbet package: no installed Debian package holds ${path}")
    endif()
    set(${out} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

execute_process(
    COMMAND ${QUIBBET_QMLIMPORTSCANNER} -importPath ${QUIBBET_QML_DIR} -qmlFiles ${QUIBBET_QML_FILES}
    OUTPUT_VARIABLE imports RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Quibbet package: qmlimportscanner failed on the game's QML")
endif()

set(owned_paths ${QUIBBET_PLUGIN_FILES})
string(JSON count LENGTH "${imports}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON type ERROR_VARIABLE none GET "${imports}" ${index} type)
    string(JSON name ERROR_VARIABLE none GET "${imports}" ${index} name)
    string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
    # The game's own module is compiled in; a module without a folder of its own (QtQml.Models)
    # lives in a library that another module's package brings.
    if(NOT type STREQUAL "module" OR name STREQUAL "Quibbet" OR no_path)
        continue()
    endif()
    list(APPEND owned_paths ${path}/qmldir)
endforeach()

set(packages)
foreach(path IN LISTS owned_paths)
    quibbet_owning_package(${path} package)
    list(APPEND packages ${package})
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)

set(depends)
foreach(package IN LISTS packages)
    # Named with its architecture: a package installed for two architectures has a version for each.
    execute_process(COMMAND dpkg-query --show --showformat=\${Version} ${package}:${architecture}
        OUTPUT_VARIABLE version RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
        execute_process(COMMAND dpkg-query --show --showformat=\${Version} ${package}
            OUTPUT_VARIABLE version RESULT_VARIABLE failed)
    endif()
    # The upstream part: "6.4.2+dfsg-1" asks for 6.4.2 or later.
    string(REGEX REPLACE "^([0-9]+:)?([0-9][0-9.]*).*$" "\\2" upstream "${version}")
    if(failed OR upstream STREQUAL "")
        message(FATAL_ERROR "Quibbet package: cannot read the version of ${package}")
    endif()
    list(APPEND depends "${package} (>= ${upstream})")
endforeach()
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "Quibbet package: depends on ${CPACK_DEBIAN_PACKAGE_DEPENDS}, and the shared libraries' packages")
