/*
 * Keeps the counters of the running game and decides when its clock may advance. Additions to
 * moves, points and seconds go through one saturating sum, so values resumed from the store cannot
 * overflow.
 */
#include "screen/RunningGame.h"

#include <algorithm>
#include <limits>

namespace tablebright {

namespace {

/// The counters are resumed from the store, where they may hold anything.
int saturatingSum(int value, int delta) {
    using Limits = std::numeric_limits<int>;
    // The leading 0LL widens the sum before it is clamped: the largest int plus 1 stays the
    // largest int.
    return static_cast<int>(std::clamp<long long>(0LL + value + delta, Limits::min(), Limits::max()));
}

} // namespace

bool RunningGame::vegasScored() const {
    return pointsSuffix == vegasSuffix;
}

int RunningGame::movesAfter(int more) const {
    return saturatingSum(moves, more);
}

void RunningGame::applyPoints(int delta) {
    points = saturatingSum(points, delta);
    // Reaching exactly -52 marks the game as Vegas-scored. This test must precede the floor, which
    // would turn the stake into 0. Otherwise 3 points less 5 become 0, not -2.
    if (points == vegasStake)
        pointsSuffix = vegasSuffix;
    else if (points < 0 && delta < 0 && !vegasScored())
        points = 0;
}

void RunningGame::countMove() {
    clockWaitsForMove = false;
    moves = movesAfter(1);
}

void RunningGame::addSeconds(int seconds) {
    gameSeconds = saturatingSum(gameSeconds, seconds);
}

bool RunningGame::advanceClock() {
    if (clockStopped || autoCompleteRunning || (clockWaitsForMove && moves == 0))
        return false;
    // After the first move a waiting clock reports true but adds no second.
    if (clockWaitsForMove)
        return true;
    if (clockHeldAtZero)
        gameSeconds = 0;
    else
        addSeconds(1);
    return true;
}

} // namespace tablebright
