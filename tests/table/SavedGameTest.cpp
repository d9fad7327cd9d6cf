/*
 * Checks that a game survives being killed and restarted, and that unusable saved data leads to a
 * new deal. Each test plays some moves, restarts the game, often changing stored values in
 * between, and compares the board and counters with those from before. The history is one byte
 * array of snapshots, with UndoCounter naming the current one. Values of a type the store would
 * not write go straight into the database file while the game is down.
 */
#include "harness/TestGame.h"

#include "deals/FixedDeals.h"
#include "screen/MenuController.h"
#include "screen/hud/TopLabels.h"
#include "table/GameScreen.h"
#include "table/rules/Rules.h"
#include "ui/NumberText.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tablebright::test {
namespace {

// A record takes 48 bytes and a snapshot 52 of them, 2496 in all. Fields are signed 16-bit numbers
// with the low byte first: the cast turns F6 FF, or 65526, into -10. Records count from 0, so the
// card with id 52 is record 51.
int storedField(int snapshot, int record, int offset) {
    const auto* field = &store().get(keys::KartenArray).at(2496 * snapshot + 48 * record + offset);
    return static_cast<std::int16_t>(std::to_integer<int>(field[0]) | std::to_integer<int>(field[1]) << 8);
}

void pastTheFirstGame() {
    store().set(keys::FirstGameCheck, "Magic");
}

TEST(SavedGame, AMoveIsStoredInTheFixedFormat) {
    TestGame game;
    game.drag("AH", home);
    // That is room for 350 snapshots of 2496 bytes; the array has its full size after a single
    // move.
    EXPECT_EQ(store().get(keys::KartenArray).size(), 873'600u);
    EXPECT_EQ(store().get(keys::UndoCounter), 1);
    // Rank, suit, selection index, face down, black, pile, row, reserved, id, moved, reserved, points change
    const int aceOfHearts[] = {1, 3, 99, 0, 0, 9, 1, 0, 52, 1, 0, -10};
    // The twelve fields fill the second half of the record, offsets 24 to 46. Snapshot 1 is the
    // table after the move, snapshot 0 the one before it.
    for (int offset = 24; const int expected : aceOfHearts) {
        EXPECT_EQ(storedField(1, 51, offset), expected) << "at offset " << offset;
        offset += 2;
    }
    // Offset 42 is the moved mark, which is set for the ace alone. The points change at 46 also
    // stands in the record of a card that did not move.
    EXPECT_EQ(storedField(1, 0, 42), 0);
    EXPECT_EQ(storedField(1, 0, 46), -10);
}

TEST(SavedGame, EveryMoveOfAGameCanBeResumed) {
    TestGame game;
    for (const WrittenMove& move : winningLine("first")) {
        game.play({move});
        const Board left = game.board();
        // Called once before and once after the restart, so it has to fetch the screen and the
        // table anew rather than keep references to them.
        const auto counters = [&] {
            return std::tuple(gameScreen().points, gameScreen().moves, game.table().getUndoState());
        };
        const auto countersLeft = counters();
        // Every other position is resumed in the other orientation.
        if (std::get<1>(countersLeft) % 2 == 0)
            game.turnDevice();
        game.killAndRestart();
        game.settle();
        ASSERT_EQ(game.board(), left) << "after " << move.card << " to " << move.target;
        ASSERT_EQ(counters(), countersLeft) << "after " << move.card << " to " << move.target;
        // Comes after the comparisons, so the position that ends the loop has been checked too.
        if (gameScreen().autoPopup || !anyBlocked(game.board()))
            break;
    }
}

TEST(SavedGame, OnlyAScoringMoveCostsPointsToUndoEvenAfterARestart) {
    TestGame game;
    game.play({{"AH", "home"}, {"2H", "home"}, {"4H", "cell"}});
    game.killAndRestart();
    // Takes back the move to the cell, which scored nothing, so the 20 points for two cards sent
    // home stay.
    game.table().pushUndoFunc();
    EXPECT_EQ(gameScreen().points, 20);
    // Takes back the 2H: its 10 points go and 5 more are charged, 20 - 10 - 5 = 5. Undoing counts
    // as a move, so three moves and two undos make 5.
    game.table().pushUndoFunc();
    EXPECT_EQ(gameScreen().points, 5);
    EXPECT_EQ(gameScreen().moves, 5);

    const Board undone = game.board();
    game.killAndRestart();
    EXPECT_EQ(game.board(), undone);
}

TEST(SavedGame, KeepsItsOwnCellsAndHandWhateverTheSettingsSayNow) {
    TestGame game({.preset = [] {
        pastTheFirstGame();
        store().set(keys::SettingSuits, 2);
        store().set(keys::SettingLeft, true);
    }});
    const Board dealt = game.board();
    // Both settings now contradict the saved game, so a replay that read them would show four
    // cells and the other hand.
    game.restart([] {
        store().set(keys::SettingSuits, 4);
        store().set(keys::SettingLeft, false);
    });
    game.table().replayGame();
    EXPECT_EQ(game.board(), dealt);
    EXPECT_EQ(game.board().freeCellCount(), 2);
    // For the left hand the free cells lie to the left of the foundations.
    EXPECT_LT(game.findNamed("FreeCardStack1")->x(), game.findNamed("TypeCardStack1")->x());
}

TEST(SavedGame, AnyCellCountButOneOrTwoReadsAsFour) {
    for (const int stored : {3, 0, -7, 1'000'000}) {
        TestGame game({.preset = [&] { store().set(keys::SettingSuits, stored); }});
        EXPECT_EQ(game.board().freeCellCount(), 4) << stored;
        // SettingSuits governs the new deal, TmpSettingSuits the saved game. The card in the cell
        // shows after the restart that the game was resumed and not dealt anew.
        game.drag("7D", cell);
        game.killAndRestart([&] { store().set(keys::TmpSettingSuits, stored); });
        EXPECT_EQ(game.card("7D").pile, freeCell(1)) << stored;
    }
}

TEST(SavedGame, AReplayOfAWonChallengeIsResumedWithItsFourCells) {
    TestGame game(oneMoveFromTheWin(), {.preset = [] {
                      store().set(keys::TmpSettingSuits, 1);
                      store().set(keys::dailyChallengeRunde, 3);
                  }});
    // The stored count starts at 1. Had the replay left it there, the restart would bring back a
    // table with one cell.
    game.win();
    game.tap(visibleSize().center());
    game.table().replayGame();
    game.killAndRestart();
    EXPECT_EQ(game.board().freeCellCount(), 4);
}

TEST(SavedGame, ADamagedOneGivesANewDealWithFreshCounters) {
    TestGame game;
    game.drag("AH", home);
    // Gives the clock time to leave zero, so that the check for a fresh count of seconds means
    // something.
    game.wait(3);
    game.restart([] {
        // One move was made, so the counter points past the snapshots that were written. The count
        // of wins does not belong to the saved game and has to outlast it.
        store().set(keys::UndoCounter, 7);
        store().set(keys::AllWins, 12);
    });
    game.settle();
    EXPECT_EQ(game.table().getUndoState(), 0);
    EXPECT_EQ(game.board().emptyFoundations().size(), 4u);
    for (const int counter : {gameScreen().moves, gameScreen().points, gameScreen().gameSeconds,
                              store().get(keys::lastMoves), store().get(keys::lastPoints)})
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(store().get(keys::AllWins), 12);
}

TEST(SavedGame, OneOfTheWrongTypeOnTheDiskGivesANewDealWithFreshCounters) {
    const std::pair<const char*, const char*> damage[] = {
        {"KartenArray", "'text'"},      {"KartenArray", "7"},      {"KartenArray", "NULL"},
        {"UndoCounter", "'2'"},         {"UndoCounter", "2.0"},    {"UndoCounter", "4294967298"},
        {"UndoCounter", "x'02000000'"}, {"wonGameCounted", "'1'"}, {"wonGameCounted", "x'01'"}};
    // Several literals spell the right value in the wrong form. Two moves make the counter 2, and
    // 4294967298 is 2^32 + 2, which would pass as 2 if cut to 32 bits.
    for (const auto& [key, literal] : damage) {
        SCOPED_TRACE(std::string(key) + " stored as " + literal);
        TestGame game;
        game.play({{"AH", "home"}, {"2H", "home"}});
        game.wait(3);
        game.killAndRestartAfter([&] { writeToStoreFile(game.dataDirectory(), key, literal); });
        game.settle();
        EXPECT_EQ(game.table().getUndoState(), 0);
        EXPECT_EQ(game.board().emptyFoundations().size(), 4u);
        for (const int counter :
             {gameScreen().moves, gameScreen().points, gameScreen().gameSeconds, store().get(keys::lastMoves),
              store().get(keys::lastPoints), store().get(keys::lastTime)})
            EXPECT_EQ(counter, 0);
        // The labels are compared as well, since they could still show the old numbers after the
        // counters were reset.
        const TopLabels& labels = game.screen().topLabels;
        EXPECT_EQ(labels.movesValueLabel.text(), "0");
        EXPECT_EQ(labels.pointsValueLabel.text(), "0");
        EXPECT_EQ(labels.timeLabel.text(), ui::clockText(0));
    }
}

TEST(SavedGame, AWonGamesMarkerOfAnyValueButZeroOrOneGivesANewDealThatKeepsTheOneWin) {
    // Of another type, of no type the store holds, and numbers that are neither true nor false.
    for (const char* literal : {"'1'", "x'01'", "1.0", "NULL", "2", "-1", "4294967297"}) {
        SCOPED_TRACE(std::string("the marker stored as ") + literal);
        TestGame game(oneMoveFromTheWin());
        game.win();
        game.wait(3);
        // With no saved table a new deal would follow whatever the marker said, and the test would
        // prove nothing.
        ASSERT_FALSE(store().get(keys::KartenArray).empty()) << "killed during the celebration";
        game.killAndRestartAfter([&] { writeToStoreFile(game.dataDirectory(), "wonGameCounted", literal); });
        game.settle();
        EXPECT_EQ(game.table().getUndoState(), 0);
        EXPECT_EQ(game.board().emptyFoundations().size(), 4u);
        EXPECT_FALSE(game.table().getEndAnimation());
        for (const int counter : {gameScreen().moves, gameScreen().points, gameScreen().gameSeconds})
            EXPECT_EQ(counter, 0);
        // A 0 here would mean that the win was lost, a 2 that it was counted again on the restart.
        for (const Key<int> key :
             {keys::AllWins, keys::FourCardWins, keys::Siegesserie, keys::longestSiegesserie})
            EXPECT_EQ(store().get(key), 1) << key.name;
    }
}

TEST(Replay, DealsTheFirstLayoutAfterTheHistoryHasDroppedItAndIsStored) {
    TestGame game;
    game.drag("AH", home);
    game.drag("7D", cell);
    // Each tap has to move the 7D and count as a move, or this loop would not end.
    while (gameScreen().moves < 352)
        game.tap("7D");
    // The history holds 350 snapshots, numbered 0 to 349. The deal and 352 moves make 353 tables,
    // so the oldest three are gone, the deal among them, and the replay cannot take it from there.
    EXPECT_EQ(game.table().getUndoState(), 349);
    game.killAndRestart();
    game.table().replayGame();
    EXPECT_EQ(game.board(), Board::dealt(firstGameDeal()));
    game.killAndRestart();
    EXPECT_EQ(game.board(), Board::dealt(firstGameDeal()));
}

TEST(SavedGame, ANewDealReachesTheDiskTogetherWithTheCountOfPlayedGames) {
    TestGame game;
    const auto dealAndCountOnDisk = [&] {
        // Opens the file afresh on each call, so it sees what has been written there and not what
        // the running game holds in memory.
        const SettingsStore disk(game.dataDirectory() + "/settings.db");
        return std::pair(disk.get(keys::dealOrder), disk.get(keys::playedGames));
    };
    game.drag("AH", home);
    const auto before = dealAndCountOnDisk();
    gameScreen().pushNewGameWithoutChallenge();
    // Neither value may reach the file ahead of the other; both appear with the next step.
    EXPECT_EQ(dealAndCountOnDisk(), before);
    game.step();
    EXPECT_EQ(dealAndCountOnDisk(), std::pair(store().get(keys::dealOrder), 1));
}

} // namespace
} // namespace tablebright::test
