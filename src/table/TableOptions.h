// The stored options as the table sees them.
#pragma once

#include "table/rules/Pile.h"
#include "table/rules/Shuffle.h"

namespace tablebright {

/// What stays fixed for the life of a table.
struct Variant {
    /// The variant for new games, which this also stores as that of the game in progress.
    static Variant forNewGame();
    static Variant ofGameInProgress();

    GameMode gameMode = GameMode::FreeCell;
    /// 1, 2 or 4.
    int freeCellCount = maxFreeCells;
    /// -1 for left-handed play.
    int handSign = 1;
};

/// A game as it was dealt: what a new table needs to deal it again.
struct DealtGame {
    Deal deal;
    Variant variant;
};

/// In the Vegas mode a win also keeps the best Vegas scores.
enum class PointsMode { Standard = 2, Vegas = 3 };

PointsMode storedPointsMode();

enum class PlaceholderStyle { Normal = 0, Dark = 1, Invisible = 2 };

/// What the player may change in the middle of a game.
struct TableOptions {
    static TableOptions stored();

    int cardBack = 1;
    int cardFace = 1;
    PlaceholderStyle placeholderStyle = PlaceholderStyle::Normal;
    bool darkenBlocked = false;
    /// Runs move card by card.
    bool showMoves = false;
    /// Dragged cards swing behind the finger.
    bool dragAnimation = false;
    bool parallaxEnabled = false;
    bool autoHintEnabled = false;
    bool autoCompleteEnabled = false;
};

} // namespace tablebright
