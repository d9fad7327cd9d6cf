// Score, time and moves on a dark band along the top edge.
#pragma once

#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class TopLabels : public Node {
public:
    explicit TopLabels(const ScreenLayout& layout);

    void showTime(int seconds);
    void showMoves(int moves);
    void showPoints(int points);
    void setTimeAndMovesShown(bool shown);
    /// While a solution plays, no counter shows: the moves and time are the playback's, not the player's.
    void setHiddenForSolution(bool hidden);
    void place(const ScreenLayout& layout);

    Label& pointsLabel;
    Label& timeLabel;
    Label& movesLabel;
    /// The bare figures. No layout gives them a place on the screen.
    Label& pointsValueLabel;
    Label& movesValueLabel;

private:
    void showByOptions();

    ColorLayer& topBand_;
    bool hiddenForSolution_ = false;
};

} // namespace tablebright
