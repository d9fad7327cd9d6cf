// A won game is a played game: counted once, with its win, however it is left.
#include "harness/ScreenGame.h"

#include <gtest/gtest.h>

#include <array>

namespace tablebright::test {
namespace {

constexpr const char* newGameOnThePanel = "ButtonBackgroundGreenSmall.webp";
constexpr const char* menuOnThePanel = "ButtonBackgroundBlueSmall.webp";

// The total and the counters per kind. The first test checks all five, so a game counted under a
// wrong kind shows up as well as one not counted.
constexpr Key<int> playedCounters[] = {keys::playedGames, keys::playedGamesOne, keys::playedGamesTwo,
                                       keys::playedGamesFour, keys::yukonPlayedGames};

/// An edition and a mode, with the counters that its games count under.
struct KindOfGame {
    const char* name;
    Edition edition;
    // Goes into `TmpSettingSuits` in every edition, also where there are no free cells: the 2 for
    // Klondike belongs to the "Two" counters.
    int freeCells;
    Key<int> played;
    Key<int> wins;
    // Added to the preset, and empty for a kind that its edition and number already define.
    StoredNumbers stored{};
};

// The first and third kind both have four free cells. Only the stored mode sends the third to the
// yukon counters.
const KindOfGame kinds[] = {
    {"FreeCell with four free cells", Edition::FreeCell, 4, keys::playedGamesFour, keys::FourCardWins},
    {"FreeCell with one free cell", Edition::FreeCell, 1, keys::playedGamesOne, keys::OneCardWins},
    {"FreeCell Easy",
     Edition::FreeCell,
     4,
     keys::yukonPlayedGames,
     keys::yukonWins,
     {{"GameMode", 2}, {"TmpGameMode", 2}, {"isSpiderette", 1}}},
    {"Klondike", Edition::Klondike, 2, keys::playedGamesTwo, keys::TwoCardWins},
    {"Spider", Edition::Spider, 1, keys::playedGamesOne, keys::OneCardWins},
    {"Pyramid", Edition::Pyramid, 1, keys::playedGamesOne, keys::OneCardWins},
};

/// A game of that kind, one move from its win.
class WonGame : public ScreenGame {
public:
    explicit WonGame(const KindOfGame& kind)
        : ScreenGame(position(kind), withStored(kind.stored, {.edition = kind.edition})) {}

    /// Wins the game and skips its celebration.
    void winAndSkipCelebration() {
        win();
        // `win` returns as soon as the game is won, so this tap falls into the celebration.
        tap(visibleSize().center());
    }

    void reachPanel() {
        winAndSkipCelebration();
        // The panel comes some time after the tap, so its button is awaited rather than expected
        // at once.
        ASSERT_TRUE(waitUntil([&] { return findButton(menuOnThePanel) != nullptr; }));
    }

    /// The panel's Menu button, which puts the won table away.
    void leaveByMenu() {
        reachPanel();
        pressPicture(menuOnThePanel);
        // Gives the panel half a second to go before the menu is used.
        wait(0.5f);
    }

