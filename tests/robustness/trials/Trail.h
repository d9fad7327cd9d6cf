// Tells where a trial was when it failed, crashed or hung.
#pragma once

#include <string>
#include <string_view>

namespace tablebright::test {

/// At most one exists at a time. A step that takes minutes counts as a hang and ends the process.
class Trail {
public:
    Trail(std::string_view trial, unsigned seed);
    ~Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    /// With TABLEBRIGHT_TRACE in the environment every step is printed, and random play that fails leaves its
    /// last frame in build/failure.png.
    bool traced() const { return traced_; }

    void beginStep(std::string_view what);
    /// Adds to the description of the current step.
    void note(std::string_view detail);
    /// Such as "play, seed 7, step 312: press hintButton.webp".
    const std::string& place() const { return place_; }

private:
    std::string trial_;
    std::string place_;
    int step_ = 0;
    bool traced_;
};

} // namespace tablebright::test
