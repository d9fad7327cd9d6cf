/*
 * Moves cards on the screen to the homes that the table's layout gives them. Most flights go
 * through animate, which marks a card until its action has ended. The card-by-card flight marks
 * its whole run at the start instead and leaves the clean-up to stepClock_, or to landSteps when
 * it has to end early.
 */
#include "table/MoveAnimation.h"

#include "table/SuitBurst.h"
#include "table/TableSounds.h"
#include "table/TableTop.h"

namespace tablebright {

MoveAnimation::MoveAnimation(TableTop& top) : top_(top), stepClock_(top.layer().add<Node>({})) {}

void MoveAnimation::fly(const Cards& run) const {
    for (Card* card : run) {
        // The pile is read on landing, not at take-off. The run must not be empty, as its first
        // card decides on the sound.
        const Action burst = call([this, card] {
            if (isFoundation(card->pile))
                calculateTypeAnimation(top_, card->suit, card->position());
        });
        card->bringToFront();
        animate(*card, sequence(moveTo(flightSeconds, top_.home(*card)), burst));
    }
    if (isFoundation(run.front()->pile))
        playTableSound(TableSound::Home);
    playTableSound(TableSound::TakeCard);
}

void MoveAnimation::calculateMoveAction(const Cards& run, const std::vector<Step>& steps) {
    for (Card* card : run) {
        card->calm(top_.layout().cardScale());
        card->bringToFront();
        // Every card is marked now, since its first step may start much later.
        card->animating = true;
    }
    float start = 0;
    for (const Step& step : steps) {
        Card* card = run[step.card];
        const Action take = call([card] {
            card->bringToFront();
            playTableSound(TableSound::TakeCard);
        });
        // A step takes 0.08 seconds and the next starts 0.1 after it, so steps never overlap: the
        // third starts at 0.2 and lands at 0.28. A card with several steps gets one delayed
        // sequence for each.
        card->run(sequence(delay(start), take, moveTo(0.08f, top_.layout().home(step.to))));
        start += 0.1f;
    }
    stepping_ = true;
    stepClock_.after(start, [this] { restAfterSteps(); });
}

void MoveAnimation::landSteps() {
    // The clean-up at the flight's end is the only thing that clears the marks of its cards.
    if (stepping_) {
        // The clock is stopped first, or it would clean up a second time later.
        stepClock_.stopAllActions();
        restAfterSteps();
    }
}

void MoveAnimation::restAfterSteps() {
    stepping_ = false;
    top_.restCards();
}

void MoveAnimation::flyBack(const Cards& run) const {
    for (Card* card : run)
        animate(*card, moveTo(flightSeconds, top_.home(*card)));
}

void MoveAnimation::shake(const Cards& run) const {
    playTableSound(TableSound::NoMove);
    for (Card* card : run) {
        // The shake adds up to 5 - 10 + 10 - 10 + 5 = 0, so a card that starts at home also ends
        // there.
        card->setPosition(top_.home(*card));
        animate(*card, sequence(moveBy(0.03f, {5, 0}), moveBy(0.06f, {-10, 0}), moveBy(0.06f, {10, 0}),
                                moveBy(0.06f, {-10, 0}), moveBy(0.03f, {5, 0})));
    }
}

void MoveAnimation::undo(const Cards& run) const {
    for (Card* card : run) {
        const Vec2 home = top_.home(*card);
        card->calm(top_.layout().cardScale());
        card->bringToFront();
        // This goes past animate, so the cards are never marked as in flight.
        card->run(sequence(moveTo(flightSeconds, home), call([card, home] { card->setPosition(home); })));
        playTableSound(TableSound::Undo);
    }
}

void MoveAnimation::animate(Card& card, const Action& action) const {
    card.calm(top_.layout().cardScale());
    card.animating = true;
    card.run(sequence(action, call([&card] { card.animating = false; })));
}

} // namespace tablebright
