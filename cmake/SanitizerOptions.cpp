// The sanitizer runtimes ask for these before the program starts. Compiled into every program of a
// sanitizer build, so that a test, a program that a test starts and a fuzz target all stop at the
// first report, print where it came from and know the leak suppressions, however they are started
// (options in the environment still come first).
extern "C" {
const char* __asan_default_options() {
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}
const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
const char* __lsan_default_options() {
    return "suppressions=" SUITE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
}
