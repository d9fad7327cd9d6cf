// The game's deal and history, kept in the store after every change.
#pragma once

#include "engine/storage/Key.h"
#include "table/rules/History.h"

namespace tablebright {

class SavedGame {
public:
    enum class Found { Nothing, Damaged, Game };

    /// Reads the stored game; anything but a sound one leaves this object as it was.
    Found load(int freeCellCount);
    /// Leaves nothing to resume.
    static void discard();
    /// The stored game is won and counted; it stays until the celebration ends, and a kill before then
    /// resumes it without counting it again. Every new history forgets this.
    static void markWinCounted();
    static bool winCounted();
    /// A game is stored whose win is counted: the app was closed during its celebration.
    static bool holdsCountedWin();
    /// The player asked for the game's solution: its win is never theirs, even after a restart. Every new
    /// history forgets this too.
    static void markSolutionShown();
    static bool solutionShown();
    /// The solution found no line: the position is the player's again, though the game stays one whose
    /// solution was shown. Asking for the solution anew forgets this.
    static void markSolutionNotFound();
    static bool solutionNotFound();

    const Deal& deal() const { return deal_; }
    const Snapshot& current() const { return history_.current(); }
    int snapshotIndex() const { return history_.snapshotIndex(); }
    /// The positions from the oldest to the current one.
    std::vector<Board> positions(int freeCellCount) const;

    void begin(const Deal& deal, const Snapshot& dealt);
    void addMove(const Snapshot& after);
    /// Needs an index above 0.
    void undo();

private:
    /// A marker is written with the position. As anything but 0 or 1 it leaves unknown what the game's win
    /// counts, and either guess could book a win wrongly. A store from before the marker lacks its row.
    static bool markerIsSound(const engine::Key<bool>& marker);
    void saveCards() const;

    Deal deal_;
    History history_;
};

} // namespace tablebright
