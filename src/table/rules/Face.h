// What is printed on a playing card, and the two-letter notation for it ("QH", "TS").
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tablebright {

enum class Suit : int { Clubs = 1, Spades = 2, Hearts = 3, Diamonds = 4 };

inline constexpr std::array allSuits{Suit::Clubs, Suit::Spades, Suit::Hearts, Suit::Diamonds};
constexpr int ace = 1;
constexpr int king = 13;
constexpr int deckSize = 52;

/// A number that names no suit reads as clubs.
constexpr Suit toSuit(int number) {
    return number >= 1 && number <= 4 ? static_cast<Suit>(number) : Suit::Clubs;
}

constexpr bool isBlack(Suit suit) {
    return suit == Suit::Clubs || suit == Suit::Spades;
}

struct Face {
    int rank = ace;
    Suit suit = Suit::Clubs;

    /// 1..52, different for every card of the deck.
    constexpr int number() const { return 4 * (rank - 1) + static_cast<int>(suit); }
    bool operator==(const Face&) const = default;
};

/// The 52 cards in dealing order.
using Deal = std::array<Face, deckSize>;

bool isWholeDeck(std::span<const Face> faces);

std::string toText(Face face);
std::string toText(const Deal& deal);
std::optional<Face> parseFace(std::string_view text);
/// Empty unless the text names every card once. Spaces and slashes between cards are skipped.
std::optional<Deal> parseDeal(std::string_view text);

} // namespace tablebright
