// A short line of text over the lower part of the table.
#pragma once

namespace tablebright {

class TableTop;

enum class TableMessage { NotEnoughFree, SelectCell, NoMoves };

constexpr float tableMessageSeconds = 1.4f;

void showTableMessage(const TableTop& top, TableMessage message);

} // namespace tablebright
