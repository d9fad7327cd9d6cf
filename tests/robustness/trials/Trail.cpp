/*
 * Keeps one line of text saying what the running trial is doing, and prints it to stderr when the
 * test has failed or a sanitizer reports. The live Trail puts itself in `current`, where
 * printPlace finds it from the sanitizer hooks, which get no argument. Each beginStep rewrites the
 * line and restarts the alarm, whose signal aborts the process.
 */
#include "robustness/trials/Trail.h"

#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace tablebright::test {
namespace {

constexpr unsigned hangSeconds = 120;

const Trail* current = nullptr;

void printPlace() {
    if (current)
        std::fprintf(stderr, "\nFailed in %s\n", current->place().c_str());
}

} // namespace

Trail::Trail(std::string_view trial, unsigned seed)
    : trial_(engine::format("%s, seed %d", trial, seed)),
      traced_(std::getenv("TABLEBRIGHT_TRACE") != nullptr) {
    current = this;
    // The sanitizer answers the abort with the stack of the hang.
    std::signal(SIGALRM, [](int) { std::abort(); });
    // Takes step number 0 and starts the alarm, so that a hang during the launch is caught too.
    beginStep("launch");
}

Trail::~Trail() {
    // A pending alarm would otherwise abort a later test.
    alarm(0);
    if (testing::Test::HasFailure())
        printPlace();
    current = nullptr;
}

void Trail::beginStep(std::string_view what) {
    alarm(hangSeconds);
    place_ = engine::format("%s, step %d: %s", trial_, step_++, what);
    if (traced_)
        std::fprintf(stderr, "\n%s", place_.c_str());
}

void Trail::note(std::string_view detail) {
    const std::string addition = ", " + std::string(detail);
    place_ += addition;
    if (traced_)
        std::fputs(addition.c_str(), stderr);
}

} // namespace tablebright::test

// The sanitizers call these before they end the process.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" [[gnu::visibility("default")]] void __asan_on_error() {
    tablebright::test::printPlace();
}

extern "C" [[gnu::visibility("default")]] void __ubsan_on_report() {
    tablebright::test::printPlace();
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
