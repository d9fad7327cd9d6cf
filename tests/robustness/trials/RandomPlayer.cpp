/*
 * Plays the game at random, one habit per step, and checks the invariants after each.
 * chooseHabit() draws by weight from habits that suit what is on screen, unless a winning line is
 * being followed, which then has precedence. What the game asks of the activity is answered before
 * the checks, so that they see the game after a restart or a picked photo. The habits here act as
 * the device and the activity; they share the finger, the line and the tally with the touching
 * ones.
 */
#include "robustness/trials/RandomPlayer.h"

#include "harness/Paths.h"
#include "robustness/trials/Invariants.h"
#include "screen/MenuController.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

constexpr int secondsPerDay = 24 * 60 * 60;

// The name goes into the trail before the call, so a failure can be traced to it. The dice supply
// whatever arguments the call takes.
struct Native {
    const char* name;
    void (*call)(Dice& dice);
};

constexpr Native allNatives[]{
    {"resumeEngine", [](Dice&) { natives::resumeEngine(); }},
    {"onStart", [](Dice&) { natives::onStart(); }},
    {"setGCLogin", [](Dice& dice) { natives::setGCLogin(dice.oneIn(2)); }},
    {"setUpdateAvailable", [](Dice& dice) { natives::setUpdateAvailable(dice.oneIn(2)); }},
    {"setInterstitialLock", [](Dice&) { natives::setInterstitialLock(); }},
    {"afterInterstitialClosed", [](Dice&) { natives::afterInterstitialClosed(); }},
    {"handleScreenCutouts", [](Dice& dice) { natives::handleScreenCutouts(dice.between(-1, 3)); }},
    {"calculateLocalNotifications", [](Dice&) { natives::calculateLocalNotifications(); }},
    {"openCustomRating", [](Dice&) { natives::openCustomRating(); }},
    {"updateMenuRotation", [](Dice&) { natives::updateMenuRotation(); }},
    {"firstStartPopup", [](Dice&) { natives::firstStartPopup(); }},
    {"firstStartPopupWithTutorial", [](Dice&) { natives::firstStartPopupWithTutorial(); }},
    {"pushDialogButton",
     [](Dice& dice) {
         // The button and the tag are drawn apart from each other and without asking whether a
         // dialog is open, so an answer may arrive that fits none.
         natives::pushDialogButton(dice.between(0, 2),
                                   static_cast<DialogTag>(dice.pick({0, 99, 101, 150, 160, 9876, -1})));
     }},
    {"questions",
     [](Dice&) {
         using namespace natives;
         for (const auto ask : {getSettingsSound, getSettingsPersonalized, getSettingsFullscreen,
                                getPlayMenuOpen, getIsIpad, getBannerAllowed})
             ask();
         for (const auto measure : {getEngineWindowWidth, getEngineWindowHeight, getEngineContentScale})
             EXPECT_GT(measure(), 0);
         getOrientation();
     }},
};

} // namespace

void RandomPlayer::step() {
    const Habit habit = chooseHabit();
    trail_.beginStep(habit.name);
    (this->*habit.perform)();
    // Mostly too short for an animation to end.
    game_.step(dice_.pick({0, 0, 1, 3, 8, 15, 20, 35}));
    // Has to come before the checks: a closed app is restarted here, and the invariants are then
    // checked on the new one.
    answerActivityRequests();

    expectSoundPosition();
    expectFinitePicture(game_);
    expectSomethingToTouch();
    EXPECT_EQ(missingResources(), std::set<std::string>{});
    takeStock();
}

