#include "engine/graphics/DrawList.h"
#include "harness/Celebrations.h"
#include "harness/ScreenGame.h"
#include "screen/MenuController.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tablebright::test {
namespace {

bool wonFlowStarted() {
    return TestApp::screen().winBurst || TestApp::screen().wonPanel;
}

/// The layer that a celebration runs on draws nothing but trails once its hint is gone.
int trailCount() {
    int trails = 0;
    WinAnimation::sharedInstance()->forEachInDrawingOrder(
        [&](Node& node) { trails += dynamic_cast<Sprite*>(&node) ? 1 : 0; });
    return trails;
}

float secondsToTheWonPanel(CelebrationType type) {
    const std::map<int, float> lengths{{1, 6.85f},  {2, 10.35f}, {3, 15.9f}, {4, 5.445f},
                                       {5, 6.315f}, {6, 15.9f},  {7, 9},     {8, 9},
                                       {9, 9},      {10, 9},     {11, 10},   {12, 7.5f}};
    const auto listed = lengths.find(static_cast<int>(type));
    return listed == lengths.end() ? 8 : listed->second;
}

/// The first frame, the middle of the dance, the burst, and the cards' fade behind the won panel.
std::vector<float> momentsOf(CelebrationType type) {
    const float wonPanel = secondsToTheWonPanel(type);
    return {0, wonPanel / 2, wonPanel + 0.5f, wonPanel + 2.3f};
}

void expectFreshDeal(TestGame& game) {
    game.settle();
    game.wait(15);
    EXPECT_FALSE(WinAnimation::sharedInstance());
    EXPECT_FALSE(wonFlowStarted());
    for (const Card* card : game.table().cards()) {
        ASSERT_EQ(card->position(), game.table().tableTop().home(*card));
        ASSERT_EQ(card->opacity(), 255);
        ASSERT_TRUE(card->isRunning());
    }
    EXPECT_EQ(game.table().tableTop().placeholders().front()->opacity(), 255);
}

TEST(WinAnimation, TheFirstWinIsTheCascadeAndLaterOnesNeverRepeat) {
    TestGame game(oneMoveFromTheWin(), {.preset = [] { store().set(keys::lastAnimation, 3); }});
    game.win();
    EXPECT_EQ(store().get(keys::lastAnimation), 3);
    EXPECT_EQ(store().get(keys::FirstAnimationCheck), "Magic");

    std::map<int, int> drawn;
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn[static_cast<int>(drawCelebrationType(7))];
    EXPECT_EQ(drawn.size(), 18);
    EXPECT_FALSE(drawn.contains(7) || drawn.contains(16));
    EXPECT_NEAR(drawn[3], 2 * 4000 / 19, 60);

    drawn.clear();
    for (int draw = 0; draw < 1000; ++draw)
        ++drawn[static_cast<int>(drawCelebrationType(3))];
    EXPECT_EQ(drawn.size(), 18);
    EXPECT_FALSE(drawn.contains(3) || drawn.contains(16))
        << "the lot of 16 plays the cascade, so it is drawn again";
}

TEST(WinAnimation, SwitchedOffItLeavesTheCardsAndGoesStraightOn) {
    TestGame game(oneMoveFromTheWin(), {.preset = [] { store().set(keys::SettingNoWonAnimation, true); }});
    game.win();
    const Vec2 home = game.card("KD").position();
    EXPECT_TRUE(game.waitUntil(wonFlowStarted, 0.8f));
    game.wait(3);
    EXPECT_EQ(game.card("KD").position(), home);
    EXPECT_EQ(game.card("KD").opacity(), 0);
}

TEST(WinAnimation, AGameClosedMeanwhileResumesOneMoveBeforeItsWin) {
    TestGame game({.preset = [] { store().set(keys::SettingAutoComplete, true); }});
    game.play(winningLine("first"));
    const int moves = game.table().getUndoState();
    ASSERT_TRUE(game.waitUntil([&] { return game.table().getGewonnen(); }));
    game.step();
    game.killAndRestart();
    EXPECT_EQ(game.table().getUndoState(), moves - 1);
    EXPECT_TRUE(anyBlocked(game.board()));
}

TEST(WinAnimation, TheCascadeBatchesItsTrailsAndStopsMakingThemWhenTheCardsHaveLeft) {
    Celebrating game(CelebrationType::Cascade);
    game.wait(1);
    const std::size_t drawCalls = game.engine().draw().batches.size();
    game.wait(9);
    EXPECT_GT(trailCount(), 100);
    EXPECT_LE(game.engine().draw().batches.size(), drawCalls + 3);
    game.wait(12);
    EXPECT_EQ(trailCount(), 0);
}

TEST(WinAnimation, AnEditionThatKeepsItsWonTableReplaysItFromThePlayMenuAndCelebratesAgain) {
    ScreenGame game({.edition = Edition::Klondike, .preset = [] {
                         store().set(keys::SettingSuits, 4);
                         store().set(keys::SettingAutoComplete, true);
                     }});
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win);
        game.play(winningLine("first"));
        ASSERT_TRUE(game.waitUntil([&] { return game.table().getGewonnen(); }));
        game.tap(visibleSize().center());
        ASSERT_TRUE(game.waitUntil([&] { return game.findButton("ButtonBackgroundBlueSmall.webp"); }));
        EXPECT_EQ(game.countSprites("GewonnenPopUpNew.webp"), 1);
        EXPECT_EQ(store().get(keys::AllWins), win);
        game.pressPicture("ButtonBackgroundBlueSmall.webp");
        game.wait(1);
        ASSERT_TRUE(WinAnimation::sharedInstance()) << "the won table is kept, hidden";
        game.chooseFromMenu(ScreenGame::menu().replayButton);
        expectFreshDeal(game);
    }
}

