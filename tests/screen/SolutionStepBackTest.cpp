// How the solution of a lost game goes back to where a line starts, step by step.
#include "harness/ScreenGame.h"
#include "robustness/trials/Moves.h"
#include "table/solver/LineSearch.h"

#include <random>

namespace tablebright::test {
namespace {

TEST(SolutionPlayback, GoesBackThroughALostGameAStepEverySixthOfASecond) {
    ScreenGame game({.edition = Edition::Klondike});
    game.chooseFromMenu(game.menu().statisticsButton);
    game.settle();
    ASSERT_TRUE(game.screen().winnableGameActive);
    // Random moves until no line wins, and on for five more: every position after a lost one is lost too.
    // A seed whose moves leave moves to make after the loss; with many others none is left soon.
    std::mt19937 random(6);
    for (int lost = 0; lost < 6;) {
        const auto moves = legalMoves(game.board());
        ASSERT_FALSE(moves.empty());
        const WrittenMove move = moves[random() % moves.size()];
        game.drag(move.card, move.target);
        if (lost > 0 || !findLine(game.board()))
            ++lost;
    }

    // The frame of each step back, up to the first move of the line.
    std::vector<long> steps;
    int position = game.table().getUndoState();
    game.pressPicture("starButton.webp");
    for (int frame = 0; frame < 30 * framesPerSecond && game.table().getUndoState() <= position; ++frame) {
        if (game.table().getUndoState() < position)
            steps.push_back(game.frames());
        position = game.table().getUndoState();
        game.step();
    }
    ASSERT_GE(steps.size(), 6U);
    for (std::size_t step = 1; step < steps.size(); ++step)
        EXPECT_NEAR(static_cast<float>(steps[step] - steps[step - 1]) / framesPerSecond, 1 / 6.0f,
                    frameSeconds)
            << "step " << step;
}

} // namespace
} // namespace tablebright::test