RandomPlayer::Habit RandomPlayer::chooseHabit() {
    using Self = RandomPlayer;
    // The rest of a line is valid only if no other action comes between its moves, so nothing else
    // is drawn until it is used up or dropped. The weight plays no part here.
    if (!line_.empty())
        return {"follow the line", &Self::followLine, 1};
    // Serves as a factor in the weights: 0 rules out the habits that need a table within reach of
    // the finger.
    const int atTable = tableInPlay() && Reach(game_.scene()).reachesTable() ? 1 : 0;
    const Habit habits[]{
        {"press", &Self::pressButton, 330},
        {"tap", &Self::tapAnywhere, 50},
        {"drag", &Self::dragAnywhere, 25},
        {"swipe", &Self::swipe, atTable ? 5 : 110},
        {"hold", &Self::holdOn, 20},
        {"tap a card", &Self::tapCard, 50 * atTable},
        {"move", &Self::makeMove, 170 * atTable},
        {"recall the winning line", &Self::recallWinningLine, 8 * atTable},
        {"ask for the solution", &Self::askForSolution, isEdition(Edition::Klondike) ? 4 : 0},
        {"find the way back", &Self::findWayBack, 12},
        {"wait", &Self::wait, 25},
        {"back key", &Self::pressBack, atTable ? 2 : 30},
        {"turn the device", &Self::turnDevice, 25},
        {"tilt", &Self::tilt, 5},
        {"leave and return", &Self::leaveAndReturn, 12},
        {"jump the clock", &Self::jumpClock, 5},
        {"answer the dialog", &Self::answerDialog, game_.openDialog() ? 900 : 0},
        {"pick a photo", &Self::pickPhoto, 1},
        {"native", &Self::callNative, 25},
        {"restart", &Self::restart, 2},
        {"restart near the win", &Self::restartNearTheWin, 3},
    };
    // The weights are shares of this total, not percentages, so a habit can be added without
    // adjusting the others.
    int total = 0;
    for (const Habit& habit : habits)
        total += habit.weight;
    const Habit* chosen = habits;
    // Walks along the table until the roll is used up. A roll of 350 leaves 20 after "press" (330)
    // and falls below zero at "tap" (50), which is chosen; a roll of 330 stops at "press". A habit
    // of weight 0 cannot be chosen, since the roll is still above zero when it is reached. The
    // walk cannot run past the end, as the roll is at most the total.
    for (int roll = dice_.between(1, total); (roll -= chosen->weight) > 0;)
        ++chosen;
    return *chosen;
}

void RandomPlayer::answerActivityRequests() {
    const bool closed = game_.activity().count("closeApp") > 0;
    const bool wantsPhoto = game_.activity().count("openImagePicker") > 0;
    // Cleared after both questions are read and before they are answered, so that no request is
    // answered twice and a call made during the answer is kept for the next time.
    game_.activity().calls.clear();
    // Closing outranks a photo request made in the same step, which then goes unanswered.
    if (closed) {
        trail_.note("the app closes");
        restart();
    } else if (wantsPhoto && dice_.oneIn(3)) {
        trail_.note("no photo is picked");
        natives::onStart();
    } else if (wantsPhoto) {
        pickPhoto();
    }
}

void RandomPlayer::takeStock() {
    const Screens shown = shownScreens();
    for (const std::string& screen : shown)
        ++tally_[screen];
    // Stores the new state and returns the old one. A celebration that lasts ten steps is
    // therefore one win, though its screen is counted ten times.
    const bool wasCelebrating = std::exchange(celebrating_, shown.contains("celebration"));
    if (celebrating_ && !wasCelebrating) {
        const MenuController& screen = TestApp::screen();
        ++tally_["wins"];
        // The flags add 0 or 1, which also creates the entry, so a kind that was never won shows
        // up as 0 after the first win.
        tally_["wins of event games"] += screen.eventGameActive;
        tally_["wins of daily challenges"] += screen.dailyChallengeActive;
        tally_["wins of solutions"] += screen.solutionRunning;
    }
    ++tally_["steps"];
}

void RandomPlayer::wait() {
    const Screens before = shownScreens();
    game_.wait(dice_.pick({1.0f, 1.0f, 2.0f, 4.0f, 12.0f}));
    // The table must have been the only screen both before and after the wait; otherwise a veil
    // may still belong to a screen that is coming or going.
    if (before == Screens{"table"} && shownScreens() == before)
        expectNothingOverTheTable(game_);
}

