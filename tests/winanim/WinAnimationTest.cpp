#include "engine/graphics/DrawList.h"
#include "harness/Celebrations.h"
#include "harness/ScreenGame.h"
#include "screen/MenuController.h"
#include "screen/hud/TopLabels.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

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

/// What a card drawn in a figure may reach past.
enum class Reach { Left, Right, Bottom, Top, UnderTheTopBar, IntoTheSkipHint };

struct Limit {
    const char* name;
    /// How far every figure may reach past it, in points.
    float allowed;
};

/// A point of slack at the edges for the clear margin around each picture; none on the hint's words.
const std::map<Reach, Limit> limits{
    {Reach::Left, {"past the left edge", 1}},          {Reach::Right, {"past the right edge", 1}},
    {Reach::Bottom, {"below the screen", 1}},          {Reach::Top, {"above the screen", 1}},
    {Reach::UnderTheTopBar, {"under the top bar", 1}}, {Reach::IntoTheSkipHint, {"into the skip hint", 0}}};

/// Some cards of a figure by their places in the shuffled list, until some moment.
struct Roles {
    int first = 0;
    int last = 51;
    float seconds = INFINITY;

    bool contain(int role, float now) const { return role >= first && role <= last && now < seconds; }
};

/// How far some cards of a figure reach past a limit on each device of `devices::all`, in points; `none`
/// where they keep within it. Each is the reach measured, plus a point, rounded up, so that a figure that
/// goes further fails.
struct Overreach {
    CelebrationType type;
    Roles roles;
    Reach reach;
    std::array<float, std::size(devices::all)> portrait;
    std::array<float, std::size(devices::all)> landscape;
};

constexpr float none = -INFINITY;

constexpr Roles wholeFigure{};
constexpr Roles flyingIn{.seconds = 0.55f};
constexpr Roles mouthFlyingIn{.first = 28, .last = 38, .seconds = 0.33f};
constexpr Roles smoke{.first = 31, .last = 42};

std::span<const Overreach> overreaches() {
    using enum CelebrationType;
    using enum Reach;
    static const Overreach rows[] = {
        // clang-format off
        //                                           portrait                      landscape
        //                                           phone long  tablet large      phone long  tablet large
        // Flying in at their size on the table, the mouth swings about a point two card heights away and the
        // star's cards from the first column turn by up to 65 degrees.
        {Face,    mouthFlyingIn, Left,            {88,   88,   105,  105},      {60,   29,   72,   77}},
        {Face,    mouthFlyingIn, Bottom,          {none, none, none, none},     {51,   70,   none, 16}},
        {Star,    flyingIn,      Left,            {7,    7,    6,    6},        {none, none, none, none}},
        // On a phone in landscape the figures that reach highest stand a few points under the bar.
        {Star,    wholeFigure,   UnderTheTopBar,  {none, none, none, none},     {11,   none, none, none}},
        {Bell,    wholeFigure,   UnderTheTopBar,  {none, none, none, none},     {8,    none, none, none}},
        {Blossom, wholeFigure,   UnderTheTopBar,  {none, none, none, none},     {10,   none, none, none}},
        // The notes dance by six units up and down, and overshoot with the elastic ease.
        {Notes,   wholeFigure,   UnderTheTopBar,  {none, none, none, none},     {53,   16,   38,   38}},
        {Notes,   wholeFigure,   Top,             {none, none, none, none},     {32,   none, 21,   21}},
        {Notes,   wholeFigure,   Bottom,          {none, none, none, none},     {36,   33,   28,   28}},
        {Notes,   wholeFigure,   IntoTheSkipHint, {none, none, 20,   14},       {none, none, 20,   none}},
        // The smoke drifts off to 60 points past the right edge, counted on the table, which may be smaller.
        {House,   smoke,         Right,           {83,   83,   92,   92},       {83,   43,   92,   92}},
        {House,   smoke,         Top,             {none, none, none, none},     {76,   36,   52,   52}},
        {House,   smoke,         UnderTheTopBar,  {none, none, none, none},     {97,   56,   69,   69}},
        // clang-format on
    };
    return rows;
}

/// Whether the card, however it is turned, and the upright rectangle share a point.
bool overlaps(const Card& card, const Rect& area) {
    if (!card.worldBoundingBox().intersects(area))
        return false;
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vec2 corner : {area.origin, Vec2{area.maxX(), area.minY()}, Vec2{area.minX(), area.maxY()},
                              Vec2{area.maxX(), area.maxY()}}) {
        const Vec2 inCard = card.convertToNodeSpace(corner);
        low = {std::min(low.x, inCard.x), std::min(low.y, inCard.y)};
        high = {std::max(high.x, inCard.x), std::max(high.y, inCard.y)};
    }
    return Rect{{}, card.contentSize()}.intersects({low, {high.x - low.x, high.y - low.y}});
}

/// How far down into the words from their top the card reaches, to a hundredth of a point; below zero when
/// it keeps clear of them.
float depthInto(const Card& card, const Rect& words) {
    if (!overlaps(card, words))
        return -1;
    float reached = 0, clear = words.size.height;
    while (clear - reached > 0.01f) {
        const float cut = (reached + clear) / 2;
        (overlaps(card, {words.origin, {words.size.width, words.size.height - cut}}) ? reached : clear) = cut;
    }
    return reached;
}

/// The lower edge of the dark band behind the score, the time and the moves.
float topBarBottom() {
    for (Node* child : TestApp::screen().topLabels.pointsLabel.children())
        if (dynamic_cast<ColorLayer*>(child))
            return child->worldBoundingBox().minY();
    ADD_FAILURE() << "no top bar";
    return 0;
}

