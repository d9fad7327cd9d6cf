// The three sprite sheets that the cards are drawn from: the table's, the backs' and one deck's.
#pragma once

#include <string>

namespace tablebright::ui {

inline constexpr int cardBackCount = 40;

// The player's choices; a stored number that names no picture, or a damaged one, reads as the first value of
// a fresh install.
int storedCardFace();
int storedCardBack();

/// A face's frame in the deck's sheet. Suits count from 1: clubs, spades, hearts, diamonds.
std::string faceFrame(int rank, int suit);

/// A deck whose sheet is missing or damaged is replaced by the first deck of a fresh install.
void loadCardSheets(int cardFace = storedCardFace());

/// Frees the pictures that nothing shows any more, and loads the sheets again.
void reloadCardSheets();

} // namespace tablebright::ui
