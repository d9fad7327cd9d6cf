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

namespace tablebright::test {
namespace {

constexpr int screenWidth = 640;
constexpr int screenHeight = 480;

std::string pointAt(Vec2 point) {
    const float scale = screenWidth / visibleSize().width;
    return format("mousemove %d %d sleep 0.05", std::lround(point.x * scale),
                  screenHeight - std::lround(point.y * scale));
}

} // namespace

Process::Process(std::vector<std::string> command, const std::string& outputPath) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
    signal(SIGTERM);
    waitForExit();
}

void Process::signal(int number) const {
    if (!exitCode_)
        kill(id_, number);
}

std::optional<int> Process::exitCode() {
    if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return exitCode_;
}

int Process::waitForExit() {
    while (!eventually([this] { return exitCode().has_value(); }, 30))
        signal(SIGKILL);
    return exitCode_.value_or(-1);
}

bool eventually(const std::function<bool()>& done, double seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
               format("%dx%dx24", screenWidth, screenHeight)},
              folder_.path() + "/server.log"),
      // No session bus and no service manager: nothing can show a reminder.
      session_{"XDG_RUNTIME_DIR=" + folder_.path(),
               "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder_.path() + "/no-bus"} {
    // The server picks a free display and prints its number on a line of its own.
    const auto readDisplay = [this] {
        std::ifstream log(folder_.path() + "/server.log");
        for (std::string line; std::getline(log, line) && !log.eof();)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                display_ = "DISPLAY=:" + line;
        return !display_.empty();
    };
    if (!eventually(readDisplay, 60))
        throw std::runtime_error("Xvfb did not start: " + contentOf(folder_.path() + "/server.log"));
}

void Desktop::startGame(const std::vector<std::string>& options) {
    std::vector<std::string> command{"env",
                                     display_,
                                     "SDL_VIDEODRIVER=x11",
                                     "SDL_AUDIODRIVER=dummy",
                                     "JDK_JAVA_OPTIONS=-Xcheck:jni",
                                     projectPath("play"),
                                     "--verbose",
                                     "--device",
                                     "tablet",
                                     "--size",
                                     format("%dx%d", screenWidth, screenHeight),
                                     "--locale",
                                     "en_US",
                                     "--data-dir",
                                     folder_.path()};
    command.insert(command.end(), options.begin(), options.end());
    command.insert(command.begin() + 1, session_.begin(), session_.end());
    game_.emplace(std::move(command), folder_.path() + "/game.log");
    eventually([this] { return game_->exitCode() || output().find("first frame") != std::string::npos; },
               400);
    EXPECT_FALSE(game_->exitCode()) << output();
}

std::string Desktop::output() const {
    return contentOf(folder_.path() + "/game.log");
}

std::unique_ptr<SettingsStore> Desktop::readStore() const {
    return std::make_unique<SettingsStore>(folder_.path() + "/settings.db");
}

void Desktop::click(Vec2 point) {
    xdotool(pointAt(point) + " mousedown 1 sleep 0.05 mouseup 1");
}

void Desktop::drag(Vec2 from, Vec2 to) {
    // The first wait lets the card before this one land, the second lets this one catch up with the pointer.
    xdotool(format("sleep 0.3 %s mousedown 1 %s %s sleep 0.15 mouseup 1", pointAt(from),
                   pointAt((from + to) / 2), pointAt(to)));
}

void Desktop::pressEscape() {
    xdotool("search --class Tablebright windowfocus sleep 0.1 key --window 0 Escape");
}

std::optional<Desktop::Window> Desktop::windowTitled(const std::string& title) {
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
    if (!values.contains("WIDTH"))
        return std::nullopt;
    return Window{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

void Desktop::clickPixel(int x, int y) {
    xdotool(format("mousemove %d %d sleep 0.05 mousedown 1 sleep 0.05 mouseup 1", x, y));
}

void Desktop::xdotool(const std::string& arguments) {
    std::vector<std::string> command{"env", display_, "xdotool"};
    std::istringstream words(arguments);
    for (std::string word; words >> word;)
        command.push_back(word);
    Process(command, folder_.path() + "/xdotool.log").waitForExit();
}

} // namespace tablebright::test
