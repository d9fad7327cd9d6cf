/*
 * Translates cards to and from their two-letter text and checks that a set of cards is a full
 * deck. `parseDeal` cuts the text into pairs for `parseFace` and then asks `isWholeDeck`, so a
 * deal it returns holds each card once.
 */
#include "table/rules/Face.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace tablebright {
namespace {

// A letter's index plus 1 is the rank or the suit's number, so the order here has to match `Suit`
// and `allSuits`.
constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "CSHD";

} // namespace

bool isWholeDeck(std::span<const Face> faces) {
    std::bitset<deckSize> seen;
    for (const Face face : faces) {
        // The rank is checked before it becomes a bit index: rank 14 would give bit 52 or more,
        // past the end of the set.
        if (face.rank < ace || face.rank > king)
            return false;
        seen.set(face.number() - 1);
    }
    // Among 52 cards a duplicate leaves some bit unset; the size check catches extra cards on top
    // of a full set.
    return faces.size() == deckSize && seen.all();
}

std::string toText(Face face) {
    return {rankLetters[face.rank - 1], suitLetters[static_cast<int>(face.suit) - 1]};
}

std::string toText(const Deal& deal) {
    std::string text;
    for (const Face face : deal)
        text += toText(face);
    return text;
}

std::optional<Face> parseFace(std::string_view text) {
    if (text.size() != 2)
        return std::nullopt;
    const auto rank = rankLetters.find(text[0]);
    const auto suit = suitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        return std::nullopt;
    return Face{static_cast<int>(rank) + 1, allSuits[suit]};
}

std::optional<Deal> parseDeal(std::string_view text) {
    constexpr std::string_view separators = " /";
    std::vector<Face> faces;
    // Separators are optional between cards but not inside one: "QH/TS" and "QHTS" both give two
    // cards, while "Q H" fails on the pair "Q ". A lone last letter yields a one-character piece,
    // which `parseFace` rejects.
    for (auto at = text.find_first_not_of(separators); at != std::string_view::npos;
         at = text.find_first_not_of(separators, at + 2)) {
        const auto face = parseFace(text.substr(at, 2));
        if (!face)
            return std::nullopt;
        faces.push_back(*face);
    }
    if (!isWholeDeck(faces))
        return std::nullopt;
    Deal deal;
    std::ranges::copy(faces, deal.begin());
    return deal;
}

} // namespace tablebright
