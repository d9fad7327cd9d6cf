// A short run of each trial; `scripts/soak` makes the long ones.
#include "robustness/trials/Trials.h"

#include <gmock/gmock.h>

namespace tablebright::test {
namespace {

Screens unseenScreens(const Tally& tally) {
    Screens screens = allScreens();
    std::erase_if(screens, [&](const std::string& screen) { return tally.contains(screen); });
    return screens;
}

/// The parameter is the first of four seeds, which share an edition and cover the classes of device.
class Trial : public testing::TestWithParam<unsigned> {
protected:
    void onEachDevice(const std::function<void(unsigned seed)>& trial) {
        for (unsigned seed = GetParam(); seed < GetParam() + 4 && !HasFailure(); ++seed)
            trial(seed);
    }

    void TearDown() override { std::cout << "Reached " << testing::PrintToString(tally) << '\n'; }

    Tally tally;
};

TEST_P(Trial, RandomPlayKeepsTheGameSoundAndPlayable) {
    // Every change to the game sends the player down other paths, and only a long run meets the rarest
    // screens.
    const auto wentFarEnough = [this] { return tally["wins"] > 0 && unseenScreens(tally).size() <= 3; };
    for (unsigned round = 0; round < 5 && !wentFarEnough(); ++round)
        onEachDevice([&](unsigned seed) { playAtRandom(seed + 16 * round, 250, tally); });
    EXPECT_TRUE(wentFarEnough());
    if (editionOf(GetParam()) == Edition::Klondike) {
        EXPECT_GT(tally["solutions"], 0) << "Only this edition has winnable deals.";
    }
}

TEST_P(Trial, EveryScreenBearsGarbageInTheStore) {
    onEachDevice([this](unsigned seed) { playOnGarbage(seed, tally); });
    EXPECT_THAT(unseenScreens(tally), testing::IsSubsetOf({"splash"}));
}

TEST_P(Trial, EveryScreenBearsDamagedResources) {
    playOnDamagedResources(GetParam() + GetParam() / 4, tally);
    EXPECT_THAT(unseenScreens(tally), testing::IsSubsetOf({"splash"}));
}

INSTANTIATE_TEST_SUITE_P(Editions, Trial, testing::Values(0U, 4U, 8U, 12U));

TEST(Trials, TheSeedsOfFaultsFoundByLongRunsPlayTheirThousandSteps) {
    // 105589: Solution tapped while a run was still flying card by card.
    for (const unsigned seed : {105589U}) {
        Tally tally;
        playAtRandom(seed, 1000, tally);
        EXPECT_EQ(tally["steps"], 1000) << "seed " << seed;
    }
}

} // namespace
} // namespace tablebright::test
