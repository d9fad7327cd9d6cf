/*
 * Writes log lines to standard error and can silence that stream for a scope. Muting swaps the
 * file descriptor itself, so it affects the whole process, C libraries included.
 */
#include "engine/core/MutedStderr.h"
#include "engine/core/System.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <iostream>

namespace engine {
namespace {

std::atomic<bool> verboseLog = false;

} // namespace

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
}

void logDebug(std::string_view tag, std::string_view message) {
    if (verboseLog)
        std::cerr << '[' << tag << "] " << message << '\n';
}

void logWarning(std::string_view message) {
    std::cerr << "Tablebright: " << message << '\n';
}

MutedStderr::MutedStderr() {
    // Verbose mode takes the same way out as a failed open: nothing is muted.
    const int nowhere = verboseLog ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    // dup2 closes the real stream's descriptor, so it happens only once a copy is held.
    original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (original_ >= 0)
        dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStderr::~MutedStderr() {
    if (original_ < 0)
        return;
    dup2(original_, STDERR_FILENO);
    close(original_);
}

} // namespace engine
