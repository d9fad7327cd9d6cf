// The flights of cards to their homes. The position has already changed when one starts.
#pragma once

#include "table/Card.h"
#include "table/rules/StepPlan.h"

namespace tablebright {

class TableTop;

class MoveAnimation {
public:
    explicit MoveAnimation(TableTop& top);

    /// All cards at once.
    void fly(const Cards& run) const;
    /// Card by card; afterwards every card of the table is put in its place.
    void calculateMoveAction(const Cards& run, const std::vector<Step>& steps);
    /// Ends a card-by-card flight under way at once: every card in its place and none marked in flight.
    void landSteps();

    /// After a drop on nothing.
    void flyBack(const Cards& run) const;
    /// After a tap on a card that can go nowhere.
    void shake(const Cards& run) const;
    /// Leaves the table open for touches.
    void undo(const Cards& run) const;

private:
    /// Marks the card as `animating` for as long as the action runs.
    void animate(Card& card, const Action& action) const;

    void restAfterSteps();

    TableTop& top_;
    Node& stepClock_;
    /// A card-by-card flight is under way; its cards are marked until every card is put in its place.
    bool stepping_ = false;
};

} // namespace tablebright