TEST(WinAnimation, EveryFigureDrawnWithTheCardsStaysOnTheScreen) {
    using enum CelebrationType;
    for (const TestDevice& device : devices::all) {
        for (const bool landscape : {false, true}) {
            for (const CelebrationType type : {Crown, Star, Face, House, Bell, Notes, Blossom}) {
                SCOPED_TRACE(
                    format("%d on a %s, landscape %d", static_cast<int>(type), device.name, landscape));
                Celebrating game(type, {.device = device, .landscape = landscape});
                // The figure is drawn, and the smoke has not left the chimney yet.
                game.wait(1.2f);
                const Rect screen{{-1, -1}, {visibleSize().width + 2, visibleSize().height + 2}};
                for (const Card* card : game.table().cards()) {
                    for (const Vec2 corner : {Vec2{}, Vec2{card->width(), 0}, Vec2{0, card->height()},
                                              Vec2{card->width(), card->height()}}) {
                        const Vec2 point = card->convertToWorldSpace(corner);
                        ASSERT_TRUE(card->opacity() == 0 || screen.contains(point))
                            << "a card reaches " << point.x << ", " << point.y << " of "
                            << visibleSize().width << " x " << visibleSize().height;
                    }
                }
            }
        }
    }
}

struct EveryCelebration : testing::TestWithParam<CelebrationType> {};

TEST_P(EveryCelebration, EndsInOneWonFlowAtItsTime) {
    Celebrating game(GetParam());
    game.wait(secondsToTheWonPanel(GetParam()) - 0.1f);
    EXPECT_FALSE(wonFlowStarted());
    EXPECT_TRUE(game.waitUntil(wonFlowStarted, 0.2f));
    game.wait(5);
    EXPECT_EQ(game.countSprites("GewonnenPopUpNew.webp"), 1);
    EXPECT_TRUE(
        std::ranges::all_of(game.table().cards(), [](const Card* card) { return card->opacity() == 0; }));
}

TEST_P(EveryCelebration, ATouchAndATurnAtAnyMomentBringThePanelOnce) {
    for (const bool touch : {true, false}) {
        for (const float moment : momentsOf(GetParam())) {
            SCOPED_TRACE(format("%s at %.2f s", touch ? "touch" : "turn", moment));
            Celebrating game(GetParam());
            game.wait(moment);
            if (touch)
                game.tap(visibleSize().center());
            else
                game.turnDevice();
            EXPECT_TRUE(wonFlowStarted());
            game.turnDevice();
            game.tap(visibleSize().center());
            game.wait(16);
            EXPECT_EQ(game.countSprites("GewonnenPopUpNew.webp"), 1);
            EXPECT_EQ(store().get(keys::AllWins), 1);
        }
    }
}

TEST_P(EveryCelebration, AReplayOrANewDealAtAnyMomentEndsItAndBringsATableBack) {
    for (const auto deal : {&MenuController::pushReplayGame, &MenuController::pushNewGameWithoutChallenge}) {
        for (const float moment : momentsOf(GetParam())) {
            SCOPED_TRACE(format("%s at %.2f s",
                                deal == &MenuController::pushReplayGame ? "replay" : "new deal", moment));
            Celebrating game(GetParam());
            game.wait(moment);
            (TestApp::screen().*deal)();
            expectFreshDeal(game);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WinAnimation, EveryCelebration, testing::ValuesIn(allCelebrations()),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param)); });

} // namespace
} // namespace tablebright::test
