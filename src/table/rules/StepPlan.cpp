/*
 * Breaks the move of a run into single-card steps by simulating it on the empty free cells and
 * columns. The planner numbers the cards from 0 at the bottom and shifts these numbers between
 * `run_` and the slots, noting a step when a card is put down but none when it is lifted. Passes
 * park and collect until `run_` holds the whole run again; a pass that gets nowhere ends in an
 * empty plan.
 */
#include "table/rules/StepPlan.h"

#include <algorithm>
#include <ranges>

namespace tablebright {
namespace {

constexpr int maxColumnSlots = 4;
constexpr int maxPasses = 52;

/// An empty free cell or column, and the cards of the run that are parked on it.
struct Slot {
    Pile pile;
    std::vector<int> cards;

    int size() const { return static_cast<int>(cards.size()); }
    bool empty() const { return cards.empty(); }
    bool inUse() const { return !cards.empty(); }
};

template <typename Test>
Slot* firstSlot(std::vector<Slot>& slots, Test test) {
    const auto found = std::ranges::find_if(slots, test);
    return found == slots.end() ? nullptr : &*found;
}

int countEmpty(const std::vector<Slot>& slots) {
    return static_cast<int>(std::ranges::count_if(slots, &Slot::empty));
}

/// Alternates between parking cards from the top of the run and collecting them again: onto each other
/// while the bottom card has yet to move, at the destination afterwards.
class Planner {
public:
    // The target column is no parking place even when it is empty, since the run is built there.
    // With 5 cards on the target, the bottom card goes to row 6 and card 2 to row 8.
    Planner(const Board& board, Move move)
        : destination_{move.to, board.height(move.to) + 1}, length_(board.runLength(move.from)) {
        for (const Pile pile : board.emptyFreeCells())
            cells_.push_back({pile, {}});
        for (const Pile pile : board.emptyColumns())
            if (pile != move.to && columns_.size() < maxColumnSlots)
                columns_.push_back({pile, {}});
        for (int card = 0; card < length_; ++card)
            run_.push_back(card);
    }

    // With one free cell and one empty column, three cards take two passes: card 2 goes to the
    // cell, card 1 to the column and card 0 home, then cards 1 and 2 follow.
    std::vector<Step> plan() {
        for (int pass = 0; pass < maxPasses; ++pass) {
            const auto stepsBefore = steps_.size();
            bool merging = false;
            if (collectNext_) {
                collect();
            } else {
                if (baseArrived_)
                    regroup();
                merging = reopenColumn();
                if (!merging)
                    park();
            }
            if (runSize() == 1) {
                stepHome(run_.front());
                baseArrived_ = collectNext_ = true;
            }
            if (runSize() == length_)
                return steps_;
            // Taking up a column to merge makes no step by itself, so such a pass does not count
            // as stuck.
            if (steps_.size() == stepsBefore && !merging)
                break;
        }
        return {};
    }

private:
    int runSize() const { return static_cast<int>(run_.size()); }

    void stepHome(int card) { steps_.push_back({card, {destination_.pile, destination_.row + card}}); }

    void stepOnto(Slot& slot, int card) {
        // Added first, so that the size is the card's row, counted from 1.
        slot.cards.push_back(card);
        steps_.push_back({card, {slot.pile, slot.size()}});
    }

    static void takeTop(Slot& slot, int count, std::vector<int>& into) {
        const auto first = slot.cards.end() - std::min(count, slot.size());
        into.insert(into.end(), first, slot.cards.end());
        slot.cards.erase(first, slot.cards.end());
    }

