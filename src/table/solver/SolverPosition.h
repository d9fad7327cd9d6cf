// The checks a position passes before the solver sees it, and the position in the solver's words.
#pragma once

#include "table/rules/Board.h"

#include <string>

namespace tablebright {

/// Whether a game could stand in this position: 1 to 4 free cells; the 52 cards, each once; a free cell that
/// exists holds at most one card, and one that does not holds none; each foundation holds one suit from the
/// ace upward.
bool isSoundPosition(const Board& board);

/// The solver's text of a sound position: the foundations by suit, the free cells in order with "-" for an
/// empty one, then one line per column, bottom card first. Free cell n is the solver's free cell n - 1 and
/// column n its stack n - 1.
std::string solverText(const Board& board);

} // namespace tablebright
