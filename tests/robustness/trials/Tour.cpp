/*
 * Leads the game through its screens in a fixed order by calling the handlers directly, without
 * touches, and has the caller inspect each screen in both orientations. The stops form a chain:
 * each relies on the state that the one before has left, so they cannot be reordered freely. Where
 * the next screen needs a clear table, the stop closes the open layers first. The tally records
 * which screens were really seen.
 */
#include "robustness/trials/Tour.h"

#include "challenges/Events.h"
#include "screen/MenuController.h"
#include "settings/SettingsScrollView.h"
#include "settings/styles/StyleTab.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

struct Stop {
    const char* name;
    void (*enter)(MenuController& screen, TestGame& game);
};

using Screen = MenuController&;

/// Does nothing unless such a screen is there.
template <class T>
void callOn(void (T::*operation)()) {
    if (T* instance = T::sharedInstance())
        (instance->*operation)();
}

void passConsent(TestGame& game) {
    // Called twice with a step in between, so that the game can handle the first call before the
    // second comes.
    for (int page = 0; page < 2; ++page) {
        natives::firstStartPopupWithTutorial();
        game.step();
    }
}

void closeAll(Screen screen, TestGame& game) {
    // Three presses of the back key are the most that is tried, so a layer that will not close
    // cannot hang the tour. The wait gives each layer time to go before the state is read again.
    for (int layer = 0; layer < 3 && screen.layerState != LayerState::None; ++layer) {
        game.pressBack();
        game.wait(0.6f);
    }
}

void finishGame(Screen, TestGame& game) {
    // Puts a nearly finished game into the store and restarts into it. The table is fetched only
    // afterwards, as the restart replaces the one before.
    game.killAndRestart([] {
        storePosition({{"KC", "KD"}});
        store().set(keys::gameFinished, false);
    });
    game.table().pushAutoCompleteNow();
    // Long enough for the last cards to go home and the celebration to begin, but the won panel is
    // left to the next stop.
    game.wait(2);
}

// Each stop is entered from the one before.
constexpr Stop stops[]{
    {"first screen", [](Screen, TestGame&) {}},
    {"hint",
     [](Screen screen, TestGame& game) {
         passConsent(game);
         screen.pushHint();
         screen.pushUndo();
     }},
    {"play menu", [](Screen screen, TestGame&) { screen.pushPlay(); }},
    {"statistics", [](Screen screen, TestGame&) { screen.pushStatistik(); }},
    {"settings", [](Screen screen, TestGame&) { screen.pushSettings(); }},
    {"about page", [](Screen, TestGame&) { callOn(&SettingsScrollView::pushAbout); }},
    {"tutorial",
     [](Screen screen, TestGame& game) {
         closeAll(screen, game);
         screen.pushTutorial();
     }},
    {"backgrounds",
     [](Screen screen, TestGame& game) {
         closeAll(screen, game);
         screen.pushStyle(StyleTab::Backgrounds);
     }},
    {"card backs", [](Screen screen, TestGame&) { screen.pushStyle(StyleTab::CardBacks); }},
    {"card faces", [](Screen screen, TestGame&) { screen.pushStyle(StyleTab::CardFaces); }},
    {"events",
     [](Screen screen, TestGame& game) {
         closeAll(screen, game);
         screen.pushEvents();
     }},
    {"hall of fame", [](Screen, TestGame&) { callOn(&Events::pushHallOfFame); }},
    {"calendar",
     [](Screen screen, TestGame& game) {
         closeAll(screen, game);
         // The first opening ever goes straight on to a game.
         store().set(keys::firstDailyQuick, "test");
         screen.pushChallenge();
     }},
    {"rating popup", [](Screen screen, TestGame&) { screen.openRating(); }},
    {"auto-complete popup",
     [](Screen screen, TestGame&) {
         // The popup of the stop before would otherwise still be open.
         screen.removeRatePopup();
         screen.openAutoPopup();
     }},
    {"celebration", finishGame},
    {"won panel",
     [](Screen, TestGame& game) {
         game.table().GewonnenPopup();
         game.wait(4);
     }},
    {"new game", [](Screen screen, TestGame&) { screen.pushNewGameWithoutChallenge(); }},
    {"consent", [](Screen screen, TestGame&) { screen.openATTPopup(); }},
};

} // namespace

void tourEveryScreen(TestGame& game, Trail& trail, Tally& tally, const std::function<void()>& inspect) {
    for (const Stop& stop : stops) {
        // Later stops build on this one, so after a failure they would only report errors that
        // follow from it.
        if (testing::Test::HasFailure())
            return;
        trail.beginStep(stop.name);
        // The screen is fetched for each stop, because finishGame() restarts the app and a
        // reference from before would dangle.
        stop.enter(TestApp::screen(), game);
        game.wait(0.6f);
        // Counted before the inspection and the turn, so each stop adds at most one to a screen.
        for (const std::string& screen : shownScreens())
            ++tally[screen];
        inspect();
        // The device is not turned back, so the stops are entered in alternating orientations. The
        // second inspection follows at once, without a wait.
        game.turnDevice();
        inspect();
    }
}

} // namespace tablebright::test
