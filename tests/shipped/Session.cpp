/*
 * Builds a small login session from three child processes, each awaited before the next starts: a
 * message bus, a systemd user manager and a listener for notifications. All of them live in one
 * temporary folder, whose paths environment() hands to the game. Timers are then listed and fired
 * through systemctl, and what was shown is read from the listener's file.
 */
#include "shipped/Session.h"

#include "harness/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace tablebright::test {
namespace {

// A newline at the end adds no empty line, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

Session::Session() {
    const std::string runtime = folder_.path() + "/runtime";
    std::filesystem::create_directories(runtime);
    // Set explicitly, because create_directories leaves the mode to the umask, while a runtime
    // folder has to belong to its user alone.
    chmod(runtime.c_str(), 0700);
    std::filesystem::create_directories(folder_.path() + "/home");

    bus_.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                          "--address=unix:path=" + folder_.path() + "/bus"},
                 folder_.path() + "/bus.log");
    if (!eventually([&] { return std::filesystem::exists(folder_.path() + "/bus"); }, 10))
        throw std::runtime_error("No session bus: " + contentOf(folder_.path() + "/bus.log"));

    // Outside a system that systemd booted, only this folder's presence lets the user's instance run.
    manager_.emplace(
        std::vector<std::string>{"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + folder_.path() + "/home",
                                 "XDG_RUNTIME_DIR=" + runtime, "unshare", "--mount", "--propagation",
                                 "private", "--", "sh", "-c",
                                 "mount -t tmpfs tmpfs /run/systemd && mkdir /run/systemd/system && "
                                 "exec \"$0\" --user",
                                 "/lib/systemd/systemd"},
        folder_.path() + "/manager.log");
    // systemctl throws as long as the manager does not answer, and here that means "not yet".
    const auto answers = [&] {
        try {
            systemctl({"show-environment"});
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    if (!eventually(answers, 20))
        throw std::runtime_error("No service manager: " + contentOf(folder_.path() + "/manager.log"));

    listener_.emplace(std::vector<std::string>{NOTIFICATION_LISTENER, "unix:path=" + folder_.path() + "/bus",
                                               folder_.path() + "/shown.txt"},
                      folder_.path() + "/listener.log");
    // Waits for the listener's own word, so that no notification can be sent before it is there to
    // receive it.
    if (!eventually([&] { return contentOf(folder_.path() + "/listener.log").starts_with("ready"); }, 10))
        throw std::runtime_error("No listener: " + contentOf(folder_.path() + "/listener.log"));
}

// The order counts: systemctl() takes element 0 as the way to the manager.
std::vector<std::string> Session::environment() const {
    return {"XDG_RUNTIME_DIR=" + folder_.path() + "/runtime",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder_.path() + "/bus"};
}

std::vector<std::string> Session::timers() const {
    std::vector<std::string> names;
    // Without legend and bullets the unit's name is the first word of a line. --all includes
    // timers that are not active.
    for (const std::string& line : linesOf(
             systemctl({"list-units", "--all", "--plain", "--no-legend", "--type=timer", "tablebright-*"})))
        names.push_back(line.substr(0, line.find(' ')));
    // Sorted, so that a test can compare with a fixed list.
    std::ranges::sort(names);
    return names;
}

void Session::fire(const std::string& timer) const {
    // Cuts at the last dot, so "tablebright-a.b.timer" starts "tablebright-a.b.service".
    systemctl({"start", timer.substr(0, timer.rfind('.')) + ".service"});
}

std::vector<std::string> Session::shown() const {
    const std::string file = folder_.path() + "/shown.txt";
    // Until the listener has written its file there is nothing to report, which is no error.
    return std::filesystem::exists(file) ? linesOf(contentOf(file)) : std::vector<std::string>{};
}

std::string Session::systemctl(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"env", environment()[0], "systemctl", "--user", "--no-pager"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const std::string output = folder_.path() + "/systemctl.log";
    // The log holds errors as well as output, so the exception carries systemctl's own message.
    // The next call overwrites it.
    if (Process(command, output).waitForExit() != 0)
        throw std::runtime_error("systemctl failed: " + contentOf(output));
    return contentOf(output);
}

} // namespace tablebright::test
