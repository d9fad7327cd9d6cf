// What the engine knows of the machine it runs on: the device, the wall clock, chance and the log.
#pragma once

#include "engine/core/Geometry.h"

#include <ctime>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct Device {
    /// In the orientation the device starts in.
    Size screenPixels{1080, 1920};
    float dpi = 420;
    /// The system language, such as "de".
    std::string languageCode = "en";
    /// The system property "ro.build.version.sdk"; empty when the system has none.
    std::string sdkVersion{};
    /// The largest width or height, in pixels, that the graphics driver takes for a texture.
    int largestTexture = 8192;
};

const Device& device();

std::time_t now();

/// Uniform, both ends included, from the engine's one Mersenne Twister.
int randomInt(int lowest, int highest);

/// Debug lines show only in verbose mode; warnings always do. Both go to standard error.
void setVerboseLog(bool verbose);
void logDebug(std::string_view tag, std::string_view message);
void logWarning(std::string_view message);

/// The pictures, sheets, sounds and texts that were asked for and could not be had.
std::set<std::string>& missingResources();

} // namespace engine
