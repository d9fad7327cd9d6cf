/*
 * Leaves a Vegas game by a new deal or by a replay and checks which stored totals and records
 * change. Each case holds the points, the switches and the figures expected afterwards. It is
 * written to the store before the game starts one move from the win, and the figures are read back
 * once the menu button has been pressed.
 */
#include "harness/ScreenGame.h"

namespace tablebright::test {
namespace {

// The defaults are both the figures stored beforehand and the expected ones, so a case names only
// what changes. storedFigures fills the members by position, so their order must match the order
// of its keys.
struct Figures {
    int total = 100;
    int bestTotal = 100;
    int bestOne = 20;
    int bestThree = 20;

    bool operator==(const Figures&) const = default;
};

struct LeftGame {
    const char* name;
    int points;
    Figures after;
    bool cumulative = false;
    bool resetAsked = false;
    int suits = 1;
    bool vegasOn = true;
};

void storeVegasGame(const LeftGame& left) {
    // The Vegas switch is stored under the key that the darkenRow row uses in another edition.
    store().set(keys::SettingDarkenRow, left.vegasOn);
    store().set(keys::SettingDarkenRowChallengeTemp, left.vegasOn);
    // The setting, its temporary copy and the value noted at the start of the game are kept equal,
    // so the outcome cannot depend on which one is read.
    for (const auto key :
         {keys::SettingGesamtVegas, keys::SettingGesamtVegasChallengeTemp, keys::startedWithGesamtVegas})
        store().set(key, left.cumulative);
    store().set(keys::resetVegas, left.resetAsked);
    store().set(keys::SettingSuits, left.suits);
    store().set(keys::wasAVegasGame, true);
    store().set(keys::lastPoints, left.points);

    const Figures before;
    store().set(keys::gesamtVegas, before.total);
    store().set(keys::AllVegas, before.bestTotal);
    store().set(keys::OneVegas, before.bestOne);
    store().set(keys::ThreeVegas, before.bestThree);
}

Figures storedFigures() {
    return {store().get(keys::gesamtVegas), store().get(keys::AllVegas), store().get(keys::OneVegas),
            store().get(keys::ThreeVegas)};
}

TEST(VegasRecords, TakeInTheGameThatIsLeftByANewGameOrAReplay) {
    // In cumulative play the points are the running total itself and are not added to the stored
    // one: 130 over a stored 100 gives 130, not 230, and -30 lowers the total but leaves the best
    // at 100. Without it the total stays at 100 and only a single-game record can change, bestOne
    // with one suit and bestThree with four.
    const LeftGame cases[]{
        {.name = "a record total",
         .points = 130,
         .after = {.total = 130, .bestTotal = 130},
         .cumulative = true},
        {.name = "a total in debt", .points = -30, .after = {.total = -30}, .cumulative = true},
        {.name = "a reset", .points = 50, .after = {.total = 0}, .cumulative = true, .resetAsked = true},
        {.name = "a single game's record", .points = 130, .after = {.bestOne = 130}},
        {.name = "the other slot", .points = 30, .after = {.bestThree = 30}, .suits = 4},
        {.name = "no record", .points = 10, .after = {}},
        {.name = "scoring switched off", .points = 130, .after = {}, .cumulative = true, .vegasOn = false},
    };
    for (const LeftGame& left : cases) {
        for (const bool replay : {false, true}) {
            SCOPED_TRACE(format("%s, replay %d", left.name, replay));
            ScreenGame game(oneMoveFromTheWin(),
                            {.edition = Edition::Klondike, .preset = [&] { storeVegasGame(left); }});
            game.chooseFromMenu(replay ? game.menu().replayButton : game.menu().newGameButton);
            EXPECT_EQ(storedFigures(), left.after);
            // The request for a reset is used up by leaving the game, whichever button was
            // pressed.
            EXPECT_FALSE(store().get(keys::resetVegas));
            EXPECT_EQ(store().get(keys::wasAVegasGame), replay) << "only a replay stays Vegas-scored";
        }
    }
}

} // namespace
} // namespace tablebright::test
