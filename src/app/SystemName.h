// How the support mail names the desktop's operating system, where no Android system gives its API level.
#pragma once

#include <string>
#include <string_view>

namespace tablebright {

/// The system's name and version from the text of an os-release file, followed by the kernel's name and
/// release: "Debian GNU/Linux 12 (bookworm), Linux 6.1.0". The kernel alone where the text names no system.
std::string systemName(std::string_view osRelease, std::string_view kernel, std::string_view kernelRelease);

/// `systemName` of the machine this runs on.
std::string thisSystemName();

} // namespace tablebright
