// The sounds of the card table.
#pragma once

namespace tablebright {

enum class TableSound { Deal, Replay, TakeCard, Home, Undo, NoMove };

/// With reduced sounds only `TakeCard` is heard.
void playTableSound(TableSound sound);

} // namespace tablebright
