// The checked build's sanitizer settings, built into every program of that build, so that
// a test, the game it starts and a fuzzer run alike however they are started. Settings
// in ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS still add to these or change them.

#define QUIBBET_NO_SANITIZE __attribute__((no_sanitize("address", "undefined"), used, visibility("default")))

// Qt's libraries have no frame pointers: only the slow unwinder sees through them to the
// Qt frames that the leak suppressions name.
extern "C" QUIBBET_NO_SANITIZE const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:detect_leaks=1";
}

extern "C" QUIBBET_NO_SANITIZE const char *__lsan_default_options()
{
    return "suppressions=" QUIBBET_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" QUIBBET_NO_SANITIZE const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