void RandomPlayer::pressBack() {
    // The back key passes the popups and the won panel by, but must close any of these before the app.
    const Screens layers{"play menu", "settings", "style picker", "statistics",
                         "calendar",  "events",   "tutorial"};
    const Screens before = shownScreens();
    game_.pressBack();
    // Nothing more to check unless the app asked to close. The request stays in the list, and
    // answerActivityRequests() restarts the app later in the step.
    if (game_.activity().count("closeApp") == 0)
        return;
    // One that was on its way out does not count.
    game_.wait(1);
    // Fails only for a layer that was shown before the key and still is a second later.
    for (const std::string& screen : shownScreens())
        EXPECT_FALSE(layers.contains(screen) && before.contains(screen))
            << "The app closes from the " << screen;
}

void RandomPlayer::turnDevice() {
    game_.turnDevice();
}

void RandomPlayer::tilt() {
    director().tilted({dice_.upTo(2) - 1, dice_.upTo(2) - 1});
}

void RandomPlayer::leaveAndReturn() {
    // The finger is forgotten without a touchUp, so no later liftFinger() ends a touch that began
    // before the app was left.
    finger_.reset();
    game_.goToBackground();
    // Whatever happens from here to the return reaches the game while it is in the background.
    if (dice_.oneIn(3))
        jumpClock();
    if (dice_.oneIn(4))
        callNative();
    if (dice_.oneIn(4)) {
        trail_.note("turned");
        turnDevice();
    }
    game_.returnToForeground();
}

void RandomPlayer::jumpClock() {
    // The seconds left in the current day of the clock, from 1 to 86400.
    const int toMidnight = secondsPerDay - static_cast<int>(now() % secondsPerDay);
    const int days = dice_.pick({1, 1, 3, 9, 31, 400, -1, -40, -400});
    // One time in three the clock stops two seconds short of the day's end, so that the day
    // changes during play. At 86000 seconds into the day, 400 are left and the jump is 398.
    // Otherwise it moves by whole days, also backwards.
    const int seconds = dice_.oneIn(3) ? toMidnight - 2 : days * secondsPerDay;
    trail_.note(format("by %d s", seconds));
    game_.advanceClock(seconds);
}

void RandomPlayer::answerDialog() {
    const int button = dice_.between(0, 1);
    // value() needs an open dialog. The weight of this habit is 0 without one, so it is not drawn
    // then.
    trail_.note(format("%d with %d", static_cast<int>(game_.openDialog().value()), button));
    game_.answerDialog(button);
}

void RandomPlayer::pickPhoto() {
    // The choice includes names that need not lead to a picture, so the game also meets a photo
    // that it cannot load.
    const char* file = dice_.pick({"build/resources/Icons/App/AppIcon.png", "gone.jpg", "packages.txt"});
    trail_.note(file);
    game_.pickPhoto(projectPath(file), dice_.between(-1, 4));
}

void RandomPlayer::callNative() {
    const Native native = dice_.pick(allNatives);
    trail_.note(native.name);
    native.call(dice_);
}

void RandomPlayer::restart() {
    finger_.reset();
    // Half of the restarts skip the background, so the game must resume properly without having
    // been told that it is being left.
    if (dice_.oneIn(2))
        game_.goToBackground();
    game_.killAndRestart();
    if (dice_.oneIn(2))
        game_.skipSplash();
    ++tally_["restarts"];
}

void RandomPlayer::restartNearTheWin() {
    finger_.reset();
    const Position position = dice_.pick({oneMoveFromTheWin(), oneMoveFromAutoComplete()});
    // The position is written to the store within the restart, for the new game to resume. It is
    // also marked as unfinished, whatever the game before had stored.
    game_.killAndRestart([&] {
        storePosition(position);
        store().set(keys::gameFinished, false);
    });
    game_.skipSplash();
    // makeMove() prefers moves to the foundations, so this often plays the very move that was
    // missing. It does nothing if no table is in play.
    makeMove();
    ++tally_["restarts"];
}

} // namespace tablebright::test
