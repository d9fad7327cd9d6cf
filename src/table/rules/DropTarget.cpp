/*
 * Tries four groups of piles in order of preference and stops at the first group that holds a
 * legal pile under the held card. A farther top card therefore beats a nearer empty column, as
 * distances are compared within one group. Legality is left to `isLegal`, which also rules out the
 * pile the run came from.
 */
#include "table/rules/DropTarget.h"

#include "table/rules/Rules.h"

#include <algorithm>

namespace tablebright {
namespace {

using engine::Rect;
using engine::Vec2;

/// Of two candidates the earlier one wins, unless the later one is nearer.
struct Candidates {
    std::vector<Pile> piles;
    bool nearerInBothAxes;
};

std::vector<Pile> occupiedPilesLastFirst(const Board& board) {
    std::vector<Pile> piles;
    for (int number = pileCount; number >= 1; --number)
        if (const auto pile = static_cast<Pile>(number); board.height(pile) > 0)
            piles.push_back(pile);
    return piles;
}

} // namespace

std::optional<Pile> dropTarget(const Board& board, const TableLayout& layout, Spot from, Rect held) {
    const engine::Size cardSize = layout.card * layout.cardScale();
    const Candidates groups[] = {{occupiedPilesLastFirst(board), true},
                                 {board.emptyColumns(), true},
                                 {board.emptyFoundations(), false},
                                 {board.emptyFreeCells(), false}};
    for (const auto& [piles, nearerInBothAxes] : groups) {
        std::optional<Pile> best;
        Vec2 bestDistance;
        for (const Pile pile : piles) {
            // An empty pile has height 0, so row 1 is used: the place its first card would take.
            const Vec2 center = layout.home({pile, std::max(board.height(pile), 1)});
            if (!held.intersects({center - cardSize.center(), cardSize}) || !isLegal(board, {from, pile}))
                continue;
            const Vec2 distance{std::abs(center.x - held.center().x), std::abs(center.y - held.center().y)};
            // With a best distance of (30, 40), a candidate at (50, 20) wins among empty
            // foundations or free cells, where the vertical distance decides. In the first two
            // groups it loses, because both distances must shrink. A tie keeps the earlier pile.
            if (!best ||
                (distance.y < bestDistance.y && (distance.x < bestDistance.x || !nearerInBothAxes))) {
                best = pile;
                bestDistance = distance;
            }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

} // namespace tablebright
