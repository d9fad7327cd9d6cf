/*
 * Runs the game as a child process on a private X display, sends it input through xdotool and
 * reads back its pixels, output and settings. The display comes first, then the window manager if
 * one is wanted, then the game, since the later ones need the display's number. Every child writes
 * to a log in one temporary folder, and those logs are how readiness and answers are read. Input
 * given in scene points is converted through aim_, which has to match the window's present place.
 */
#include "shipped/Desktop.h"

#include "harness/Paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tablebright::test {
namespace {

// Must agree with the initial aim_ in the header: without a window manager startGame does not
// measure the window but relies on that value.
constexpr Size gameScreen{640, 480};

} // namespace

Process::Process(std::vector<std::string> command, const std::string& outputPath) {
    // These pointers lead into the strings of command, which outlives the spawn call. The list
    // must end in a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The order matters: standard output is sent to the file first, then standard error becomes a
    // copy of it, so both land in one log.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // The error is the return value, not errno. A throw from the constructor skips the destructor,
    // so an id that was not filled in is not signalled.
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
    // Asks politely first. If the process has not ended after 30 seconds, waitForExit kills it.
    signal(SIGTERM);
    waitForExit();
}

void Process::signal(int number) const {
    // Once the exit has been collected the system may give the id to another process, so it must
    // not be signalled any more.
    if (!exitCode_)
        kill(id_, number);
}

std::optional<int> Process::exitCode() {
    // WNOHANG makes waitpid return 0 while the process runs. An exit can be collected once, so the
    // result is kept. An exit with 3 gives 3, a death by SIGKILL gives -9.
    if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return exitCode_;
}

int Process::waitForExit() {
    // Also ends a tool that hangs: after 30 seconds it is killed, and the next round collects it.
    while (!eventually([this] { return exitCode().has_value(); }, 30))
        signal(SIGKILL);
    return exitCode_.value_or(-1);
}

bool eventually(const std::function<bool()>& done, double seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the time, so it is tried at least once even with a limit of
    // zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

// Members are built in the order of the header, so the folder exists before the server's log is
// opened in it. They go in reverse: the game ends first, then the manager, the server and the
// folder.
Desktop::Desktop(DisplaySetup setup)
    : setup_(setup),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
               format("%dx%dx24", static_cast<int>(setup.size.width), static_cast<int>(setup.size.height))},
              folder_.path() + "/server.log"),
      // No session bus and no service manager: nothing can show a reminder.
      session_{"XDG_RUNTIME_DIR=" + folder_.path(),
               "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder_.path() + "/no-bus"} {
    // The server picks a free display and prints its number on a line of its own.
    const auto readDisplay = [this] {
        // Reads the log from the start at each try. A line that ends at the end of the file has no
        // newline yet and is skipped, so a half-written 99 is not taken for 9. Messages of the
        // server share the log and fail the test for digits.
        std::ifstream log(folder_.path() + "/server.log");
        for (std::string line; std::getline(log, line) && !log.eof();)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                display_ = "DISPLAY=:" + line;
        return !display_.empty();
    };
    if (!eventually(readDisplay, 60))
        throw std::runtime_error("Xvfb did not start: " + contentOf(folder_.path() + "/server.log"));
    if (!setup.windowManager)
        return;
    windowManager_.emplace(std::vector<std::string>{"env", display_, "openbox"}, folder_.path() + "/wm.log");
    // A window that is mapped before the manager runs stays unmanaged.
    if (!eventually([this] { return xdotool("get_desktop") == 0; }, 60))
        throw std::runtime_error("openbox did not start: " + contentOf(folder_.path() + "/wm.log"));
}

void Desktop::startGame(const std::vector<std::string>& options) {
    std::vector<std::string> command{
        "env",
        display_,
        "SDL_VIDEODRIVER=x11",
        "SDL_AUDIODRIVER=dummy",
        "JDK_JAVA_OPTIONS=-Xcheck:jni",
        projectPath("play"),
        "--verbose",
        "--device",
        "tablet",
        "--size",
        format("%dx%d", static_cast<int>(gameScreen.width), static_cast<int>(gameScreen.height)),
        "--locale",
        "en_US",
        "--data-dir",
        folder_.path()};
    command.insert(command.end(), options.begin(), options.end());
    // Session variables go right behind "env", which takes assignments only before the program's
    // name. The options were added at the other end, behind the defaults.
    command.insert(command.begin() + 1, session_.begin(), session_.end());
    // Starting again first ends the previous game, then empties the log, so output() covers the
    // present run alone.
    game_.emplace(std::move(command), folder_.path() + "/game.log");
    // An early exit ends the wait too, so a game that fails at once does not cost 400 seconds.
    eventually([this] { return game_->exitCode() || output().find("first frame") != std::string::npos; },
               400);
    EXPECT_FALSE(game_->exitCode()) << output();
    // The manager puts the window where it likes.
    if (setup_.windowManager)
        followGameWindow();
}

std::string Desktop::output() const {
    return contentOf(folder_.path() + "/game.log");
}

std::unique_ptr<SettingsStore> Desktop::readStore() const {
    return std::make_unique<SettingsStore>(folder_.path() + "/settings.db");
}

