// The sanitizers' settings of every test program of a sanitized build, so that
// a run through CTest and a run by hand report the same way. A variable of the
// environment still overrides them.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1";
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
