# quibbet_qml_imports(TARGET ALLOWED module...): the QML files of TARGET's module may
# import Qt's modules and, of the game's, only the ones named, and no folder by its path:
# a look can name only the types its imports bring, so a skin that imports a screen's
# module fails the build here. Qt 6.4's QML compiler would let such an import through.
function(quibbet_qml_imports target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALLOWED")
    get_target_property(sources ${target} SOURCES)
    set(files)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.qml$")
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
            list(APPEND files ${source})
        endif()
    endforeach()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_imports.stamp)
    string(REPLACE ";" "," allowed "${arg_ALLOWED}")
    string(REPLACE ";" "," checked "${files}")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFILES=${checked} -DALLOWED=${allowed} -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/QmlImports.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/QmlImports.cmake
        COMMENT "Checking what the QML of ${target} imports"
        VERBATIM)
    add_custom_target(${target}_imports DEPENDS ${stamp})
    add_dependencies(${target} ${target}_imports)
endfunction()

# Run as a script (cmake -P): checks the files and touches the stamp.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED FILES)
    cmake_minimum_required(VERSION 3.24)
    string(REPLACE "," ";" files "${FILES}")
    string(REPLACE "," ";" allowed "${ALLOWED}")
    set(problems)
    foreach(file IN LISTS files)
        file(STRINGS ${file} imports REGEX "^[ \t]*import[ \t]")
        foreach(line IN LISTS imports)
            if(line MATCHES "^[ \t]*import[ \t]+\"")
                list(APPEND problems "${file}: imports a folder by its path: ${line}")
            elseif(line MATCHES "^[ \t]*import[ \t]+(Quibbet[A-Za-z0-9_.]*)")
                if(NOT CMAKE_MATCH_1 IN_LIST allowed)
                    list(APPEND problems "${file}: ${CMAKE_MATCH_1} is above this layer: ${line}")
                endif()
            endif()
        endforeach()
    endforeach()
    if(problems)
        list(JOIN problems "\n" text)
        message(FATAL_ERROR "${text}\n(allowed here: ${allowed} and Qt's modules)")
    endif()
    file(TOUCH ${STAMP})
endif()
