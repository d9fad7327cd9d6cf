#include "table/rules/HintSearch.h"

#include "table/rules/Rules.h"

#include <ranges>

namespace tablebright {
namespace {

/// The runs worth moving for the sake of the card at `spot`, best first.
std::vector<Spot> usefulRuns(const Board& board, Spot spot) {
    if (isFreeCell(spot.pile))
        return {spot};

    std::vector<Spot> runs;
    const Face card = board.at(spot);
    if (foundationFor(board, card)) {
        const bool covered = board.runLength(spot) > 1;
        runs.push_back(covered ? Spot{spot.pile, spot.row + 1} : spot);
    }
    // Shifting part of a run gains nothing, and a king at the bottom is already where it belongs.
    if (spot.row == 1 ? card.rank != king : isBlocked(board, {spot.pile, spot.row - 1}))
        runs.push_back(spot);
    return runs;
}

} // namespace

std::optional<Move> findHint(const Board& board) {
    const auto spots = board.spots();
    for (const Spot spot : spots | std::views::reverse) {
        if (isFoundation(spot.pile) || isBlocked(board, spot))
            continue;
        for (const Spot run : usefulRuns(board, spot))
            if (const auto target = buildingTarget(board, run))
                return Move{run, *target};
    }
    return std::nullopt;
}

} // namespace tablebright
