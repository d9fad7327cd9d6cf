// The deal as it is seen: the cards fly from the middle of the table to their columns and turn over.
#pragma once

#include "table/Card.h"

namespace tablebright {

class TableTop;

/// `landed` is called when the last card lies face up.
void sortDeck(const TableTop& top, const Cards& dealingOrder, const std::function<void()>& landed);

} // namespace tablebright
