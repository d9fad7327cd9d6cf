// The one game scene. This class is its front door: the nodes live in the small types it names below, and
// each group of operations has its own file under `screen/controller/` or, for a win, `results/`.
#pragma once

#include "app/DialogTag.h"
#include "screen/DealRequest.h"
#include "screen/LayerState.h"
#include "screen/Overlays.h"
#include "screen/RunningEvent.h"
#include "screen/RunningGame.h"
#include "screen/layout/ScreenLayout.h"
#include "table/TableOptions.h"
#include "ui/Engine.h"

namespace tablebright {

class AutoCompletePopup;
class Backdrop;
class BottomBar;
class GameEngine;
class PlayMenu;
class QuickUndoButton;
class RatingPopup;
class TopLabels;
class WonPanel;

namespace ui {
class Background;
}

class MenuController : public Scene, public LiveInstance<MenuController>, public RunningGame {
public:
    MenuController();
    static std::unique_ptr<MenuController> createScene();

    // Start-up and layout (StartUp.cpp, Layout.cpp)

    /// The part of the start-up that need not hold up the first frame.
    void loadDelayMusic();
    /// Measures the screen anew and places everything on it.
    void updateRotation();

    // What the player is looking at

    bool tableShown() const;
    /// The play menu, the consent screen or one of the screens behind the menu lies over the table.
    bool tableCovered() const;
    /// Anything that stops the clock is up: what covers the table, the tutorial, a popup or the won panel.
    bool playInterrupted() const;

    // What the card table reports and asks (Counters.cpp)

    void makeAMove();
    void addPoints(int delta);
    int getPoints() const { return points; }
    int startPoints() const { return klondikeOrFreeCellEdition ? 0 : 500; }
    void setStopTime(bool stop) { clockStopped = stop; }
    bool getSpielGestoppt() const { return gameStopped; }
    bool getHideForGameEngine() const { return barShown(); }
    /// Remembers the kind of game, for the resume after a restart.
    void saveVegasGame() const;
    /// Clock, moves and points go back to their start values.
    void resetCounters();
    Vec2 tilt() const { return tilt_; }

    // Timers (Timers.cpp)

    void secTick() { ++foregroundSeconds; }
    void updateTime();
    void updateEventTime();
    void UpdateUndoButtonFast();
    void setPauseGameAfterAppStart(bool wait) { clockWaitsForMove = wait; }
    void onAcceleration(Vec2 tilt) override { tilt_ = tilt; }

    // The bottom bar (BarButtons.cpp)

    bool barShown() const;
    /// Toggles the bar. Only a tap respects the lock.
    void pushHide(bool fromTap);
    void collapseBar();
    void expandBar();
    void pushUndo();
    void pushHint();
    /// The fifth button: the calendar, the solution or the style picker, by the kind of game.
    void pushWinableGameVideo();
    /// The table plays the game's solution: the bar goes, with all that would bring it back, and so do the
    /// counters, which are no longer the player's. Also for a playback that goes on after a restart.
    void showSolutionPlayback();
    /// The bar's toggle and the counters come back, with the won panel or when no solution was found.
    void endSolutionPlayback();
    void pushLock();
    /// Shows the caption that names a new game, when one is due.
    void addDailyTime();
    /// Starts or stops the call for attention on the Play button; ignored while that call runs.
    void noPossibleMove(bool noMove);

    // The play menu and the screens behind it (MenuButtons.cpp)

    bool playMenuOpen() const;
    /// Toggles the play menu, and the bar with it.
    void pushPlay();
    void pushCancel();
    void pushUpdate();
    void pushStatistik();
    void pushChallenge();
    void pushEvents();
    void setNotiDot();
    /// Makes the event icons and check marks of the bar and the play menu follow `event`.
    void showEventIcons();

    // Leaving a game (GameRequests.cpp, NewDeal.cpp)

    void pushNewGameWithoutChallenge();
    void pushWinableGame();
    void pushChallengeGame();
    void pushNewGame();
    void pushReplayGame();
    void pushNewGameCallBack();
    void pushReplayGameCallBack();
    void pushAlertView(int button, DialogTag tag);
    void removeTable();
    /// One more game played, in all and in the table's mode and number of free cells.
    static void countGamePlayed(const GameEngine& table);

    // Settings, styles, tutorial and consent (Screens.cpp, BackKey.cpp)

    void pushSettings();
    void settingsClosed();
    void pushStyle(StyleTab tab);
    void closeStyle();
    void closeStatistik();
    void pushTutorial();
    void firstStartPopup();
    void openATTPopup();
    void removeGDPR();
    void removeFirstStartPopup();
    void setbackblackButtonOpacity(float opacity);
    static void startButtonEffect(Node& node);
    void onKeyReleased(KeyCode key) override;

    // Called once an option has been stored (OptionHooks.cpp)

    void pushActivateStatusBar() { updateRotation(); }
    void pushLeftHand() { updateRotation(); }
    void pushParallax(bool on);
    void pushQuickUndo();
    void pushAutoPopup();
    void pushPointsReal() { updateRotation(); }
    void pushPoints(bool shown);
    void pushEventPopupDisable();
    void pushBackground(int id);
    void setBackgroundImageFromPicker(const SpriteFrame& photo, int rotation);

