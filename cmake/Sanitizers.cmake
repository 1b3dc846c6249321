# The checked build (scripts/checked-tests.sh makes one in build-asan): everything we
# compile runs under AddressSanitizer with LeakSanitizer and UndefinedBehaviorSanitizer,
# so a test fails at the first bad memory access, leak or undefined operation instead
# of passing by luck. Qt itself is Debian's, uninstrumented.
option(QUIBBET_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUIBBET_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The sanitizers' settings and the leak suppressions, in every program made after this.
    add_library(quibbet_sanitizer_defaults OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/tests/sanitizers/defaults.cpp)
    target_compile_definitions(quibbet_sanitizer_defaults PRIVATE
        QUIBBET_LEAK_SUPPRESSIONS="${CMAKE_CURRENT_SOURCE_DIR}/tests/sanitizers/lsan.supp")
    link_libraries(quibbet_sanitizer_defaults)
endif()
