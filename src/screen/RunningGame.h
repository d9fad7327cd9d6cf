// The game in progress as the screen around the table counts it.
#pragma once

#include <optional>
#include <string>

namespace tablebright {

/// The points that a Vegas-scored game starts with.
inline constexpr int vegasStake = -52;
/// Up to this many games the player is a newcomer, and the bar offers the rules.
inline constexpr int gamesWithTutorialButton = 5;

/// A game's counters as its win booked them.
struct BookedWin {
    int moves = 0;  ///< The cards still flying home included.
    int points = 0; ///< Without the time bonus, which is not stored.
    int seconds = 0;
};

/// The counters of the game on the table, the gates of its clock, and what kind of game it is.
struct RunningGame {
    static constexpr const char* vegasSuffix = " $";

    int moves = 0;
    int points = 0;
    std::string pointsSuffix; ///< `vegasSuffix` marks a Vegas-scored game; empty otherwise.

    int gameSeconds = 0;
    bool clockStopped = false;     ///< From a new deal until the cards lie, and after the win.
    bool clockWaitsForMove = true; ///< The seconds hold until the next move or hint.
    bool clockHeldAtZero = false;  ///< The first game of an install has run out of moves.
    bool gameStopped = false;      ///< The clock did not run in the last second.

    bool dailyChallengeActive = false;
    bool eventGameActive = false;
    bool winnableGameActive = false;
    bool vegasTotalStart = false; ///< Started with cumulative Vegas scoring.
    bool solutionRunning = false;
    int playedGamesAtStart = 0; ///< How many games came before this one.

    /// The auto-complete offer is still due in this game. A game resumed after a restart starts without it,
    /// and every game that starts afresh is armed.
    bool autoOfferArmed = false;
    bool autoCompleteMode = false;    ///< The undo buttons act as Auto buttons.
    bool autoCompleteRunning = false; ///< The remaining cards are on their way home.

    /// From the booking of the game's win until its celebration hands over, also across a restart. The
    /// counters may still move on the screen, but the store and the running totals keep what the win booked.
    std::optional<BookedWin> bookedWin{};

    bool vegasScored() const;
    /// The moves once `more` have been made, held within the counter's range.
    int movesAfter(int more) const;

    /// Only a Vegas-scored game can fall below zero.
    void applyPoints(int delta);
    void countMove();
    void addSeconds(int seconds);

    /// One second of the game clock. False when the game itself holds the clock.
    bool advanceClock();
};

} // namespace tablebright