    // The rating request and the auto-complete offer (Popups.cpp)

    void openRating();
    void removeRatePopup();
    void openRatePopup();
    /// Offers to finish the game, by the popup or by the Auto buttons; false brings the undo buttons back.
    void createAutoCompleteButton(bool on);
    void openAutoPopup();
    void pushAutoPopupCancel();
    void pushAutoPopupComplete();
    void removeAutoPopup();

    // The won flow (results/WonFlow.cpp, results/WonPanelActions.cpp)

    /// Books the game's counters as they stand once `cardsToLand` more cards have landed, and their moves
    /// among all moves at once. Called before the win is counted.
    void bookWin(int cardsToLand);
    /// Adds the time bonus and counts the win. `slotNumber` is the number of free cells.
    void saveToLeaderboard(int slotNumber, bool modeTwo);
    /// What else the counted win closes: the streak, the fewest moves and an event game's level. They go to
    /// the store with the win, so that no restart before the won panel can lose them or lend the level to
    /// another deal.
    void closeRecords();
    /// A game whose win was counted before the app was closed is resumed with the counters it booked, and
    /// as the event game it was.
    void resumeBookedWin();
    /// The same as `saveToLeaderboard` for that game, from the counters it booked: the bonus and the reports,
    /// but no statistics.
    void celebrateCountedWin(int cardsToLand);
    /// Marks the day being played as solved.
    void calculateTotalTrophies();
    /// The win burst, which leads on to the won panel.
    void gewonnen();
    /// Shows the won panel.
    void gewonnenNew();
    /// The layout of the burst and the panel.
    void placeWonFlow();
    /// Brings the event progress and the event buttons up to date with the calendar.
    void updateEventButtons();
    void pushWonMenu();
    void pushNext();
    void pushHighScoreStar();
    void pushCloseFacts();

    // The game service and other apps (results/GameService.cpp, results/Sharing.cpp)

    /// Reports the achievements at once and the leaderboards within three seconds.
    void sendScores();
    /// What every game-service button does; `showPage` runs only for a player who is signed in.
    void openGameService(const std::function<void()>& showPage);
    void pushShare();
    void pushRateIt();
    void pushIconKlondike();
    void pushIconFreeCell();
    void pushIconSpider();
    void pushIconSpiderette();

    const bool freeCellEdition;
    const bool klondikeOrFreeCellEdition;
    bool wexmoorPromo; ///< The won panel's fourth tile shows the puzzle app.
    ScreenLayout layout;
    RunningEvent event;

    ui::Background& backgroundSprite;
    BottomBar& bottomBar;
    Backdrop& backdrop;
    PlayMenu& playMenu;
    QuickUndoButton& quickUndoButton;
    TopLabels& topLabels;
    Ref<GameEngine> gameEngine; ///< Null while the screen rests after a win.
    Ref<RatingPopup> ratingPopup;
    Ref<AutoCompletePopup> autoPopup;
    Ref<Node> winBurst;
    Ref<Node> wonBackdrop;
    Ref<WonPanel> wonPanel;
    bool wonPanelOpen = false; ///< Cleared while the panel is still fading out.
    Overlays overlays{*this};

    LayerState layerState = LayerState::None;
    bool backKeyLocked = false;
    int foregroundSeconds = 0;

private:
    /// The screen gives way to the celebration, and the time bonus is added.
    void startWonFlow();
    static ScreenLayout measure(int cutoutOffset);
    void placeTable();
    void placeBar();
    void showCounters();

    void startTimers();
    void update() override;
    void updateFifthButton();

    void retireTutorialButton();
    void stopNoMoveAttention();
    void closePlayMenu();
    bool openersBlocked() const;
    void makeRoomForPopup();
    void startAutoComplete();

    static bool inDailyRound();
    bool tableUntouched() const;
    /// A game left counts as played unless it was never touched or its win has counted it already.
    bool leftGameCounts() const;
    void guardNewGame();
    void releaseNewGameGuard();
    /// What a new game and a replay both begin with. False when the table cannot deal yet.
    bool prepareDeal();
    void leaveGame();
    void dealNewGame();
    void dealSameGame();
    void finishDeal();
    void createTable();
    void addTable(std::unique_ptr<GameEngine> table);

    /// Takes down whatever has come up of the burst and the won panel.
    void endCelebration();
    void clearWonCounters();
    void putTableAway();
    void showSolvedChallenge();

    DealRequest request_;
    /// The won game whose table the FreeCell edition took down, for a replay from the play menu.
    std::optional<DealtGame> putAwayGame_;
    Ref<Node> rotateHint_;
    Vec2 tilt_;
    bool parallaxEnabled_ = false;
    int undoHoldTicks_ = 0;
    /// From the counting of a win until its panel is left. Holds the bar collapsed.
    bool celebrating_ = false;
};

} // namespace tablebright
