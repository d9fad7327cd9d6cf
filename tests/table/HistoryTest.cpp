/*
 * Checks that a saved game's positions survive storage and that bad ones are refused. The tests
 * fill a history from one dealt snapshot, take its blob and decode that with a chosen index, so
 * the outcome depends on both the bytes and the index.
 */
#include "table/rules/History.h"

#include "deals/FixedDeals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tablebright::test {
namespace {

// Card ids follow the order of the deal, from 1 for the first card to 52 for the last.
Snapshot dealSnapshot() {
    const Deal deal = firstGameDeal();
    Snapshot snapshot;
    for (int position = 0; position < deckSize; ++position)
        snapshot[position] = CardRecord::of(deal[position], dealtSpot(position), position + 1);
    return snapshot;
}

void put(CardRecord& record, Pile pile, int row) {
    record = CardRecord::of(record.face(), {pile, row}, record.cardId);
}

TEST(History, AFullHistoryDropsItsOldestPosition) {
    History history;
    Snapshot snapshot = dealSnapshot();
    history.restart(snapshot);
    EXPECT_EQ(history.oldestAsDeal(), firstGameDeal());
    for (int move = 1; move <= 350; ++move) {
        ++snapshot[0].pointsChange;
        history.push(snapshot);
    }
    // The restart and 350 pushes make 351 positions for 350 places, so the newest lies at index
    // 349 and the restart position, with a pointsChange of 0, is gone.
    EXPECT_EQ(history.snapshotIndex(), 349);
    EXPECT_EQ(history.current()[0].pointsChange, 350);
    EXPECT_EQ(history.blob()[46], std::byte{1});
}

TEST(History, RefusesSnapshotsThatAreNoLegalPosition) {
    // The last three cards of the deal are 4H, 2C and AH.
    const std::pair<const char*, std::function<void(Snapshot&)>> damages[] = {
        {"a card twice", [](Snapshot& s) { s[51].rank = 2; }},
        {"no such rank", [](Snapshot& s) { s[51].rank = -300; }},
        {"no such pile", [](Snapshot& s) { s[51].pile = 17; }},
        {"pile 0", [](Snapshot& s) { s[51].pile = 0; }},
        {"a gap in a column", [](Snapshot& s) { s[51].row = 8; }},
        {"a missing cell", [](Snapshot& s) { put(s[51], freeCell(3), 1); }},
        {"two in a cell", [](Snapshot& s) { put(s[51], freeCell(1), 1), put(s[50], freeCell(1), 2); }},
        {"no ace below", [](Snapshot& s) { put(s[50], foundation(1), 1); }},
        {"mixed suits", [](Snapshot& s) { put(s[51], foundation(1), 1), put(s[50], foundation(1), 2); }},
    };
    // The damage lies at index 1 between two good snapshots. Index 0 is accepted although a bad
    // one follows it, while index 2 is refused for the bad one before it.
    for (const auto& [name, damage] : damages) {
        Snapshot damaged = dealSnapshot();
        damage(damaged);
        History history;
        history.restart(dealSnapshot());
        history.push(damaged);
        history.push(dealSnapshot());
        EXPECT_TRUE(History::decode(history.blob(), 0, 2)) << name;
        EXPECT_FALSE(History::decode(history.blob(), 2, 2)) << name;
    }
}

TEST(History, NeedsTheFullSizeAndAnIndexInRangeButForgivesAnUnknownSuit) {
    Snapshot snapshot = dealSnapshot();
    snapshot[50].suit = 7;
    History history;
    history.restart(snapshot);
    EXPECT_EQ(History::decode(history.blob(), 0, 4).value().oldestAsDeal(), firstGameDeal());
    EXPECT_FALSE(History::decode(history.blob().first(2496), 0, 4));
    // Only index 0 was filled here, so 1 is already past the newest position.
    for (const int index : {-1, 1, 350})
        EXPECT_FALSE(History::decode(history.blob(), index, 4)) << index;
}

} // namespace
} // namespace tablebright::test
