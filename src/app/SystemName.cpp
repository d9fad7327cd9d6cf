/*
 * Describes the running system in one line, from the os-release text and the kernel's name and
 * release. thisSystemName gathers the inputs and systemName joins them without touching the
 * system. Whatever is missing is left out together with its separator.
 */
#include "app/SystemName.h"

#include <fstream>
#include <ranges>
#include <sstream>
#include <sys/utsname.h>

namespace tablebright {
namespace {

/// The value of one variable of an os-release text, without its quotes; empty where it has none.
std::string valueOf(std::string_view osRelease, std::string_view variable) {
    for (const auto part : std::views::split(osRelease, '\n')) {
        const std::string_view line(part.begin(), part.end());
        // The "=" must follow at once, so that "VERSION" does not match a "VERSION_ID=" line.
        if (!line.starts_with(variable) || line.substr(variable.size(), 1) != "=")
            continue;
        std::string_view value = line.substr(variable.size() + 1);
        // A lone quote is shorter than two characters and stays, as do quotes that do not match.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return {};
}

// A file that cannot be opened gives an empty text, which thisSystemName takes as the sign to try
// the second place.
std::string readFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::string systemName(std::string_view osRelease, std::string_view kernel, std::string_view kernelRelease) {
    std::string name = valueOf(osRelease, "PRETTY_NAME");
    if (name.empty()) {
        name = valueOf(osRelease, "NAME");
        const std::string version = valueOf(osRelease, "VERSION");
        const std::string release = version.empty() ? valueOf(osRelease, "VERSION_ID") : version;
        if (!name.empty() && !release.empty())
            name += " " + release;
    }
    std::string kernelText(kernel);
    if (!kernelRelease.empty())
        kernelText += (kernelText.empty() ? "" : " ") + std::string(kernelRelease);
    if (name.empty())
        return kernelText;
    // NAME=Foo, VERSION_ID=3 and a kernel "Linux" with release "6" give "Foo 3, Linux 6".
    return kernelText.empty() ? name : name + ", " + kernelText;
}

std::string thisSystemName() {
    // The file's usual place, and where systems keep it that have none there.
    std::string osRelease = readFile("/etc/os-release");
    if (osRelease.empty())
        osRelease = readFile("/usr/lib/os-release");
    utsname kernel{};
    if (uname(&kernel) != 0)
        return systemName(osRelease, "", "");
    return systemName(osRelease, kernel.sysname, kernel.release);
}

} // namespace tablebright
