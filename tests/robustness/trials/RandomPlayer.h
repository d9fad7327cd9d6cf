// Does to a running game whatever a player, the device or the activity could do, in any order.
#pragma once

#include "harness/TestGame.h"
#include "robustness/trials/Dice.h"
#include "robustness/trials/Reach.h"
#include "robustness/trials/Trail.h"

#include <map>

namespace tablebright::test {

/// How often each screen was seen, and each of "steps", "moves", "wins" and the like took place.
using Tally = std::map<std::string, int>;

class RandomPlayer {
public:
    RandomPlayer(TestGame& game, Dice& dice, Trail& trail, Tally& tally)
        : game_(game), dice_(dice), trail_(trail), tally_(tally) {}

    /// One action and a moment after it; then the invariants are checked.
    void step();

private:
    struct Habit {
        const char* name;
        void (RandomPlayer::*perform)();
        int weight;
    };

    Habit chooseHabit();
    void answerActivityRequests();
    void takeStock();

    // The finger (RandomPlayerTouches.cpp)

    void pressButton();
    void tapAnywhere();
    void dragAnywhere();
    void swipe();
    void holdOn();
    void tapCard();
    void makeMove();
    void recallWinningLine();
    void followLine();
    /// In the edition that has winnable deals: deals one unless the table holds one, and asks for its
    /// solution.
    void askForSolution();
    /// Closes whatever is open by touches alone, opens the play menu, leaves it and picks up a card.
    void findWayBack();
    void expectSomethingToTouch();

    bool openPlayMenu();
    void expectCardInReach();
    void press(ButtonInReach chosen);
    bool tryMove(const WrittenMove& move);
    /// Null unless there is a table that takes moves.
    static const GameEngine* tableInPlay();
    Vec2 anyPoint();
    void liftFinger();

    // The device and the activity (RandomPlayer.cpp)

    void wait();
    void pressBack();
    void turnDevice();
    void tilt();
    void leaveAndReturn();
    void jumpClock();
    void answerDialog();
    void pickPhoto();
    void callNative();
    void restart();
    void restartNearTheWin();

    TestGame& game_;
    Dice& dice_;
    Trail& trail_;
    Tally& tally_;
    std::optional<Vec2> finger_;
    std::map<std::string, int> presses_;
    /// The rest of a winning line, last move first.
    std::vector<WrittenMove> line_;
    bool celebrating_ = false;
};

} // namespace tablebright::test
