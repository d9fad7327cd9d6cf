/*
 * Carries a run of cards from the touch to the drop. pickUp only remembers the run; the first move
 * beyond the dead zone lifts it, and until then release answers no pile, so the touch can still
 * count as a tap. With dragAnimation on, moveFinger merely sets dragTarget_ and follow closes in
 * on it frame by frame; otherwise moveFinger shifts the cards itself. release and cancel both
 * leave selection_ empty, and later finger moves then do nothing.
 */
#include "table/CardDrag.h"

#include "table/TableTop.h"
#include "table/rules/DropTarget.h"
#include "table/rules/Rules.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr float deadZone = 4;
constexpr int moveEventsPerHighlight = 6;

} // namespace

Card* CardDrag::cardAt(Vec2 point) const {
    // A finger is a little wider than it is tall.
    constexpr Size fingertip{7, 4};
    const Rect touched{point - fingertip.center(), fingertip};
    // Cards are sorted by pile, then row, so a search from the back meets the upper of two
    // overlapping cards in a column first.
    const auto hit = std::find_if(top_.cards().rbegin(), top_.cards().rend(), [&](const Card* card) {
        return card->boundingBox().intersects(touched) && !isBlocked(top_.board(), card->spot());
    });
    return hit == top_.cards().rend() ? nullptr : *hit;
}

void CardDrag::pickUp(const Card& card, Vec2 point) {
    selection_ = top_.run(card.spot());
    touchDownPoint_ = point;
    grabOffset_ = point - card.position();
    moveEventCount_ = 0;
}

void CardDrag::moveFinger(Vec2 point, Vec2 previous) {
    if (selection_.empty())
        return;
    ++moveEventCount_;
    if (!dragging_) {
        const Vec2 travelled = point - touchDownPoint_;
        if (std::abs(travelled.x) <= deadZone && std::abs(travelled.y) <= deadZone)
            return;
        lift();
        // The cards make up for the way through the dead zone.
        previous = touchDownPoint_;
    }
    dragTarget_ = point - grabOffset_;
    if (!top_.options().dragAnimation)
        for (Card* card : selection_)
            card->shift(point - previous);
    // Events inside the dead zone count too, so after a slow start the lift and the first check
    // can fall in the same event.
    if (moveEventCount_ >= moveEventsPerHighlight) {
        moveEventCount_ = 0;
        checkSelectedCardWithColor(true);
    }
}

void CardDrag::follow() {
    if (!dragging_ || !top_.options().dragAnimation)
        return;
    Card& first = *selection_.front();
    const Vec2 movement = (dragTarget_ - first.position()) * 0.35f;
    // A step of 10 sideways gives a swing of 20; from 22.5 on it stays at 45.
    const float swingAngle = std::clamp(2 * movement.x, -45.0f, 45.0f);
    first.shift(movement);
    first.setRotation(swingAngle);

    for (int index = 1; index < std::ssize(selection_); ++index) {
        Card& card = *selection_[index];
        // Slots hang from the bottom card's new position, so that card has to shift first. Cards
        // further along trail more: index 1 covers 0.51 of its gap in a frame, index 2 only 0.47.
        const Vec2 slot = first.position() - Vec2{0, index * top_.layout().fanStep()};
        card.shift((slot - card.position()) * (0.55f - index / 25.0f));
        card.setRotation(((index + 1) / 6.0f + 1) * swingAngle);
        card.shadow().setOpacity(51);
    }
    for (Card* card : selection_)
        card->shadow().setPosition(card->center() + Vec2{9, -9});
}

std::optional<Pile> CardDrag::release(Vec2 lastMovement) {
    std::optional<Pile> target;
    if (dragging_) {
        for (Card* card : selection_) {
            card->calm(top_.layout().cardScale());
            card->shift(lastMovement);
        }
        // Judged afresh from where the cards now lie, as the last highlight may be several events
        // old. The check reads selection_.front(), so it must come before the clear; it also takes
        // the tint off.
        target = checkSelectedCardWithColor(false);
    }
    selection_.clear();
    dragging_ = false;
    return target;
}

void CardDrag::cancel() {
    if (dragging_)
        for (Card* card : selection_)
            card->setPosition(top_.home(*card));
    release({});
}

void CardDrag::lift() {
    dragging_ = true;
    const float scale = top_.layout().cardScale();
    for (Card* card : selection_) {
        card->calm(1.01f * scale);
        card->bringToFront();
        card->shadow().setOpacity(114);
        card->run(scaleTo(0.2f, 1.13f * scale));
    }
}

std::optional<Pile> CardDrag::checkSelectedCardWithColor(bool highlight) {
    if (highlighted_)
        highlighted_->setColor(colors::white);
    const Card& held = *selection_.front();
    const auto target = dropTarget(top_.board(), top_.layout(), held.spot(), held.boundingBox());
    highlighted_ = highlight && target ? &top_.topOf(*target) : nullptr;
    if (highlighted_)
        highlighted_->setColor({216, 216, 255});
    return target;
}

} // namespace tablebright
