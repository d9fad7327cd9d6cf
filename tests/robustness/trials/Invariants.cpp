/*
 * Checks on the running game that fail the current gtest test when something does not hold. They
 * compare three views of one game: the cards of the table, its Board, and the Snapshot that the
 * store holds for a restart. The others walk the scene for vertices, cards and veils that should
 * not be as they are. Two of them expect the game to have been left alone first, so the caller has
 * to wait before calling them.
 */
#include "robustness/trials/Invariants.h"

#include "engine/graphics/DrawList.h"
#include "screen/MenuController.h"
#include "table/TableTop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tablebright::test {
namespace {

// The blob is a row of Snapshots laid end to end, and the counter is the index of the current one.
// With three Snapshots stored, the indices 0 to 2 are read and 3 gives nullopt.
std::optional<Board> storedBoard(int freeCellCount) {
    const Bytes& blob = store().get(keys::KartenArray);
    const auto index = static_cast<std::size_t>(store().get(keys::UndoCounter));
    // An empty blob holds 0 snapshots, so even index 0 is refused. A negative counter has become a
    // huge index through the cast and is refused as well.
    if (index >= blob.size() / sizeof(Snapshot))
        return std::nullopt;
    Snapshot snapshot;
    std::memcpy(snapshot.data(), &blob[index * sizeof(Snapshot)], sizeof(Snapshot));
    return toBoard(snapshot, freeCellCount);
}

} // namespace

void expectSoundPosition() {
    const GameEngine* table = GameEngine::sharedInstance();
    if (!table)
        return;
    // This has to come before the transform, which writes one record per card into a Snapshot of
    // fixed size. ASSERT leaves the function on a mismatch.
    ASSERT_EQ(table->cards().size(), deckSize);
    Snapshot cards;
    std::ranges::transform(table->cards(), cards.begin(), [](const Card* card) {
        return CardRecord::of(card->face(), card->spot(), card->cardId);
    });
    const int cells = table->board().freeCellCount();
    EXPECT_TRUE(toBoard(cards, cells) == table->board()) << "The cards form no legal position.";
    // The store is not compared while the end animation runs. At any other time a missing snapshot
    // fails too, since an empty optional equals no board.
    EXPECT_TRUE(table->getEndAnimation() || storedBoard(cells) == table->board())
        << "The saved game differs from the table.";
}

void expectFinitePicture(TestGame& game) {
    const auto isFinite = [](const Vertex& vertex) {
        return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y);
    };
    EXPECT_TRUE(std::ranges::all_of(game.engine().draw().vertices, isFinite));
}

void expectCardsAtRest(const GameEngine& table) {
    for (const Card* card : table.cards()) {
        // A hint may be playing on it.
        if (card->hasRunningActions())
            continue;
        const Vec2 offset = card->position() - table.tableTop().home(*card);
        // Less than one unit in a straight line is tolerated, so an offset of 0.6 by 0.6 (about
        // 0.85) passes and 0.8 by 0.8 (about 1.13) fails.
        ASSERT_LT(std::hypot(offset.x, offset.y), 1) << toText(card->face()) << " is out of place.";
        ASSERT_TRUE(card->isShown() && card->opacity() == 255 && !card->faceDown() && !card->animating)
            << toText(card->face()) << " cannot be seen or played.";
    }
}

void expectNothingOverTheTable(TestGame& game) {
    const Rect screen{{}, visibleSize()};
    const auto coversTable = [&](const Node& node, std::string_view picture) {
        // Only a picture that is not fully transparent and lies over the centre of the screen
        // counts, so one that has faded out or slid away passes.
        return (picture == "BackBlackButton.webp" || picture == "playBG.webp") && node.opacity() > 0 &&
               node.worldBoundingBox().contains(screen.center());
    };
    for (const Sprite* sprite : game.shown<Sprite>())
        EXPECT_FALSE(coversTable(*sprite, sprite->picture()))
            << sprite->picture() << " still covers the table.";
    for (const MenuItem* button : game.shown<MenuItem>())
        EXPECT_FALSE(coversTable(*button, button->picture())) << "A veil still covers the table.";
    EXPECT_TRUE(TestApp::screen().layerState == LayerState::None) << "The back key is dead.";
}

} // namespace tablebright::test
