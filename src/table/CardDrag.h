// The cards under the finger: picked up, lifted, swung along, and let go.
#pragma once

#include "table/Card.h"

namespace tablebright {

class TableTop;

/// Points are in the table's coordinates.
class CardDrag {
public:
    explicit CardDrag(const TableTop& top) : top_(top) {}

    /// The frontmost card at `point` that is not blocked, or null.
    Card* cardAt(Vec2 point) const;

    /// Picks the card up together with those on it.
    void pickUp(const Card& card, Vec2 point);
    void moveFinger(Vec2 point, Vec2 previous);
    /// Once a frame, while dragged cards swing behind the finger.
    void follow();
    /// Lets the cards go where they are. Answers the pile that dragged cards were dropped on, if it takes
    /// them.
    std::optional<Pile> release(Vec2 lastMovement);
    /// Puts the cards back on their homes.
    void cancel();

    const Cards& selection() const { return selection_; }
    /// The finger has left the dead zone around the point where it came down.
    bool dragging() const { return dragging_; }

private:
    void lift();
    std::optional<Pile> checkSelectedCardWithColor(bool highlight);

    const TableTop& top_;
    Cards selection_;
    Ref<Sprite> highlighted_;
    Vec2 touchDownPoint_;
    /// From the bottom card's centre to the finger.
    Vec2 grabOffset_;
    /// Where the bottom card is heading.
    Vec2 dragTarget_;
    int moveEventCount_ = 0;
    bool dragging_ = false;
};

} // namespace tablebright
