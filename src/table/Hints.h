// Shows a useful move with ghosts of its cards, on request or after the player has been idle.
#pragma once

#include "table/rules/Board.h"
#include "ui/Engine.h"

namespace tablebright {

class CardDrag;
class TableTop;

class Hints {
public:
    Hints(const TableTop& top, const CardDrag& drag);

    /// The hint button. The ghosts fly to their target with the expanded hint on, and blink otherwise.
    void request();
    /// One second in which the game clock ran.
    void updateTimer();
    /// Also restarts the idle count. A message stays until it has faded.
    void terminateHint();

    /// A hint was shown in this game.
    bool hintUsed = false;

private:
    void showHint();
    /// Each answers how long its show lasts.
    float showMove(Move move);
    float showEmptyPiles(const std::vector<Pile>& piles);
    float blink(Sprite& ghost);

    Sprite& addGhost(const SpriteFrame& picture, Vec2 position, float enlargement);
    bool hintShowing() const { return clock_.hasRunningActions(); }

    const TableTop& top_;
    const CardDrag& drag_;
    /// Runs for as long as a hint keeps the next one waiting.
    Node& clock_;
    int idleSeconds_ = 0;
    bool blinkingHint_ = false;
};

} // namespace tablebright
