// Linked into every program of a sanitized build.

extern "C" {

/// An abort is reported like any other fault. That is how a failed assertion and UBSan, which writes only
/// to standard error, reach the folder that test.sh names as log_path.
const char* __asan_default_options() {
    return "handle_abort=1";
}

const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

/// Libraries stay loaded. The GL drivers hold a little memory from their globals for good, and once they
/// were unloaded it would look leaked. So no leak has to be suppressed.
int dlclose(void*) {
    return 0;
}
}
