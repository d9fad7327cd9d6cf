// A desktop login of its own, for the reminders: a session bus, the user's service manager, and a listener in
// the place of the desktop's notification service, which writes down what it is asked to show.
#pragma once

#include "shipped/Desktop.h"

namespace tablebright::test {

class Session {
public:
    Session();

    /// The variables that lead a program into this session.
    std::vector<std::string> environment() const;
    /// The names of the game's timers.
    std::vector<std::string> timers() const;
    /// Runs at once what the timer runs at its time.
    void fire(const std::string& timer) const;
    /// One line each: the application's name, the title and the text, between tabs.
    std::vector<std::string> shown() const;

private:
    std::string systemctl(const std::vector<std::string>& arguments) const;

    TemporaryDirectory folder_;
    std::optional<Process> bus_;
    std::optional<Process> manager_;
    std::optional<Process> listener_;
};

} // namespace tablebright::test
