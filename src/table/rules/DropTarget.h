// Decides which pile a dragged run is meant for.
#pragma once

#include "table/rules/Board.h"
#include "table/rules/TableLayout.h"

namespace tablebright {

/// Of the piles that take the run and that `held`, its bottom card, overlaps: a top card before an empty
/// column, before an empty foundation, before a free cell, and among equals the nearer one.
std::optional<Pile> dropTarget(const Board& board, const TableLayout& layout, Spot from, engine::Rect held);

} // namespace tablebright
