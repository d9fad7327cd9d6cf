/*
 * Plays the card game by real touches, with cards and targets given by name. A position is written
 * into the store as a saved game before the game scene is built, and the table then resumes it. A
 * named move is resolved against the current board, aimed where the drop rules choose the wanted
 * pile, and dragged over several frames. `settle` then lets the cards land, so the next move is
 * looked up on a board at rest.
 */
#include "harness/TestGame.h"

#include "table/SavedGame.h"
#include "table/TableTop.h"
#include "table/rules/DropTarget.h"
#include "table/rules/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace tablebright::test {
namespace {

AppSetup withPosition(AppSetup setup, const Position& position) {
    // The caller's preset is copied into the new one and runs after the position is stored, so it
    // can overwrite values such as `TmpSettingSuits`.
    setup.preset = [position, preset = setup.preset] {
        storePosition(position);
        if (preset)
            preset();
    };
    return setup;
}

/// Where to drop the run: on its target, but clear of a neighbouring pile that would take it first.
Vec2 aim(const TableTop& top, Move move) {
    // One above the pile's height is the place that the next card would take.
    const Vec2 center = top.layout().home({move.to, top.board().height(move.to) + 1});
    const Size size = top.layout().card * top.layout().cardScale();
    for (const Vec2 spot : {center, center + Vec2{6, 0}, center - Vec2{6, 0}})
        if (dropTarget(top.board(), top.layout(), move.from, {spot - size.center(), size}) == move.to)
            return spot;
    // No spot was clear, so the drop goes to the middle and the rules decide.
    return center;
}

} // namespace

Position oneMoveFromTheWin() {
    return {{"KD"}};
}

Position oneMoveFromAutoComplete() {
    return {{"JC KD", "KC", "QC"}};
}

void storePosition(const Position& position) {
    const Board board = position.wholeDeck();
    Snapshot snapshot;
    Deal order;
    // Order and snapshot are filled at the same index, which moves on only in the second
    // assignment.
    for (int index = 0; const Spot spot : board.spots()) {
        order.at(index) = board.at(spot);
        snapshot.at(index++) = CardRecord::of(board.at(spot), spot, board.at(spot).number());
    }
    SavedGame().begin(order, snapshot);
    store().set(keys::FirstGameCheck, "Magic");
    store().set(keys::FirstHint, false);
    // Without this marker the Klondike edition discards its saved game.
    store().set(keys::smallArrayUpdate2, "test");
    Variant::forNewGame();
    // Written last, so the position's own count stands, whatever the steps above have stored.
    store().set(keys::TmpSettingSuits, position.freeCellCount);
}

TestGame::TestGame(AppSetup setup) : TestApp(std::move(setup)) {
    settle();
}

TestGame::TestGame(const Position& position, AppSetup setup)
    : TestGame(withPosition(std::move(setup), position)) {}

// Looked up on each call, because a restart builds another table. Do not keep the reference across
// one.
GameEngine& TestGame::table() const {
    if (GameEngine* table = GameEngine::sharedInstance())
        return *table;
    throw std::logic_error("there is no card table");
}

Card& TestGame::card(std::string_view name) const {
    return table().tableTop().card(face(name));
}

Vec2 TestGame::grip(std::string_view name) const {
    const Rect box = card(name).boundingBox();
    // Eight points below the card's top edge, the strip that stays visible when other cards
    // overlap it. A box reaching up to 160 gives 152.
    return table().convertToWorldSpace({box.center().x, box.maxY() - 8});
}

void TestGame::settle() {
    EXPECT_TRUE(waitUntil([] {
        // Looks the table up in each frame. Having no table, or one in its end animation, also
        // ends the wait.
        const GameEngine* table = GameEngine::sharedInstance();
        const auto moving = [](const Card* card) { return card->animating || card->hasRunningActions(); };
        return !table || table->getEndAnimation() || std::ranges::none_of(table->cards(), moving);
    }));
}

Vec2 TestGame::hold(std::string_view name, std::string_view target) {
    const Move move = resolve(board(), {std::string(name), std::string(target)});
    const Vec2 from = grip(name);
    // The distance from the card's position to the aim, not from the finger, so the card lands
    // right wherever it is gripped. A card at 100, 300 aimed at 250, 200 moves the finger by 150,
    // -100.
    const Vec2 way = table().convertToWorldSpace(aim(table().tableTop(), move)) -
                     table().convertToWorldSpace(card(name).position());
    touchDown(from);
    constexpr int moves = 6;
    for (int done = 1; done <= moves; ++done)
        touchMove(from + way * (static_cast<float>(done) / moves));
    // Swinging cards need a moment to catch up with the finger.
    step(12);
    return from + way;
}

void TestGame::drag(std::string_view name, std::string_view target) {
    touchUp(hold(name, target));
    settle();
}

void TestGame::tap(std::string_view name) {
    tap(grip(name));
    settle();
}

void TestGame::play(const std::vector<WrittenMove>& moves) {
    for (const auto& [name, target] : moves) {
        // An accepted move raises the undo count by exactly one; a card that falls back leaves it
        // unchanged.
        const int before = table().getUndoState();
        drag(name, target);
        ASSERT_EQ(table().getUndoState(), before + 1) << name << " did not go to " << target;
        if (!anyBlocked(board()))
            return;
    }
}

void TestGame::win() {
    drag(toText(finish(board()).order.at(0)), home);
    // Waits for the win itself, not for the panel that follows it.
    EXPECT_TRUE(waitUntil([&] { return table().getGewonnen(); }));
}

void TestGame::resumeAt(const Position& position) {
    // Stored after the new launch but before its scene is built, so the new table resumes this
    // position instead of the game just left.
    killAndRestart([&] { storePosition(position); });
    settle();
}

} // namespace tablebright::test
