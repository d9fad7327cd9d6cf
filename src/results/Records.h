// What a won game adds to the stored statistics, and how it compares with them.
#pragma once

#include "app/Edition.h"
#include "engine/storage/Key.h"
#include "screen/RunningGame.h"

#include <optional>
#include <span>

namespace tablebright {

/// A game and the edition it is played in. The edition is empty when the stored id is unknown.
struct WonGame {
    const RunningGame& game;
    std::optional<Edition> edition;
};

/// The points for finishing that fast; empty for a game that earns no bonus.
std::optional<int> timeBonus(const WonGame& won);

/// Counts the win and its best score and time under its slot and among all games. Of a solution that was
/// played back only the first-win flag is kept.
void recordWin(const WonGame& won, int slotNumber, bool modeTwo);

void extendWinStreak();
void recordFewestMoves(int moves);

struct Result {
    int moves = 0;
    int seconds = 0;
    int points = 0;

    bool operator==(const Result&) const = default;
};

/// The records that the won panel sets against the game, the game itself included.
Result bestResult(const WonGame& won);

/// The won panel's row of bests. A best is empty where the player has none stored yet.
struct BestRow {
    std::optional<int> moves;
    std::optional<int> seconds;
    std::optional<int> points;

    bool operator==(const BestRow&) const = default;
};

/// `bestResult`, except for a game whose solution was played: its win booked nothing, so its own figures are
/// no best of the player's, and it meets the stored records alone.
BestRow bestRow(const WonGame& won);

/// The shortest of these best times that has been set; 0 when none has.
int shortestTime(std::span<const engine::Key<int>> bestTimes);

} // namespace tablebright
