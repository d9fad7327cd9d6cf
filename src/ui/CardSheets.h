// The three sprite sheets that the cards are drawn from: the table's, the backs' and one deck's.
#pragma once

namespace tablebright::ui {

inline constexpr int cardBackCount = 40;

// The player's choices; a stored number that names no picture reads as the first value of a fresh install.
int storedCardFace();
int storedCardBack();

void loadCardSheets(int cardFace = storedCardFace());

/// Frees the pictures that nothing shows any more, and loads the sheets again.
void reloadCardSheets();

} // namespace tablebright::ui
