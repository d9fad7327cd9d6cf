/*
 * Works out the cards' scale and the centre of each spot from the screen's two side lengths. It
 * goes by the shorter and longer side rather than by width and height, so either orientation can
 * be asked for, whichever the device is in. Positions grow upwards, and pile numbers start at 1.
 */
#include "table/rules/TableLayout.h"

#include <algorithm>

namespace tablebright {

using engine::Size;
using engine::Vec2;

TableLayout::CardSize TableLayout::calculateCardSize(TableOrientation orientation) const {
    if (orientation == TableOrientation::Portrait) {
        const float scale = shortSide() / 9 / card.width * 1.07f * 1.05f * 1.02f;
        // On a short side of 390, eight cards of 49.7 points are a little wider than the screen,
        // so the gap comes out at about -0.8.
        return {scale, (shortSide() - columnCount * card.width * scale) / 9};
    }
    const float scale = longSide() / 11.3f / card.width * (tablet ? 0.85f : 0.75f) * 1.07f;
    return {scale, (longSide() - 10.3f * card.width * scale) / 11.3f * 0.7f};
}

Vec2 TableLayout::home(Spot spot, TableOrientation orientation) const {
    const Vec2 pile =
        orientation == TableOrientation::Portrait ? homePortrait(spot.pile) : homeLandscape(spot.pile);
    if (!isColumn(spot.pile) || spot.row == 1)
        return pile;
    // A card bound for a row beyond the column's height counts too. With 300 points of room, 19
    // cards close up to 300 / 18 = 16.7 points a step. Row 1 has returned above, which keeps the
    // divisor from being 0.
    const int lastRow = std::max(spot.row, columnHeights[numberInKind(spot.pile) - 1]);
    const float step = std::min(fanStep(), (pile.y - lowestHome(orientation)) / (lastRow - 1));
    return pile - Vec2{0, (spot.row - 1) * step};
}

float TableLayout::lowestHome(TableOrientation orientation) const {
    // The game screen lowers the table by about this much, and its folded bar lies along the lower edge.
    const float tableDrop = orientation == TableOrientation::Portrait ? 39 : 19;
    constexpr float shownOfLastCard = 45;
    // The card's top edge then lies 45 points above the drop; the centre itself may be below 0.
    return tableDrop + shownOfLastCard - card.height * calculateCardSize(orientation).scale / 2;
}

Vec2 TableLayout::homePortrait(Pile pile) const {
    // The game screen places the table this much to the right.
    constexpr float tableShift = 2.5f;
    const auto [scale, gap] = calculateCardSize(TableOrientation::Portrait);
    const Size shown = card * scale;
    const float x = shown.width / 2 + gap + (shown.width + gap) * (numberInKind(pile) - 1);
    if (isColumn(pile))
        return {x - tableShift, longSide() - 1.5f * shown.height - 18};
    // The shift comes off after the mirroring, so it goes the same way for both hands.
    return {fromOwnEdge(pile, x, shortSide()) - tableShift, longSide() - shown.height / 2 - gap};
}

Vec2 TableLayout::homeLandscape(Pile pile) const {
    const auto [scale, gap] = calculateCardSize(TableOrientation::Landscape);
    const Size shown = card * scale;
    // Counted from the middle: of four piles, the first is at -1.5 and the last at 1.5.
    const auto fromMiddleOf = [&](int count) { return numberInKind(pile) - (count + 1) / 2.0f; };
    if (isColumn(pile))
        return {longSide() / 2 + fromMiddleOf(columnCount) * (shown.width + gap),
                shortSide() - shown.height / 2 + (longPhone ? 0.6f : -0.5f) * gap};
    const float middle = shortSide() / 2 + (tablet ? 25 : 10);
    return {fromOwnEdge(pile, shown.width / 2 + 2 * gap, longSide()),
            middle + fromMiddleOf(isFreeCell(pile) ? freeCellCount : foundationCount) * (shown.height + gap)};
}

float TableLayout::shortSide() const {
    return std::min(size.width, size.height);
}

float TableLayout::longSide() const {
    return std::max(size.width, size.height);
}

float TableLayout::fromOwnEdge(Pile pile, float distance, float width) const {
    return isFoundation(pile) == (handSign > 0) ? distance : width - distance;
}

} // namespace tablebright
