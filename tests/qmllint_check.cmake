# Lints the game's QML with Qt's linter and fails on any warning it prints: the
# linter of Qt 6.4 can end with success after printing warnings.
#   cmake -DBUILD_DIR=<build folder> -P qmllint_check.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target all_qmllint
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
string(REGEX MATCHALL "Warning[^\n]*" warnings "${output}${errors}")
list(LENGTH warnings count)
if(NOT result EQUAL 0 OR count GREATER 0)
    message("${output}${errors}")
    message(FATAL_ERROR "qmllint: ${count} warning lines, build result ${result}")
endif()
message(STATUS "qmllint: no warnings")
