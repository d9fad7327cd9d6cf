// The solution of a winnable deal, played on the table.
#include "table/GameEngine.h"

#include "table/GameScreen.h"
#include "table/SavedGame.h"
#include "table/SolutionPlayback.h"
#include "table/TableMessage.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr std::string_view solutionTimer = "solutionTimer";

/// The line's next move can be played here: the table is where the line expects it.
bool expected(const Board& board, Move move) {
    return move.from.row >= 1 && move.from.row <= board.height(move.from.pile) && isLegal(board, move);
}

} // namespace

void GameEngine::startGameBot() {
    if (playingSolution() || endAnimation_)
        return;
    interruptPlay();
    stopIdleTimer();
    inputReady_ = false;
    solution_ = std::make_unique<SolutionPlayback>();
    // Nothing is blocked any more: the cards go home by themselves, as they would for the player.
    if (!anyBlocked(board())) {
        solution_.reset();
        calculateWin(true, true);
        return;
    }
    searchSolution();
}

void GameEngine::searchSolution() {
    auto positions = savedGame_->positions(variant_.freeCellCount);
    const int current = static_cast<int>(positions.size()) - 1;
    solution_->search = std::make_unique<BackgroundTask>(
        std::function<std::optional<FoundLine>(std::stop_token)>(
            [positions = std::move(positions)](const std::stop_token& stop) {
                return findLatestLine(positions, {}, stop);
            }),
        std::function<void(std::optional<FoundLine>)>([this, current](std::optional<FoundLine> found) {
            if (!found) {
                giveUpSolution();
                return;
            }
            solution_->search.reset();
            solution_->stepsBack = current - found->position;
            solution_->line = std::move(found->line);
            solution_->next = 0;
            playSolutionStep();
        }),
        // A search that fails, out of memory say, has found no line.
        std::optional<FoundLine>());
}

void GameEngine::playSolutionStep() {
    unschedule(solutionTimer);
    SolutionPlayback& playback = *solution_;
    // A flight of the last step is still on its way.
    if (std::ranges::any_of(cards(), &Card::animating)) {
        if (playback.waitedForFlights < SolutionPlayback::longestFlight) {
            playback.waitedForFlights += frameSeconds;
            schedule(solutionTimer, frameSeconds, [this] { playSolutionStep(); });
            return;
        }
        // A flight that never lands must not hold the playback for ever.
        top_->restCards();
    }
    playback.waitedForFlights = 0;
    float pause = SolutionPlayback::moveSeconds;
    if (playback.stepsBack > 0) {
        --playback.stepsBack;
        stepBack();
        pause = SolutionPlayback::stepBackSeconds;
    } else if (playback.next < playback.line.size() && expected(board(), playback.line[playback.next])) {
        executeMove(playback.line[playback.next++]);
    } else {
        // The table is not where the line expects it; look again from here.
        searchSolution();
        return;
    }
    if (!anyBlocked(board())) {
        // The cards that are left go home by themselves, and the win follows as for any game.
        solution_.reset();
        calculateWin(true, true);
        return;
    }
    schedule(solutionTimer, pause, [this] { playSolutionStep(); });
}

void GameEngine::giveUpSolution() {
    unschedule(solutionTimer);
    solution_.reset();
    SavedGame::markSolutionNotFound();
    showTableMessage(*top_, TableMessage::NoMoves);
    gameScreen().endSolutionPlayback();
    inputReady_ = true;
    startIdleTimer();
}

} // namespace tablebright
