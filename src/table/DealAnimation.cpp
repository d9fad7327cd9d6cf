/*
 * Gives each card one sequence of its own, delayed a little more than the card before, so the
 * whole deal runs without a timer.
 */
#include "table/DealAnimation.h"

#include "table/TableSounds.h"
#include "table/TableTop.h"

namespace tablebright {
namespace {

Action flyAndFlip(Card& card, Vec2 home, float scale) {
    // In the stack the first card lies on top; rising during the flight lets later cards land over
    // earlier ones.
    const Action rise = sequence(delay(0.1f), call([&card] { card.bringToFront(); }));
    const Action turnUp = call([&card] {
        card.setFaceDown(false);
        card.showFirstHint(true);
    });
    // The card narrows to no width, changes to its face while nothing of it shows, and widens
    // again.
    return sequence(spawn(moveTo(0.3f, home), rise), scaleTo(0.1f, 0, scale), turnUp, scaleTo(0.1f, scale));
}

} // namespace

void sortDeck(const TableTop& top, const Cards& dealingOrder, const std::function<void()>& landed) {
    const float scale = top.layout().cardScale();
    for (int position = 0; position < deckSize; ++position) {
        Card& card = *dealingOrder[position];
        card.setFaceDown(true);
        card.setScale(scale);
        card.setPosition(top.layout().size.center());
        card.setZOrder(deckSize - position);

        std::vector steps{delay(0.0145f * position), flyAndFlip(card, top.home(card), scale)};
        if (position == 0)
            steps.insert(steps.begin(), call([] { playTableSound(TableSound::Deal); }));
        // Each flight lasts 0.5 seconds, so the card that starts last also lands last.
        if (position == deckSize - 1)
            steps.push_back(call(landed));
        card.run(sequence(steps));
    }
}

} // namespace tablebright