Rect Desktop::gameWindow() {
    // Under a manager that frames windows, xdotool tells a window's place wrongly but the pointer's rightly.
    EXPECT_EQ(xdotool("search --class Tablebright mousemove --window %1 0 0 getmouselocation --shell "
                      "getwindowgeometry --shell %1",
                      "geometry.log"),
              0);
    // Both xdotool commands print X and Y, the pointer's first. emplace keeps the first value of a
    // name, so the pointer's place wins, and the geometry adds the width and height.
    std::map<std::string, float> values;
    std::istringstream lines(contentOf(folder_.path() + "/geometry.log"));
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            values.emplace(line.substr(0, equals), std::stof(line.substr(equals + 1)));
    return {{values["X"], values["Y"]}, {values["WIDTH"], values["HEIGHT"]}};
}

Image Desktop::screenshot() const {
    // Drops the eight characters of "DISPLAY=", leaving a name such as ":99".
    const std::unique_ptr<::Display, int (*)(::Display*)> display(XOpenDisplay(display_.substr(8).c_str()),
                                                                  XCloseDisplay);
    if (!display)
        throw std::runtime_error("Cannot open " + display_);
    const auto width = static_cast<unsigned>(setup_.size.width);
    const auto height = static_cast<unsigned>(setup_.size.height);
    // XDestroyImage is a macro and cannot be passed as a function, hence the lambda.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> shot(
        XGetImage(display.get(), DefaultRootWindow(display.get()), 0, 0, width, height, AllPlanes, ZPixmap),
        destroy);
    if (!shot)
        throw std::runtime_error("Cannot read the display's pixels");
    Image image{.width = static_cast<int>(width), .height = static_cast<int>(height)};
    image.pixels.reserve(std::size_t{width} * height * 4);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            // The display has 24 bits a pixel, with red on top: 0x336699 gives 51, 102, 153. Alpha
            // is set to opaque.
            const unsigned long pixel = XGetPixel(shot.get(), static_cast<int>(x), static_cast<int>(y));
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(pixel >> 16),
                                                     static_cast<std::uint8_t>(pixel >> 8),
                                                     static_cast<std::uint8_t>(pixel), 255});
        }
    return image;
}

std::string Desktop::pointAt(Vec2 point) const {
    // The scene's y points up and the display's down. With a window of 640 x 480 at the origin and
    // a scene 320 wide, the scale is 2 and point (100, 50) becomes pixel (200, 380).
    const float scale = aim_.size.width / visibleSize().width;
    return format("mousemove %d %d sleep 0.05", std::lround(aim_.origin.x + point.x * scale),
                  std::lround(aim_.origin.y + aim_.size.height - point.y * scale));
}

void Desktop::click(Vec2 point) {
    xdotool(pointAt(point) + " mousedown 1 sleep 0.05 mouseup 1");
}

void Desktop::drag(Vec2 from, Vec2 to) {
    // The first wait lets the card before this one land, the second lets this one catch up with the pointer.
    xdotool(format("sleep 0.3 %s mousedown 1 %s %s sleep 0.15 mouseup 1", pointAt(from),
                   pointAt((from + to) / 2), pointAt(to)));
}

void Desktop::slowDrag(const std::vector<Vec2>& path) {
    // The path must not be empty. Its first point is visited twice, before the button goes down
    // and again as the first step.
    std::string moves = pointAt(path.front()) + " mousedown 1";
    for (const Vec2 point : path)
        moves += " " + pointAt(point) + " sleep 0.1";
    xdotool(moves + " sleep 0.2 mouseup 1");
}

void Desktop::pressEscape() {
    // Window 0 stands for the one with the focus and makes xdotool send a real key press.
    // Otherwise the key would go as a synthetic event to the window that the search found.
    xdotool("search --class Tablebright windowfocus sleep 0.1 key --window 0 Escape");
}

std::optional<Desktop::Window> Desktop::windowTitled(const std::string& title) {
    // Built as a list because xdotool() splits at blanks, which a title may contain. The search
    // takes a pattern, so the anchors keep longer titles from matching.
    std::vector<std::string> command{"env",           display_, "xdotool",         "search",
                                     "--onlyvisible", "--name", "^" + title + "$", "getwindowgeometry",
                                     "--shell"};
    Process(command, folder_.path() + "/xdotool.log").waitForExit();
    std::map<std::string, int> values;
    std::istringstream lines(contentOf(folder_.path() + "/xdotool.log"));
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    }
    // A search without a match prints no geometry, so the missing width is the sign that no such
    // window shows.
    if (!values.contains("WIDTH"))
        return std::nullopt;
    return Window{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

void Desktop::clickPixel(int x, int y) {
    xdotool(format("mousemove %d %d sleep 0.05 mousedown 1 sleep 0.05 mouseup 1", x, y));
}

int Desktop::xdotool(const std::string& arguments, const std::string& outputName) {
    std::vector<std::string> command{"env", display_, "xdotool"};
    // Splits at white space and knows no quoting, so no single argument may contain a blank.
    std::istringstream words(arguments);
    for (std::string word; words >> word;)
        command.push_back(word);
    return Process(command, folder_.path() + "/" + outputName).waitForExit();
}

} // namespace tablebright::test
