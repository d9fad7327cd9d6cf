/*
 * Books a won game in the settings store and reads the records back for the won panel. `recordWin`
 * adds to one slot, chosen by slot number and mode, and to the totals over all games. `bestResult`
 * and `bestRow` look the records up by edition and chosen variant instead, through
 * `storedBestTime` and `storedBestScore`. A time or score of 0 in the store means that none is
 * set, so the minimum of times has to leave it out.
 */
#include "results/Records.h"

#include "app/Keys.h"
#include "engine/storage/SettingsStore.h"
#include "results/StatsSlot.h"

#include <algorithm>
#include <array>

namespace tablebright {
namespace {

using engine::Key;
using engine::store;

// A game without a measured time is booked as 200 seconds, so it can be a first best but does not
// beat a stored 150.
void recordTime(Key<int> bestTime, int seconds) {
    constexpr int untimedGame = 200;
    const int time = seconds < 1 ? untimedGame : seconds;
    const int best = store().get(bestTime);
    if (best < 1 || best > time)
        store().set(bestTime, time);
}

StatsSlot slotOf(const WonGame& won, int slotNumber, bool modeTwo) {
    switch (slotNumber) {
        case 1:
            if (!modeTwo)
                return slots::one;
            // Klondike and FreeCell keep their mode-two wins of slot 1 under `easy`, the other
            // editions under a second set of figures.
            return isKlondikeOrFreeCell(won.edition) ? slots::easy : slots::oneModeTwo;
        case 2: return modeTwo ? slots::twoModeTwo : slots::two;
        default: return modeTwo ? slots::fourModeTwo : slots::four;
    }
}

// A Vegas game in Klondike books no time outside the `easy` slot. In FreeCell it does so only in
// slots `one` and `easy`, and in the remaining editions in each slot.
bool timeCounts(const WonGame& won, const StatsSlot& slot) {
    if (!won.game.vegasScored() || slot == slots::easy)
        return true;
    return slot == slots::one ? won.edition != Edition::Klondike : !isKlondikeOrFreeCell(won.edition);
}

Key<int> firstWinFlag(const WonGame& won, int slotNumber, bool modeTwo) {
    // In these editions the flag tells the two modes apart, and the slot number plays no part.
    if (won.edition == Edition::Pyramid || won.edition == Edition::FreeCell)
        return modeTwo ? keys::firstWinTwoSuit : keys::firstWinOneSuit;
    switch (slotNumber) {
        case 1: return keys::firstWinOneSuit;
        case 2: return keys::firstWinTwoSuit;
        default: return keys::firstWinFourSuit;
    }
}

/// Challenges and event games are measured against the standard variant, whichever one is chosen.
std::optional<StatsSlot> secondVariantSlot(const WonGame& won) {
    if (!store().get(keys::isSpiderette) || won.game.dailyChallengeActive || won.game.eventGameActive)
        return std::nullopt;
    return won.edition == Edition::Spider ? slots::oneModeTwo : slots::easy;
}

int storedBestTime(const WonGame& won) {
    if (const auto slot = secondVariantSlot(won))
        return store().get(slot->bestTime);
    // The best of the third slot, `FourCardTime`, is not looked at here.
    if (won.edition == Edition::Klondike)
        return shortestTime(std::array{keys::OneCardTime, keys::TwoCardTime});
    return store().get(won.edition == Edition::FreeCell ? keys::FourCardTime : keys::OneCardTime);
}

int storedBestScore(const WonGame& won) {
    if (const auto slot = secondVariantSlot(won))
        return store().get(slot->bestScore);
    if (!won.game.vegasScored())
        return store().get(keys::AllScore);
    // A running Vegas total has no stored best, so the game's own points are answered and the
    // comparison in `bestResult` comes out equal.
    if (won.game.vegasTotalStart)
        return won.game.points;
    return store().get(store().get(keys::SettingSuits) < 3 ? keys::OneVegas : keys::ThreeVegas);
}

} // namespace

std::optional<int> timeBonus(const WonGame& won) {
    const RunningGame& game = won.game;
    const bool variantHasBonus = won.edition == Edition::FreeCell ||
                                 (won.edition == Edition::Klondike && !store().get(keys::isSpiderette));
    if (!variantHasBonus || game.solutionRunning || game.vegasScored() || game.gameSeconds < 1)
        return std::nullopt;
    constexpr int fastestRewarded = 27;
    // The inner division drops its fraction first: 100 seconds give 35 * 200 = 7000 points. 27
    // seconds or fewer give 35 * 740 = 25900.
    return 35 * (20000 / std::max(game.gameSeconds, fastestRewarded));
}

void recordWin(const WonGame& won, int slotNumber, bool modeTwo) {
    // Must stay ahead of the return below, or a played-back solution would lose its flag.
    store().set(firstWinFlag(won, slotNumber, modeTwo), 1);
    if (won.game.solutionRunning)
        return;

    const StatsSlot slot = slotOf(won, slotNumber, modeTwo);
    store().add(slot.wins);
    store().raise(slot.bestScore, won.game.points);
    if (timeCounts(won, slot))
        recordTime(slot.bestTime, won.game.gameSeconds);

    store().add(keys::AllWins);
    store().raise(keys::AllScore, won.game.points);
    store().add(keys::allWinsAchievements);
}

void extendWinStreak() {
    // `add` answers the new length, so the longest streak already includes this win.
    store().raise(keys::longestSiegesserie, store().add(keys::Siegesserie));
}

void recordFewestMoves(int moves) {
    // An unset record would be below any count of moves, so it is first set to 1000. A first game
    // of 120 moves then stores 120, and a count of 0 is ignored.
    if (store().get(keys::MovesHighscore) < 1)
        store().set(keys::MovesHighscore, 1000);
    if (moves != 0 && moves < store().get(keys::MovesHighscore))
        store().set(keys::MovesHighscore, moves);
}

Result bestResult(const WonGame& won) {
    const RunningGame& game = won.game;
    const int bestTime = storedBestTime(won);
    // The move record is used unchecked, so it must be set by now, as `recordFewestMoves` sees to.
    // An unset time would win the minimum as 0 and is therefore tested.
    return {.moves = std::min(game.moves, store().get(keys::MovesHighscore)),
            .seconds = bestTime > 0 ? std::min(bestTime, game.gameSeconds) : game.gameSeconds,
            .points = std::max(game.points, storedBestScore(won))};
}

BestRow bestRow(const WonGame& won) {
    if (!won.game.solutionRunning) {
        const Result best = bestResult(won);
        return {best.moves, best.seconds, best.points};
    }
    // The registry's first value, which no won game can reach.
    constexpr int noFewestMoves = 10000;
    const auto stored = [](int value, bool set) { return set ? std::optional(value) : std::nullopt; };
    const int moves = store().get(keys::MovesHighscore);
    const int seconds = storedBestTime(won);
    // A cumulative Vegas total is the game's own, and so nothing stored.
    const int points = won.game.vegasScored() && won.game.vegasTotalStart ? 0 : storedBestScore(won);
    return {.moves = stored(moves, moves >= 1 && moves < noFewestMoves),
            .seconds = stored(seconds, seconds >= 1),
            .points = stored(points, points >= 1)};
}

int shortestTime(std::span<const Key<int>> bestTimes) {
    int shortest = 0;
    for (const Key<int> key : bestTimes) {
        const int time = store().get(key);
        // Bests of 0, 95 and 80 answer 80.
        if (time > 0 && (shortest == 0 || time < shortest))
            shortest = time;
    }
    return shortest;
}

} // namespace tablebright
