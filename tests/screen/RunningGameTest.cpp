/*
 * Checks the point arithmetic of a game and the text of a countdown, without a screen.
 */
#include "screen/RunningGame.h"
#include "ui/NumberText.h"

#include <gtest/gtest.h>

#include <climits>

namespace tablebright::test {
namespace {

TEST(Points, OnlyAVegasGameFallsBelowZero) {
    // Without the suffix 10 - 15 stops at 0, yet a drop of 52 from 0 makes the game Vegas and
    // stays at -52. INT_MAX + 10 must not wrap.
    const struct {
        int before;
        const char* suffix;
        int delta;
        int after;
        bool vegas;
    } cases[]{{10, "", -15, 0, false},    {30, "", -15, 15, false}, {-42, " $", -15, -57, true},
              {-62, " $", 10, -52, true}, {0, "", -52, -52, true},  {INT_MAX, "", 10, INT_MAX, false}};
    for (const auto& [before, suffix, delta, after, vegas] : cases) {
        RunningGame game{.points = before, .pointsSuffix = suffix};
        game.applyPoints(delta);
        EXPECT_EQ(game.points, after) << before;
        EXPECT_EQ(game.vegasScored(), vegas) << before;
    }
}

// 65 seconds are 1 minute and 5, so the hours vanish; a negative time shows dashes.
TEST(EventCountdown, DropsItsLargerUnitsAsTimeRunsOut) {
    EXPECT_EQ(ui::countdownText(86400), "1d - 00:00:00");
    EXPECT_EQ(ui::countdownText(86399), "23:59:59");
    EXPECT_EQ(ui::countdownText(3600), "01:00:00");
    EXPECT_EQ(ui::countdownText(65), "01:05");
    EXPECT_EQ(ui::countdownText(-1), "--:--");
}

} // namespace
} // namespace tablebright::test
