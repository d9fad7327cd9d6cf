// Some system libraries complain on standard error while they look for a device that is not there.
#pragma once

namespace engine {

/// Drops everything written to standard error during its life, except in verbose mode.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    /// A descriptor of the real stream; negative when nothing is muted.
    int original_ = -1;
};

} // namespace engine
