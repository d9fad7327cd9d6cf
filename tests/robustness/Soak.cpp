// Runs one trial, for `scripts/soak` or to look into a seed that has failed, and prints what it reached.
#include "robustness/trials/Trials.h"

#include <gtest/gtest.h>

#include <iostream>

int main(int argumentCount, char** arguments) {
    using namespace tablebright::test;
    constexpr int stepsPerSeed = 1000;

    const std::string_view trial = argumentCount == 3 ? arguments[1] : "";
    const auto seed = [&] { return static_cast<unsigned>(std::stoul(arguments[2])); };
    Tally tally;
    if (trial == "play") {
        playAtRandom(seed(), stepsPerSeed, tally);
    } else if (trial == "garbage") {
        playOnGarbage(seed(), tally);
    } else if (trial == "damage") {
        playOnDamagedResources(seed(), tally);
    } else {
        std::cerr << "Usage: [TABLEBRIGHT_TRACE=1] tablebright_soak play|garbage|damage SEED\n";
        return 2;
    }
    for (const auto& [what, count] : tally)
        std::cout << "reached\t" << what << '\t' << count << '\n';
    return testing::Test::HasFailure() ? 1 : 0;
}