    void takeNewGame() {
        chooseFromMenu(menu().newGameButton);
        settle();
    }

private:
    // Static, because it runs for the base class's constructor, before this object exists.
    static Position position(const KindOfGame& kind) {
        Position position = oneMoveFromTheWin();
        position.freeCellCount = kind.freeCells;
        return position;
    }
};

/// The ways of leaving a won game, each to the next game.
const std::pair<const char*, std::function<void(WonGame&)>> waysOut[] = {
    {"New game on the won panel",
     [](WonGame& game) {
         game.reachPanel();
         game.pressPicture(newGameOnThePanel);
         game.settle();
     }},
    {"closed at the won panel, then New game",
     [](WonGame& game) {
         game.reachPanel();
         // Passes through the background first, unlike the kills below, which leave no such moment
         // for saving.
         game.restart();
         game.takeNewGame();
     }},
    {"killed at the won panel, then New game",
     [](WonGame& game) {
         game.reachPanel();
         game.killAndRestart();
         game.takeNewGame();
     }},
    {"killed as its win is announced, after the hand-over, then New game",
     [](WonGame& game) {
         game.winAndSkipCelebration();
         game.wait(1);
         // Makes sure that the kill falls into the announcement; at another moment this way out
         // would test something else.
         ASSERT_TRUE(TestApp::screen().winBurst);
         game.killAndRestart();
         game.takeNewGame();
     }},
    {"killed during its celebration, won again, then New game on its panel",
     [](WonGame& game) {
         // By way of a free cell, so that the game resumes one move before its win.
         game.drag("KD", cell);
         game.win();
         // Far enough into the celebration to interrupt it, but before the panel has been reached.
         game.wait(2);
         game.killAndRestart();
         game.settle();
         // Only the move to the free cell has come back, so the king is still to be played and the
         // game can be won a second time. It must nevertheless count once.
         ASSERT_EQ(game.table().getUndoState(), 1);
         // Wins the resumed game again on its way to the panel.
         game.reachPanel();
         game.pressPicture(newGameOnThePanel);
         game.settle();
     }},
    {"Menu on the won panel, then New game",
     [](WonGame& game) {
         game.leaveByMenu();
         game.takeNewGame();
     }},
    {"Menu on the won panel, then Replay",
     [](WonGame& game) {
         game.leaveByMenu();
         game.chooseFromMenu(game.menu().replayButton);
         game.settle();
     }},
    {"Menu on the won panel, then the daily challenge",
     [](WonGame& game) {
         game.leaveByMenu();
         // The calendar's first opening deals today's challenge.
         game.chooseFromMenu(game.menu().challengeButton);
         game.settle();
         // Shows that the challenge was really dealt, and not just another ordinary game.
         EXPECT_EQ(store().get(keys::dailyChallengeRunde), rounds::today);
     }},
};

// Four kinds go through all eight ways and the other two through the five without the Menu button,
// 42 games in all. Every way ends in a new, untouched game, so whatever is counted comes from the
// won one.
TEST(PlayedGames, AWonGameIsCountedAsPlayedOnceWithItsWinHoweverItIsLeft) {
    for (const KindOfGame& kind : kinds) {
        for (const auto& [way, leave] : waysOut) {
            // The won panel of the other editions offers only the next game.
            const bool byMenu = std::string_view(way).starts_with("Menu");
            if (byMenu && !isKlondikeOrFreeCell(kind.edition))
                continue;
            SCOPED_TRACE(format("%s, %s", kind.name, way));
            // Built anew in each round, because the expected ones below need counters that start
            // at zero.
            WonGame game(kind);
            leave(game);
            EXPECT_EQ(store().get(keys::AllWins), 1);
            EXPECT_EQ(store().get(kind.wins), 1) << kind.wins.name;
            // For FreeCell with four free cells, `playedGames` and `playedGamesFour` must be 1 and
            // the other three 0.
            for (const Key<int> counter : playedCounters)
                EXPECT_EQ(store().get(counter),
                          counter == keys::playedGames || counter == kind.played ? 1 : 0)
                    << counter.name;
            EXPECT_EQ(game.screen().moves, 0) << "the next game";
        }
    }
}

TEST(PlayedGames, TheWinReachesTheDiskTogetherWithTheCountOfPlayedGames) {
    WonGame game(kinds[0]);
    const auto onDisk = [&] {
        // A second store opened on the same file sees what has been written there, not what the
        // running game holds in memory.
        const SettingsStore disk(game.dataDirectory() + "/settings.db");
        return std::array{disk.get(keys::AllWins), disk.get(keys::playedGames),
                          disk.get(keys::playedGamesFour)};
    };
    // Not `win`, which would run on until the game is won and could miss the frame in which the
    // file changes.
    game.drag("KD", home);
    // Frame by frame until the win is counted.
    for (int frame = 0; frame < 3 * 60 && onDisk()[0] == 0; ++frame) {
        // No frame runs between the loop's condition and this read. While the file lacks the win
        // it must lack the played game too, or a kill in between would leave the two apart.
        EXPECT_EQ(onDisk()[1], 0);
        game.step();
    }
    // All three values must be there in the first frame that shows the win.
    EXPECT_EQ(onDisk(), (std::array{1, 1, 1}));
    game.killAndRestart();
    game.takeNewGame();
    // Neither the resumed launch nor the next deal may count the game again.
    EXPECT_EQ(onDisk(), (std::array{1, 1, 1}));
}

TEST(PlayedGames, LeavingTheStartUpDealAfterARestartAtTheWonPanelStillBreaksTheStreak) {
    WonGame game(kinds[0]);
    game.reachPanel();
    game.killAndRestart();
    game.takeNewGame();
    // The win had brought the streak to 1, which the longest streak keeps. Leaving the deal made
    // after the restart sets the current streak back to 0, yet that untouched deal is not a played
    // game, so the total stays at 1.
    EXPECT_EQ(store().get(keys::Siegesserie), 0);
    EXPECT_EQ(store().get(keys::longestSiegesserie), 1);
    EXPECT_EQ(store().get(keys::AllWins), 1);
    EXPECT_EQ(store().get(keys::playedGames), 1);
}

TEST(PlayedGames, AGameLeftAfterTheWonGameIsCountedOnItsOwn) {
    WonGame game(kinds[0]);
    game.reachPanel();
    game.pressPicture(newGameOnThePanel);
    game.settle();
    const Pile first = column(1);
    // The top card of the first column can go to a cell on any fresh deal, so the test does not
    // depend on the cards.
    game.drag(toText(game.board().at({first, game.board().height(first)})), cell);
    // The move matters: a deal left without one would not be counted, and the totals below would
    // stay at 1.
    ASSERT_EQ(game.screen().moves, 1);
    game.takeNewGame();
    EXPECT_EQ(store().get(keys::playedGames), 2);
    EXPECT_EQ(store().get(keys::playedGamesFour), 2);
}

} // namespace
} // namespace tablebright::test