    void collect() {
        std::vector<int> taken;
        if (Slot* single = firstSlot(columns_, [](const Slot& slot) { return slot.size() == 1; }))
            takeTop(*single, 1, taken);
        // Parking fills the cells in order from the top of the run and a column last, so going
        // backwards gives the cards in the order in which they stack.
        for (Slot& cell : cells_ | std::views::reverse)
            takeTop(cell, 1, taken);

        bool needsOwnColumn = stackMode_;
        for (const int card : taken) {
            if (baseArrived_ && !stackMode_) {
                stepHome(card);
                run_.push_back(card);
            } else if (Slot* slot = stackFor(card, needsOwnColumn)) {
                stepOnto(*slot, card);
                needsOwnColumn = false;
            }
        }
        collectNext_ = taken.empty();
        stackMode_ = false;
        columnsExhausted_ = columnsExhausted_ && collectNext_;
    }

    Slot* stackFor(int card, bool needsOwnColumn) {
        const auto takesCard = [&](const Slot& slot) {
            return slot.inUse() && slot.cards.back() == card - 1;
        };
        // The first card of a split-off stack must not go back onto the stack it came from, whose
        // top card is just one lower.
        Slot* onCard = needsOwnColumn ? nullptr : firstSlot(columns_, takesCard);
        return onCard ? onCard : firstSlot(columns_, &Slot::empty);
    }

    /// Picks the parked cards that are to be taken apart next.
    void regroup() {
        const int empty = countEmpty(cells_) + countEmpty(columns_);
        const bool crowded = static_cast<int>(cells_.size() + columns_.size()) < length_ - runSize();
        const auto tooLong = [&](const Slot& slot) { return slot.size() >= 2 * empty; };
        // With cards 4 to 7 in the only column in use and two slots empty, that column is too long
        // (4 >= 2 * 2), so cards 6 and 7 are taken off to form their own stack.
        if (crowded && std::ranges::count_if(columns_, tooLong) == 1) {
            if (Slot* slot = firstSlot(columns_, &Slot::inUse))
                takeTop(*slot, empty, run_);
            stackMode_ = cellsSuffice_ = true;
            return;
        }
        // At most one stack is taken. The column it clears counts as one more place, so one empty
        // slot allows a stack of two.
        for (auto slot = columns_.rbegin(); slot != columns_.rend() && !cellsSuffice_; ++slot)
            if (slot->inUse() && slot->size() <= empty + 1) {
                takeTop(*slot, slot->size(), run_);
                cellsSuffice_ = true;
            }
    }

    /// With too little room left, one parked column is taken up again to be merged onto another.
    bool reopenColumn() {
        if (countEmpty(columns_) > 0 || countEmpty(cells_) >= runSize() - 1 || cellsSuffice_ ||
            columnsExhausted_)
            return false;
        if (Slot* slot = firstSlot(columns_, &Slot::inUse))
            takeTop(*slot, slot->size(), run_);
        // Keeps the next pass from taking up another column before these cards are parked; a pass
        // that collects cards clears it.
        columnsExhausted_ = true;
        return true;
    }

    void park() {
        const int before = runSize();
        for (Slot& cell : cells_)
            if (cell.empty())
                parkTopCard(cell);
        if (Slot* slot = firstSlot(columns_, &Slot::empty))
            parkTopCard(*slot);
        collectNext_ = runSize() < before;
        cellsSuffice_ = cellsSuffice_ && !collectNext_;
    }

    void parkTopCard(Slot& slot) {
        // The last card is never parked: it is the run's bottom card, which `plan` sends straight
        // to the destination.
        if (runSize() < 2)
            return;
        stepOnto(slot, run_.back());
        run_.pop_back();
    }

    Spot destination_;
    int length_;
    std::vector<Slot> cells_;
    std::vector<Slot> columns_;
    /// The cards that are not parked, bottom card first.
    std::vector<int> run_;
    std::vector<Step> steps_;
    bool baseArrived_ = false;
    bool collectNext_ = false;
    /// The next cards collected form a stack of their own and do not go to the destination yet.
    bool stackMode_ = false;
    // Set when `regroup` has lifted cards, which bars `reopenColumn` from lifting more; parking a
    // card clears it.
    bool cellsSuffice_ = false;
    bool columnsExhausted_ = false;
};

} // namespace

std::vector<Step> planSteps(const Board& board, Move move) {
    return Planner(board, move).plan();
}

} // namespace tablebright
