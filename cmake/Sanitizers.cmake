# The checked build (scripts/checked-tests.sh makes one in build-asan): everything we
# compile runs under AddressSanitizer with LeakSanitizer and UndefinedBehaviorSanitizer,
# so a test fails at the first bad memory access, leak or undefined operation instead
# of passing by luck. Qt itself is Debian's, uninstrumented.
option(QUIBBET_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)

# What every test of the build runs with (quibbet_test adds it); empty in a normal build.
set(QUIBBET_TEST_ENVIRONMENT)

if(QUIBBET_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # Qt's libraries have no frame pointers: only the slow unwinder sees through them to
    # the frames the leak suppressions name.
    set(QUIBBET_TEST_ENVIRONMENT
        "ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
endif()
