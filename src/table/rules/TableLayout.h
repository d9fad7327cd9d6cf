// Where the piles stand and how large the cards are, in both orientations.
#pragma once

#include "engine/core/Geometry.h"
#include "table/rules/Pile.h"

#include <array>

namespace tablebright {

enum class TableOrientation { Portrait, Landscape };

/// All lengths are in points, and positions are in the table's coordinates.
struct TableLayout {
    /// The visible area, in the orientation the device is in now.
    engine::Size size{};
    /// A placeholder's picture, unscaled.
    engine::Size card{};
    bool tablet = false;
    bool longPhone = false;
    int handSign = 1;
    int freeCellCount = maxFreeCells;
    /// How many cards each column holds, from the left.
    std::array<int, columnCount> columnHeights{};

    struct CardSize {
        float scale;
        /// Between neighbouring piles; slightly negative in portrait.
        float gap;
    };

    TableOrientation orientation() const {
        return size.isLandscape() ? TableOrientation::Landscape : TableOrientation::Portrait;
    }
    CardSize calculateCardSize(TableOrientation orientation) const;
    float cardScale() const { return calculateCardSize(orientation()).scale; }
    /// How much lower than the card beneath it a column's card lies, while there is room.
    float fanStep() const { return tablet ? 21 : 20; }

    /// The centre of a card that rests on `spot`. A column that would run off the screen closes up, so that
    /// its last card stays within reach.
    engine::Vec2 home(Spot spot, TableOrientation orientation) const;
    engine::Vec2 home(Spot spot) const { return home(spot, orientation()); }

private:
    engine::Vec2 homePortrait(Pile pile) const;
    engine::Vec2 homeLandscape(Pile pile) const;
    float lowestHome(TableOrientation orientation) const;
    float shortSide() const;
    float longSide() const;
    /// Foundations start at the left edge for a right hand; free cells at the other edge.
    float fromOwnEdge(Pile pile, float distance, float width) const;
};

} // namespace tablebright
