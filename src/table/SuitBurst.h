// The small burst of suit logos around a card that has landed on its foundation.
#pragma once

#include "table/rules/Face.h"
#include "ui/Engine.h"

namespace tablebright {

class TableTop;

void calculateTypeAnimation(const TableTop& top, Suit suit, Vec2 position);
void removeSuitBursts(const TableTop& top);

} // namespace tablebright