/// Where the words of the skip hint are while it shows.
std::optional<Rect> skipHintWords() {
    for (Node* child : WinAnimation::sharedInstance()->children())
        if (const auto* hint = dynamic_cast<Label*>(child); hint && hint->isVisible() && hint->opacity() > 0)
            return hint->toWorld().apply(hint->inkBounds());
    return std::nullopt;
}

/// How far the card reaches past each limit in this frame, in points; below zero where it keeps clear.
std::array<std::pair<Reach, float>, 6> reachOf(const Card& card, float topBar,
                                               const std::optional<Rect>& hint) {
    const Rect box = card.worldBoundingBox();
    const auto [width, height] = visibleSize();
    return {{{Reach::Left, -box.minX()},
             {Reach::Right, box.maxX() - width},
             {Reach::Bottom, -box.minY()},
             {Reach::Top, box.maxY() - height},
             {Reach::UnderTheTopBar, box.maxY() - topBar},
             {Reach::IntoTheSkipHint, hint ? depthInto(card, *hint) : -1}}};
}

/// The row that lets these cards of the figure reach further on this device, if any.
const Overreach* overreachOf(CelebrationType type, Reach reach, int role, float seconds) {
    const auto rows = overreaches();
    const auto row = std::ranges::find_if(rows, [&](const Overreach& row) {
        return row.type == type && row.reach == reach && row.roles.contain(role, seconds);
    });
    return row == rows.end() ? nullptr : &*row;
}

TEST(WinAnimation, EveryFigureDrawnWithTheCardsStaysOnTheScreenClearOfTheBarAndTheHintForItsWholeTime) {
    using enum CelebrationType;
    constexpr int frames = 8 * 60;
    for (int device = 0; device < std::ssize(devices::all); ++device) {
        for (const bool landscape : {false, true}) {
            for (const CelebrationType type : {Crown, Star, Face, House, Bell, Notes, Blossom}) {
                SCOPED_TRACE(format("%d on a %s in %s", static_cast<int>(type), devices::all[device].name,
                                    landscape ? "landscape" : "portrait"));
                Celebrating game(type, {.device = devices::all[device], .landscape = landscape});
                const Cards cards = WinAnimation::sharedInstance()->cards();
                const float topBar = topBarBottom();
                const auto allowedBy = [&](const Overreach* row) {
                    return row ? (landscape ? row->landscape : row->portrait)[device] : none;
                };
                std::map<const Overreach*, float> furthest;
                std::string firstFault;
                for (int frame = 1; frame <= frames && firstFault.empty(); ++frame) {
                    game.step();
                    const float seconds = static_cast<float>(frame) / 60;
                    const std::optional<Rect> hint = skipHintWords();
                    for (int role = 0; role < std::ssize(cards) && firstFault.empty(); ++role) {
                        const Card& card = *cards[role];
                        if (!card.isVisible() || card.opacity() == 0)
                            continue;
                        for (const auto& [reach, points] : reachOf(card, topBar, hint)) {
                            const Limit& limit = limits.at(reach);
                            if (points <= limit.allowed)
                                continue;
                            const Overreach* row = overreachOf(type, reach, role, seconds);
                            const float allowed = std::max(limit.allowed, allowedBy(row));
                            if (row)
                                furthest[row] = std::max(furthest[row], points);
                            if (points > allowed && firstFault.empty())
                                firstFault = format("card %d reaches %.2f points %s at %.2f s, %.0f allowed",
                                                    role, points, limit.name, seconds, allowed);
                        }
                    }
                }
                EXPECT_EQ(firstFault, "");
                // A bound that the figure no longer comes near would let it go further unnoticed.
                for (const Overreach& row : overreaches()) {
                    if (!firstFault.empty() || row.type != type || allowedBy(&row) == none)
                        continue;
                    EXPECT_GT(furthest[&row], allowedBy(&row) - 2)
                        << limits.at(row.reach).name << ": measure again";
                }
            }
        }
    }
}

TEST(WinAnimation, TheFlyingCardsShowTheirBacksAtTheSizeOfTheirFaces) {
    Celebrating game(CelebrationType::FlipAndFly);
    const Card& first = *game.table().cards().front();
    const Size face = first.contentSize();
    const auto backs = first.back().frame().texture;
    int backsSeen = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        game.step();
        for (const Card* card : game.table().cards()) {
            ASSERT_EQ(card->contentSize(), face) << "at frame " << frame;
            backsSeen += card->frame().texture == backs ? 1 : 0;
        }
    }
    EXPECT_GT(backsSeen, 0);
}

TEST(WinAnimation, TheFiguresShrinkTheCardsToTheSizesTheyAreLaidOutFor) {
    using enum CelebrationType;
    // The path's cards on a phone and on a tablet, in points across.
    const std::map<CelebrationType, std::pair<float, float>> widths{
        {Crown, {32, 36}}, {Star, {32, 36}},  {Face, {32, 40}},   {House, {32, 40}},
        {Bell, {28, 36}},  {Notes, {32, 40}}, {Blossom, {32, 40}}};
    for (const TestDevice& device : {devices::phone, devices::tablet}) {
        for (const auto& [type, width] : widths) {
            SCOPED_TRACE(format("%d on a %s", static_cast<int>(type), device.name));
            Celebrating game(type, {.device = device});
            game.wait(1);
            const Card& first = *WinAnimation::sharedInstance()->cards().front();
            EXPECT_NEAR(first.contentSize().width * first.scale(),
                        std::string_view(device.name) == devices::phone.name ? width.first : width.second,
                        0.01f);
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
