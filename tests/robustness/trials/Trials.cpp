/*
 * Runs whole games from a seed: random play, a tour of the screens on spoiled stored data, and a
 * tour on damaged resources. Each trial creates its Trail first, then the dice, then the game, so
 * the game is destroyed before the dice it may draw from and the Trail reports last. Since one
 * Dice object makes the random choices of the setup and the play, an extra or moved draw changes
 * what a seed replays.
 */
#include "robustness/trials/Trials.h"

#include "harness/Paths.h"
#include "robustness/trials/Damage.h"
#include "robustness/trials/Garbage.h"
#include "robustness/trials/Invariants.h"
#include "robustness/trials/Tour.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

void play(TestGame& game, Dice& dice, Trail& trail, Tally& tally, int steps) {
    RandomPlayer player(game, dice, trail, tally);
    for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step)
        player.step();
    if (testing::Test::HasFailure() && trail.traced())
        game.screenshot(projectPath("build/failure.png"));
}

/// An install that has seen some games, so that ads, milestones and other options come into play.
void storeVeteran(Dice& dice) {
    store().set(keys::playedGames, dice.pick({1, 2, 6, 300}));
    store().set(keys::AllWins, dice.pick({0, 7, 31}));
    store().set(keys::totalTime, 1000);
    for (const auto option : {keys::SettingAutoComplete, keys::SettingAutoCompletePopup, keys::SettingLeft,
                              keys::SettingAnimation, keys::SettingParallax, keys::SettingShowMoves,
                              keys::SettingNoWonAnimation, keys::SettingQuickUndo})
        store().set(option, dice.oneIn(2));
}

} // namespace

// Device and edition come from the seed itself, not the dice: seed 6 takes device 6 % 4 = 2 and
// edition 6 / 4 % 4 = 1. The braces evaluate their values from top to bottom, which keeps the
// order of the draws fixed.
AppSetup setupFor(unsigned seed, Dice& dice) {
    return {
        .device = devices::all[seed % 4],
        .landscape = dice.oneIn(2),
        .edition = editionOf(seed),
        .language = dice.pick({"en", "en", "de", "ar", "zh", "xx"}),
        .time = {.year = dice.between(2021, 2035), .month = dice.between(1, 12), .day = dice.between(1, 31)},
        .timeZone = dice.pick({"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "PST8PDT,M3.2.0,M11.1.0"}),
        .seed = seed};
}

void playAtRandom(unsigned seed, int steps, Tally& tally) {
    Trail trail("play", seed);
    Dice dice(seed);
    AppSetup setup = setupFor(seed, dice);
    setup.skipSplash = false;
    setup.activityPresent = !dice.oneIn(20);
    setup.consented = dice.oneIn(2);
    if (setup.consented)
        setup.preset = [&dice] { storeVeteran(dice); };
    TestGame game(setup);
    play(game, dice, trail, tally, steps);
}

void playOnGarbage(unsigned seed, Tally& tally) {
    Trail trail("garbage", seed);
    Dice dice(seed);
    TestGame game(setupFor(seed, dice));
    const Garbage garbage(dice);
    // Used twice, so the random play at the end starts from fresh garbage, not from what the tour
    // left behind.
    const auto spoilAndRestart = [&] {
        garbage.fillStore();
        game.killAndRestartAfter([&] { garbage.fillFile(game.dataDirectory()); });
    };
    spoilAndRestart();
    tally["unreadable rows"] += garbage.unreadableRowsHeld();
    tourEveryScreen(game, trail, tally, [&] {
        expectSoundPosition();
        expectFinitePicture(game);
        EXPECT_EQ(missingResources(), std::set<std::string>{});
    });
    // Stops before the next beginStep, which would replace the place of the failure with "launch"
    // in the report.
    if (testing::Test::HasFailure())
        return;
    trail.beginStep("launch");
    spoilAndRestart();
    play(game, dice, trail, tally, 40);
}

void playOnDamagedResources(unsigned seed, Tally& tally) {
    Trail trail("damage", seed);
    Dice dice(seed);
    // Declared before the game, so the directory outlives the game that reads from it.
    const TemporaryDirectory resources;
    tally["damaged files"] += copyResourcesWithDamage(resources, dice);
    AppSetup setup = setupFor(seed, dice);
    setup.damagedResources = resources.path();
    TestGame game(setup);
    tourEveryScreen(game, trail, tally, [&] {
        expectSoundPosition();
        game.render(0.25f);
    });
}

} // namespace tablebright::test
