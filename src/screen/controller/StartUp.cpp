// The creation of the game scene.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/Music.h"
#include "app/Photo.h"
#include "app/PlatformBridge.h"
#include "app/SoundPlayer.h"
#include "results/EventProgress.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/QuickUndoButton.h"
#include "screen/hud/TopLabels.h"
#include "screen/menu/Backdrop.h"
#include "screen/menu/PlayMenu.h"
#include "table/SavedGame.h"
#include "ui/Background.h"
#include "ui/Banner.h"
#include "ui/CardSheets.h"

namespace tablebright {

namespace {

// The constructor builds the scene from stored state in a fixed order. Its initialisers create the
// nodes, then the options and the counters of the last game are restored, and only then is the
// table made, because an outdated save has to be dropped first. The event, the consent screen and
// the first layout run follow, with the timers last. Sounds, music and the banner wait for
// loadDelayMusic, which runs shortly after the constructor has returned.
ui::Background& addBackground(Node& scene) {
    const int number = ui::Background::storedNumber();
    auto& background = scene.add<ui::Background>({.z = -10}, number);
    if (ui::Background::isStoredPhoto(number)) {
        // If the photo cannot be loaded, the background stays as it was built from its number.
        if (const SpriteFrame photo = loadStoredPhoto())
            background.showPhoto(photo, store().get(keys::customImageRotation));
    }
    return background;
}

void applySoundOption() {
    const bool on = store().get(keys::SettingSound);
    SoundPlayer::setEnableEffects(on);
    if (on)
        SoundPlayer::resumeAll();
    else
        SoundPlayer::pauseAll();
}

void noteStart() {
    const int playedGames = store().get(keys::playedGames);
    // The same limit of two games as in startAds, but without the condition on playing time.
    if (playedGames >= 2)
        store().set(keys::interNowAvailable, "TRUE");
    // Marked here, before the constructor offers the tutorial, so that an experienced player does
    // not get the button at all.
    if (playedGames > gamesWithTutorialButton)
        store().set(keys::tutorialShowed, true);
    store().set(keys::DailyChallengeWon, false);
}

/// The Klondike edition once changed the layout of its saved game.
void discardOutdatedKlondikeGame() {
    // The filled key shows that the cleanup was done, so a Klondike save is thrown away once and
    // later ones are kept.
    if (!isEdition(Edition::Klondike) || !store().get(keys::smallArrayUpdate2).empty())
        return;
    store().set(keys::smallArrayUpdate2, "test");
    store().set(keys::KartenArray, {});
}

/// The kind of game follows the round that the table resumes or deals. A challenge or winnable deal whose
/// won game has handed over has ended its round, and the table deals an ordinary game in its place: the
/// flags that still name that challenge would dress the new game up as it.
void resumeKindOfGame(MenuController& screen) {
    const int round = store().get(keys::dailyChallengeRunde);
    // The flag alone is not enough: it must agree with the stored round. The result is written
    // back, so an outdated flag does not survive this start.
    screen.winnableGameActive = store().get(keys::WinableGameActive) && round == rounds::winnable;
    store().set(keys::WinableGameActive, screen.winnableGameActive);
    screen.eventGameActive = store().get(keys::eventGameActive);
    if (!screen.eventGameActive) {
        // Only these two rounds belong to the calendar; with the round at none or winnable, a
        // leftover daily flag is cleared.
        const bool dayRound = round == rounds::today || round == rounds::pastDay;
        screen.dailyChallengeActive = store().get(keys::wasDailyChallengeActive) && dayRound;
        store().set(keys::wasDailyChallengeActive, screen.dailyChallengeActive);
        // A won event game, resumed for its celebration, is marked as the event game it was.
        if (!SavedGame::holdsCountedWin())
            store().set(keys::wasEventGameActive, false);
    }
}

void resumeGame(MenuController& screen) {
    resumeKindOfGame(screen);
    // Takes the value saved at the deal, not the present option, which may have been changed
    // during the game.
    screen.vegasTotalStart = store().get(keys::startedWithGesamtVegas);

    screen.points = screen.startPoints();
    // Points count as a sign of a begun game even when negative: 0 moves with -5 points is
    // resumed, 0 moves with 0 points keeps the starting values set above.
    if (store().get(keys::lastMoves) > 0 || store().get(keys::lastPoints) != 0) {
        // Time and moves are held at 0 or more, so a stored -3 becomes 0; the points below are
        // taken as they are, since they may be negative.
        screen.gameSeconds = std::max(0, store().get(keys::lastTime));
        screen.moves = std::max(0, store().get(keys::lastMoves));
        screen.points = store().get(keys::lastPoints);
        if (store().get(keys::wasAVegasGame))
            screen.pointsSuffix = RunningGame::vegasSuffix;
    }
}

void resumeEvent(MenuController& screen) {
    // The number is refreshed first, because followEvent and the icons below are given
    // currentEventNumber.
    screen.event.refreshNumber();
    screen.event.refreshTime();
    followEvent(screen.event.currentEventNumber);
    store().set(keys::savedCompletedEventLevel, store().get(keys::currentCompletedEventLevel));
    screen.showEventIcons();
    screen.updateEventTime();
}

void preloadSounds() {
    for (const char* sound : {"menu_out.caf", "menu_in.caf", "takeCard.caf", "takeCard_Reduced.caf",
                              "pushUndo.caf", "pushHint.caf", "newGame.caf", "Button.caf"})
        SoundPlayer::preload(sound);
    if (!isEdition(Edition::Klondike))
        return;
    for (const char* sound : {"takeCard_1.caf", "takeCard_2.caf", "pushSlide.caf", "noMove.caf",
                              "pushDeck.caf", "autoComplete.caf", "newGameHarp.caf"})
        SoundPlayer::preload(sound);
    // One sound for each rank, from finish1.caf to finish13.caf.
    for (int rank = 1; rank <= 13; ++rank)
        SoundPlayer::preload(format("finish%d.caf", rank));
}

} // namespace

std::unique_ptr<MenuController> MenuController::createScene() {
    return std::make_unique<MenuController>();
}

// Members are initialised in the order of their declaration in the class, whatever the order here.
// There, layout and bottomBar must stand before backdrop and playMenu, which are added to the bar
// and use its size, and layout also before quickUndoButton and topLabels.
MenuController::MenuController()
    : freeCellEdition(isEdition(Edition::FreeCell)),
      klondikeOrFreeCellEdition(isKlondikeOrFreeCell(storedEdition())),
      wexmoorPromo(store().get(keys::adsForWexmoor)), layout(measure(0)),
      backgroundSprite(addBackground(*this)), bottomBar(add<BottomBar>({.z = 5}, *this)),
      backdrop(bottomBar.add<Backdrop>({.z = 6}, layout, bottomBar.contentSize(), [this] { pushCancel(); })),
      playMenu(
          bottomBar.add<PlayMenu>({.at = Vec2{bottomBar.width() / 2, 0}, .z = 6, .visible = false}, *this)),
      quickUndoButton(
          add<Menu>({.z = 1}).add<QuickUndoButton>({.visible = false}, layout, [this] { pushUndo(); })),
      topLabels(add<TopLabels>({.z = 1}, layout)) {
    applySoundOption();
    ui::loadCardSheets();
    // Advertising is set up at the start only if consent is already stored; otherwise startAds
    // does it with a deal.
    if (store().get(keys::SettingGDPR))
        bridge().createAdvertising();
    noteStart();
    pushQuickUndo();
    pushParallax(store().get(keys::SettingParallax));
    resumeGame(*this);
    updateFifthButton();
    showCounters();
    // Has to come before createTable, which would otherwise resume from the outdated cards.
    discardOutdatedKlondikeGame();
    // A finished Klondike game leaves the scene without a table; the other editions get one in any
    // case.
    if (!isEdition(Edition::Klondike) || !store().get(keys::gameFinished))
        createTable();
    resumeEvent(*this);
    bottomBar.secondRow.offerTutorial(!store().get(keys::tutorialShowed));
    bridge().changeStatusBarHidden(!layout.statusBarShown);
    firstStartPopup();
    // Runs once the nodes, the table and the event number exist, and gives them their first
    // positions.
    updateRotation();

    // Read after firstStartPopup, which may have set the count to 0.
    playedGamesAtStart = store().get(keys::playedGames);
    if (playedGamesAtStart != 0)
        store().set(keys::firstTimeNoti, "TRUE");
    if (!gameEngine) {
        // Without a table the play button is the way on, so it draws attention while the game
        // buttons are off.
        noPossibleMove(true);
        bottomBar.setGameButtonsEnabled(false);
        // A daily challenge keeps this button after the others are switched off, as
        // pushWinableGameVideo can open the calendar without a table.
        bottomBar.setFifthButtonEnabled(dailyChallengeActive);
    }
    startTimers();
    // Put off by 0.07 seconds, so that loading the sounds does not hold up the creation of the
    // scene.
    after(0.07f, [this] { loadDelayMusic(); });
}

void MenuController::loadDelayMusic() {
    preloadSounds();
    if (bridge().getOsVersion() >= 10 && store().get(keys::GCLogin))
        bridge().authenticateGameKitPlayer();
    applyMusicOption();
    bottomBar.newGameCaption.announce(NewGameCaption::Occasion::AppStart);
    addDailyTime();
    // The banner is kept to portrait format here as well, in line with requestBanner.
    if (layout.portrait() && ui::bannerWanted())
        bridge().enableAds();
    store().set(keys::finishLoadingRotation, true);
    bridge().calculateLocalNotifications();
}

} // namespace tablebright
