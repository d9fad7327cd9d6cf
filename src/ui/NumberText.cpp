/*
 * Splits whole seconds by division and remainder into the text of clocks and countdowns, and
 * writes scores with their sign set apart.
 */
#include "ui/NumberText.h"

#include "engine/core/Format.h"

#include <cstdlib>

namespace tablebright::ui {

std::string clockText(int seconds) {
    return engine::format("%d:%02d", seconds / 60, seconds % 60);
}

std::string countdownText(int seconds) {
    if (seconds < 0)
        return "--:--";
    // 183845 seconds make 3064 minutes, 51 hours and 2 days, hence "2d - 03:04:05".
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    const int days = hours / 24;
    const std::string belowHour = engine::format("%02d:%02d", minutes % 60, seconds % 60);
    if (days > 0)
        return engine::format("%dd - %02d:%s", days, hours % 24, belowHour);
    return hours > 0 ? engine::format("%02d:%s", hours, belowHour) : belowHour;
}

// Zero counts as positive and gives "+ 0".
std::string signedNumber(int value) {
    return engine::format("%s %d", value < 0 ? "-" : "+", std::llabs(value));
}

} // namespace tablebright::ui
