// Sanitizer defaults of the sanitized test programs: leak checks on, the first report ends the
// program, and the suppressions file for leaks of system libraries. The environment can override.
#ifndef SCOLO_LSAN_SUPPRESSIONS
#error "SCOLO_LSAN_SUPPRESSIONS must name the suppressions file"
#endif

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_init_order=1";
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" SCOLO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
