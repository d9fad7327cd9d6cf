/*
 * Passes life-cycle events, dialog answers and interstitial results on to the screens, by asking
 * each screen class for its shared instance and skipping those that do not exist. No screen
 * pointer is kept between calls, so a screen may come and go freely. Going to the background saves
 * and then stops frames and sounds, and coming back starts them again. What must outlast a screen,
 * such as the reminder options and the day of the last start, goes to the settings store.
 */
#include "app/GameApplication.h"

#include "app/Keys.h"
#include "app/SoundPlayer.h"
#include "app/SplashScene.h"
#include "challenges/DailyChallenge.h"
#include "challenges/Events.h"
#include "consent/GDPR.h"
#include "consent/GDPRScrollView.h"
#include "consent/Tutorial.h"
#include "consent/TutorialScrollView.h"
#include "engine/Engine.h"
#include "results/Statistik.h"
#include "results/StatistikScrollView.h"
#include "screen/MenuController.h"
#include "settings/Settings.h"
#include "settings/SettingsScrollView.h"
#include "settings/styles/StylePopup.h"
#include "settings/styles/StyleScrollView.h"
#include "table/GameEngine.h"
#include "ui/Engine.h"
#include "winanim/WinAnimation.h"

namespace tablebright {
namespace {

/// A new day starts with a losing streak long enough for the game to offer a winnable deal.
constexpr int lossesOnNewDay = 6;

/// The permission dialog comes only where no reminder can be shown, so after it no reminder switch may
/// read on: whichever of them asked, and whichever screen is open when the answer comes.
void switchRemindersOff() {
    store().set(keys::SettingLocalNoti, false);
    store().set(keys::dailyReminderEnabled, false);
    store().set(keys::SettingEventNoti, false);
    // The stored options are already off here, so a screen that is closed needs nothing more; one
    // that is open is told as well.
    if (auto* calendar = DailyChallenge::sharedInstance())
        calendar->pushDailyReminderDisable();
    if (auto* events = Events::sharedInstance())
        events->pushEventsReminderDisable();
}

} // namespace

GameApplication::GameApplication(std::shared_ptr<jni::JavaObject> activity)
    : platformBridge(std::move(activity)) {}

GameApplication::~GameApplication() {
    // The object can outlive the engine or never have had one, and then there are no sounds to
    // end.
    if (Engine::current())
        SoundPlayer::end();
}

GameApplication* GameApplication::current() {
    return dynamic_cast<GameApplication*>(Application::current());
}

GameApplication* GameApplication::sharedInstance() {
    GameApplication* application = current();
    // All three conditions count: launched_ turns true halfway through didFinishLaunching() and
    // stays true, so the engine is asked for separately.
    return application && application->launched_ && Engine::current() ? application : nullptr;
}

void GameApplication::didEnterBackground() {
    // Saving comes before the frame loop stops, as Android may end a process in the background
    // without another call.
    if (MenuController* screen = MenuController::sharedInstance()) {
        screen->saveVegasGame();
        screen->setPauseGameAfterAppStart(true);
    }
    director().stopAnimation();
    SoundPlayer::pauseAll();
}

void GameApplication::willEnterForeground() {
    director().startAnimation();
    platformBridge.changeStatusBarHidden(!store().get(keys::SettingBar));
    SoundPlayer::resumeAll();
    if (MenuController* screen = MenuController::sharedInstance()) {
        screen->backKeyLocked = false;
        screen->updateEventButtons();
    }
}

void GameApplication::screenSizeChanged(Size pixels) {
    // The order matters: fitView() reads the new frame size from the director, and the screens
    // below are then laid out in the resolution that it sets.
    director().setFrameSize(pixels);
    fitView();
    updateRotationOf<StylePopup>();
    updateRotationOf<StyleScrollView>();
    updateRotationOf<GDPR>();
    updateRotationOf<GDPRScrollView>();
    updateRotationOf<MenuController>();
    updateRotationOf<Settings>();
    updateRotationOf<Statistik>();
    updateRotationOf<StatistikScrollView>();
    updateRotationOf<SettingsScrollView>();
    updateRotationOf<Tutorial>();
    updateRotationOf<TutorialScrollView>();
    updateRotationOf<DailyChallenge>();
    updateRotationOf<Events>();
    updateRotationOf<GameEngine>();
    updateRotationOf<WinAnimation>();
    updateRotationOf<SplashScene>();
    resumeFrameLoop();
}

void GameApplication::engineOnStart() {
    // When the bridge answers true, this start is skipped whole: the day is neither compared nor
    // stored, so a change of day is still noticed at the next start.
    if (platformBridge.afterInterstitialShown())
        return;
    MenuController* screen = MenuController::sharedInstance();
    if (screen)
        screen->foregroundSeconds = 1;
    const int today = platformBridge.getDayOfTheYear();
    const int lastStart = store().get(keys::currentDay);
    // Zero means that no day is stored yet, so a first start brings no dot. The days are compared
    // for difference, not order, so that going from 365 to 1 at New Year counts as a new day.
    if (lastStart != 0 && lastStart != today) {
        store().set(keys::newNotiDot, "TRUE");
        // Only the exact text "FALSE" turns this off; an empty or any other value counts as on.
        // The stored streak is replaced, not raised, so 9 becomes 6 just as 0 does.
        if (store().get(keys::Winnable_Enabled) != "FALSE")
            store().set(keys::totalLooseInRow, lossesOnNewDay);
        if (screen)
            screen->setNotiDot();
    }
    store().set(keys::currentDay, today);
}

void GameApplication::pushAlertView(int button, DialogTag tag) {
    // This happens for either button and before the routing below, so it takes effect even when
    // the settings list is closed.
    if (tag == DialogTag::NotificationPermission)
        switchRemindersOff();
    if (tag == DialogTag::ResetVegas || tag == DialogTag::NotificationPermission ||
        tag == DialogTag::WithdrawConsent) {
        if (auto* list = SettingsScrollView::sharedInstance())
            list->pushAlertView(button, tag);
        // These three tags end here with or without a settings list, and never reach the menu
        // screen.
        return;
    }
    if (MenuController* screen = MenuController::sharedInstance())
        screen->pushAlertView(button, tag);
}

void GameApplication::interstitialCallBack(InterstitialAction action) {
    MenuController* screen = MenuController::sharedInstance();
    if (screen && action == InterstitialAction::NewGame)
        screen->pushNewGameCallBack();
    else if (screen && action == InterstitialAction::Replay)
        screen->pushReplayGameCallBack();
}

void GameApplication::firstStartPopup() {
    if (MenuController* screen = MenuController::sharedInstance())
        screen->firstStartPopup();
}

void GameApplication::firstStartPopupWithTutorial() {
    if (MenuController* screen = MenuController::sharedInstance())
        screen->collapseBar();
    firstStartPopup();
    if (auto* popup = GDPR::sharedInstance())
        popup->pushCloseGDPR();
}

void GameApplication::setBackgroundImageFromPicker(const SpriteFrame& photo, int rotation) {
    if (MenuController* screen = MenuController::sharedInstance())
        screen->setBackgroundImageFromPicker(photo, rotation);
}

PlatformBridge& bridge() {
    // Needs an application object, since current() is not checked for null. It does not need a
    // finished launch, which lets the launch itself use the bridge.
    return GameApplication::current()->platformBridge;
}

void resumeFrameLoop() {
    director().resume();
    director().startAnimation();
}

} // namespace tablebright
