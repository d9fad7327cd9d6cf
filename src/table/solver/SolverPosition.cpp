/*
 * Vets a board, then writes it out as a solver's text. The text relies on the check having passed:
 * it takes a foundation's top rank from its height alone, which holds only for a pile that climbs
 * from the ace in one suit. Neither function changes the board.
 */
#include "table/solver/SolverPosition.h"

#include <algorithm>
#include <bitset>

namespace tablebright {
namespace {

bool isCard(Face face) {
    const int suit = static_cast<int>(face.suit);
    return face.rank >= ace && face.rank <= king && suit >= 1 && suit <= static_cast<int>(allSuits.size());
}

bool isSuitFromTheAce(const std::vector<Face>& pile) {
    // The third card, at index 2, must be a 3 of the bottom card's suit. An empty pile passes
    // without front() being called on it.
    for (int index = 0; index < static_cast<int>(pile.size()); ++index)
        if (pile[index] != Face{index + 1, pile.front().suit})
            return false;
    return true;
}

std::string solverCard(Face face) {
    // The solver's own letters, which are ours: A 2-9 T J Q K, and C S H D.
    return toText(face);
}

} // namespace

bool isSoundPosition(const Board& board) {
    if (board.freeCellCount() < 1 || board.freeCellCount() > maxFreeCells)
        return false;
    std::bitset<deckSize> seen;
    int cards = 0;
    for (int number = 1; number <= pileCount; ++number) {
        const auto pile = static_cast<Pile>(number);
        const auto& faces = board[pile];
        // This has to come before seen.set below, which throws for an index outside the deck.
        if (!std::ranges::all_of(faces, isCard))
            return false;
        if (isFreeCell(pile) && static_cast<int>(faces.size()) > (board.exists(pile) ? 1 : 0))
            return false;
        if (isFoundation(pile) && !isSuitFromTheAce(faces))
            return false;
        for (const Face face : faces)
            seen.set(face.number() - 1);
        cards += static_cast<int>(faces.size());
    }
    // The count alone would pass a doubled card that hides a lost one; the bits alone would pass a
    // 53rd card.
    return cards == deckSize && seen.all();
}

std::string solverText(const Board& board) {
    std::string text = "Foundations:";
    for (const Suit suit : allSuits) {
        int top = 0;
        for (int number = 1; number <= foundationCount; ++number)
            if (const auto& pile = board[foundation(number)]; !pile.empty() && pile.front().suit == suit)
                top = static_cast<int>(pile.size());
        // The rank of the top card in the card's letters, or 0 for an empty one.
        const std::string letters = toText(Face{std::max(top, ace), suit});
        // A heart pile seven high gives the letters "7H" and adds " H-7". With no hearts up, the
        // ace supplies the suit letter and " H-0" is added.
        text += " " + letters.substr(1) + "-" + (top == 0 ? std::string("0") : letters.substr(0, 1));
    }
    text += "\nFreecells:";
    for (int number = 1; number <= board.freeCellCount(); ++number) {
        const auto& cell = board[freeCell(number)];
        text += cell.empty() ? std::string(" -") : " " + solverCard(cell.front());
    }
    text += "\n";
    for (int number = 1; number <= columnCount; ++number) {
        text += ":";
        for (const Face face : board[column(number)])
            text += " " + solverCard(face);
        text += "\n";
    }
    return text;
}

} // namespace tablebright
