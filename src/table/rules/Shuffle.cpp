#include "table/rules/Shuffle.h"

#include <algorithm>
#include <vector>

namespace tablebright {
namespace {

constexpr int lastPosition = deckSize - 1;

/// Builds a deck from the aces up; `positionFor(rank, placed)` says where each card is slipped in.
Deal buildDeck(const std::function<int(int rank, int placed)>& positionFor) {
    std::vector<Face> cards;
    for (int rank = ace; rank <= king; ++rank)
        for (const Suit suit : allSuits)
            cards.insert(cards.begin() + positionFor(rank, static_cast<int>(cards.size())), {rank, suit});
    Deal deal;
    std::ranges::copy(cards, deal.begin());
    return deal;
}

Deal fairDeal(const Draw& draw) {
    Deal deal = buildDeck([&](int, int placed) { return draw(0, placed); });
    std::swap(deal[lastPosition], deal[draw(0, lastPosition)]);
    return deal;
}

/// A stretch of the deck that is shuffled within itself. Neighbouring zones share one position.
struct Zone {
    int first;
    int last;

    int pick(const Draw& draw) const { return first + draw(0, last - first); }
};

Deal easyDeal(const Draw& draw) {
    Deal deal = buildDeck([](int rank, int placed) {
        if (rank == ace)
            return placed;
        return rank <= 7 ? placed / 2 : 0;
    });

    const Zone bottom{0, 14 + draw(0, 8)};
    const Zone middle{bottom.last, bottom.last + 14 + draw(0, 8)};
    const Zone top{middle.last, lastPosition};
    const int mostSwaps = draw(0, 4) + 1;
    int swapBudget = mostSwaps + 2 + draw(0, 4);
    swapBudget += draw(0, 4);

    for (int pass = 0; pass < 2; ++pass)
        for (int position = 0; position <= lastPosition; ++position) {
            const Zone& zone = position <= bottom.last ? bottom : position <= middle.last ? middle : top;
            std::swap(deal[position], deal[zone.pick(draw)]);
        }

    // A few high cards are let out of the bottom rows, so that the game is not trivial.
    for (int swaps = std::min(mostSwaps, (swapBudget + 1) / 2); swaps > 0; --swaps) {
        const int inMiddle = middle.pick(draw);
        const int inTop = top.pick(draw);
        const int inBottom = bottom.pick(draw);
        std::swap(deal[inBottom], deal[draw(0, 2) == 0 ? inTop : inMiddle]);
    }
    return deal;
}

} // namespace

Deal shuffledDeal(GameMode mode, const Draw& draw) {
    return mode == GameMode::Easy ? easyDeal(draw) : fairDeal(draw);
}

} // namespace tablebright
