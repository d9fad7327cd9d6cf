// The hooks through which the sanitizers ask a program for its own settings.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

/// These keep process-wide caches that the leak check cannot trace.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libSDL2-2.0\nleak:libdbus-1\n";
}

/// The sanitizer can misread the thread-local storage of the GL driver, and then crashes in the leak check.
[[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:handle_abort=1";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

[[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
