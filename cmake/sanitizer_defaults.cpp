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

/// SDL opens the desktop's message bus with a real window, and that library keeps a buffer.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// The list of suppressions that were used would count as a report.
const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Libraries stay loaded. The GL drivers hold a little memory from their globals for good, and once they
/// were unloaded it would look leaked.
int dlclose(void*) {
    return 0;
}
}
