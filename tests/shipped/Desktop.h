// A virtual display on which the game runs as a player would start it.
#pragma once

#include "harness/TestEngine.h"

#include <sys/types.h>

namespace tablebright::test {

/// A child process, which does not outlive the object.
class Process {
public:
    Process(std::vector<std::string> command, const std::string& outputPath);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number) const;
    /// Empty while the process runs.
    std::optional<int> exitCode();
    int waitForExit();

private:
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

/// Polls in real time, and answers whether `done` came to hold.
bool eventually(const std::function<bool()>& done, double seconds);

/// The game's window fills the display, and is a tablet in landscape.
class Desktop {
public:
    Desktop();

    /// Runs ./play with these options too, and these variables in its environment, and returns once the
    /// window shows.
    void startGame(const std::vector<std::string>& options = {},
                   const std::vector<std::string>& environment = {});
    Process& game() { return game_.value(); }
    /// Where the game keeps its data, and the test whatever else it needs.
    const std::string& folder() const { return folder_.path(); }
    /// Everything the game has printed in this run.
    std::string output() const;
    /// What is on the disk right now.
    std::unique_ptr<SettingsStore> readStore() const;

    // Real X input, at points of the running test engine's scene.

    void click(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void pressEscape();

    /// Whether a window with exactly this title is on the display.
    bool showsWindow(const std::string& title);
    /// Presses that window's Close button, in its lower right corner.
    void closeWindow(const std::string& title);
    /// The whole display as a PNG file.
    void screenshot(const std::string& pngPath);

private:
    void xdotool(const std::string& arguments);
    int xdotool(std::vector<std::string> arguments);

    TemporaryDirectory folder_;
    Process server_;
    std::string display_;
    std::optional<Process> game_;
};

} // namespace tablebright::test
