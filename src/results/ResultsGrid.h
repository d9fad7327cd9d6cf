// Moves, time and score of a won game above the player's best, with a star on each new record.
#pragma once

#include "results/Records.h"
#include "ui/Engine.h"

namespace tablebright {

/// "1,234"; up to 1000 the bare digits.
std::string groupedPoints(int points);

/// Laid out around its own position.
class ResultsGrid : public Node {
public:
    /// A game whose solution was played sets no record, so it earns no star.
    ResultsGrid(const Result& result, const BestRow& best, bool recordsCount);

private:
    void addText(std::string_view text, float size, Color color, Vec2 at);
    void addRecordStar(float x, float wait);
};

} // namespace tablebright
