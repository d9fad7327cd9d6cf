// The game's deal and history, kept in the store after every change.
#pragma once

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

    const Deal& deal() const { return deal_; }
    const Snapshot& current() const { return history_.current(); }
    int snapshotIndex() const { return history_.snapshotIndex(); }

    void begin(const Deal& deal, const Snapshot& dealt);
    void addMove(const Snapshot& after);
    /// Needs an index above 0.
    void undo();

private:
    static bool markerIsSound();
    void saveCards() const;

    Deal deal_;
    History history_;
};

} // namespace tablebright
