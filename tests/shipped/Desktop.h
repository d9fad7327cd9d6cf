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

/// A display of this size, with or without a window manager. Without one no window has a frame and none
/// can fill the display by itself.
struct DisplaySetup {
    Size size{640, 480};
    bool windowManager = false;
};

/// The game's window is 640 x 480 pixels, a tablet in landscape; by default it fills the display.
class Desktop {
public:
    explicit Desktop(DisplaySetup setup = {});

    /// Runs ./play with these options too, and returns once the window shows.
    void startGame(const std::vector<std::string>& options = {});
    /// Variables such as "XDG_RUNTIME_DIR=/run/user/1000" for the next start; by default the game has no
    /// session.
    void useSession(std::vector<std::string> variables) { session_ = std::move(variables); }
    Process& game() { return game_.value(); }
    /// Where the game keeps its data, and the test whatever else it needs.
    const std::string& folder() const { return folder_.path(); }
    /// Everything the game has printed in this run.
    std::string output() const;
    /// What is on the disk right now.
    std::unique_ptr<SettingsStore> readStore() const;

    /// Where the game's window is on the display, its frame left out.
    Rect gameWindow();
    /// Aims the input that follows at the game's window where it is now.
    void followGameWindow() { aim_ = gameWindow(); }
    /// The whole display as it shows now.
    Image screenshot() const;

    // Real X input, at points of the running test engine's scene.

    void click(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    /// Held down along the path, with a pause at each point and before the release, so that a list
    /// follows the finger by steps and keeps no speed.
    void slowDrag(const std::vector<Vec2>& path);
    void pressEscape();

    /// One of the activity's own windows, in pixels of the screen.
    struct Window {
        int x = 0, y = 0, width = 0, height = 0;
    };
    /// Empty while no window with this title shows.
    std::optional<Window> windowTitled(const std::string& title);
    /// Real X input at a pixel of the screen.
    void clickPixel(int x, int y);

private:
    std::string pointAt(Vec2 point) const;
    int xdotool(const std::string& arguments, const std::string& outputName = "xdotool.log");

    TemporaryDirectory folder_;
    DisplaySetup setup_;
    Process server_;
    std::string display_;
    std::optional<Process> windowManager_;
    /// The window that the input is aimed at, on the display.
    Rect aim_{{}, {640, 480}};
    std::vector<std::string> session_;
    std::optional<Process> game_;
};

} // namespace tablebright::test
