/*
 * Carries out the activity's calls on the store, the director, the bridge and the open screens.
 * Each function checks for just what it uses: the engine for stored options and sizes, the
 * launched application for most bridge calls, the menu screen for what it shows. Calls that follow
 * a return to the game resume the frame loop first, because queued work and scene actions need
 * running frames. Work from other threads goes through post() alone.
 */
#include "app/Natives.h"

#include "app/GameApplication.h"
#include "app/Keys.h"
#include "app/Photo.h"
#include "challenges/DailyChallenge.h"
#include "challenges/Events.h"
#include "engine/Engine.h"
#include "screen/MenuController.h"
#include "table/GameEngine.h"
#include "ui/Engine.h"

namespace tablebright::natives {
namespace {

GameApplication* app() {
    return GameApplication::sharedInstance();
}

template <class T>
T stored(Key<T> key) {
    // The store is not touched without an engine; the answer is then false for a switch and 0 for
    // a number.
    return Engine::current() ? store().get(key) : T{};
}

void post(std::function<void()> work) {
    // Without an engine the work is dropped, not kept for later.
    if (Engine::current())
        director().post(std::move(work));
}

void postToApp(std::function<void(GameApplication&)> work) {
    post([work = std::move(work)] {
        // The application is looked up when the work runs, not when it is queued, as it may be
        // gone by then.
        if (app())
            work(*app());
    });
}

bool namesPhoto(const std::string& path) {
    // The extension may stand anywhere in the path and is compared with its case, so ".JPG" does
    // not match.
    const auto contains = [&](const char* extension) { return path.find(extension) != path.npos; };
    return contains(".jpeg") || contains(".jpg") || contains(".png");
}

void refusePhoto(MenuController& scene) {
    bridge().showPopup(localized("UploadErrorTitle"), localized("UploadErrorText"), "OK", "",
                       DialogTag::PhotoRefused);
    // Half a second later the choice goes back to background 1, and the flag that
    // setEngineBGImage() set for the photo is cleared.
    scene.after(0.5f, [&scene] {
        store().set(keys::SettingBackground, 1);
        scene.pushBackground(1);
        store().set(keys::AndroidCustomImage, false);
    });
}

void showPhoto(MenuController& scene, const std::string& path, int rotation) {
    if (const SpriteFrame photo = loadPhoto(path))
        app()->setBackgroundImageFromPicker(photo, rotation);
    else
        refusePhoto(scene);
}

} // namespace

void resumeEngine() {
    if (Engine::current())
        resumeFrameLoop();
}

void onStart() {
    resumeEngine();
    if (app())
        app()->engineOnStart();
}

void pushDialogButton(int button, DialogTag tag) {
    resumeEngine();
    if (app())
        app()->pushAlertView(button, tag);
}

void setEngineBGImage(const std::string& path, int rotation) {
    resumeEngine();
    // A path that names no photo ends here, before the store is changed and without a dialog.
    if (!Engine::current() || !namesPhoto(path))
        return;
    store().set(keys::customImagePath, path);
    store().set(keys::AndroidCustomImage, true);
    // The path and flag are stored even when no menu screen exists to show the photo. The action
    // holds its own copy of the path, since the caller's string may be gone when it runs.
    if (MenuController* scene = MenuController::sharedInstance())
        scene->run(call([=] { showPhoto(*scene, path, rotation); }));
}

void setGCLogin(bool signedIn) {
    if (Engine::current())
        store().set(keys::GCLogin, signedIn);
}

void setUpdateAvailable(bool available) {
    // An application object is enough here, so news that comes before the end of the launch is
    // kept too.
    if (GameApplication::current())
        bridge().storeUpdateAvailable = available;
}

void setInterstitialLock() {
    if (app())
        bridge().interstitialLock = true;
}

void afterInterstitialClosed() {
    resumeEngine();
    postToApp([](GameApplication& application) { application.platformBridge.afterClosingInterstitial(); });
}

void handleScreenCutouts(int side) {
    constexpr int offsets[]{0, -20, 20};
    MenuController* scene = MenuController::sharedInstance();
    if (!scene)
        return;
    // A cutout on the right (1) gives -20 and one on the left (2) gives 20. An unknown side keeps
    // the former offset, though the screens are still laid out again.
    if (side >= 0 && side < std::ssize(offsets))
        scene->layout.cutoutOffset = offsets[side];
    post([] {
        updateRotationOf<MenuController>();
        updateRotationOf<GameEngine>();
        updateRotationOf<DailyChallenge>();
        updateRotationOf<Events>();
    });
}

void calculateLocalNotifications() {
    if (app())
        bridge().calculateLocalNotifications();
}

void openCustomRating() {
    if (MenuController* scene = MenuController::sharedInstance())
        scene->openRating();
}

int getOrientation() {
    const int code = stored(keys::SettingOrientation);
    // A stored code outside 0 to 2 is answered as 0, so the activity only ever sees these three.
    return code >= 0 && code <= 2 ? code : 0;
}

bool getSettingsSound() {
    return stored(keys::SettingSound) || stored(keys::SettingMusik);
}

bool getSettingsPersonalized() {
    return stored(keys::SettingGDPROptIn);
}

bool getSettingsFullscreen() {
    return stored(keys::SettingBar);
}

bool getPlayMenuOpen() {
    const MenuController* scene = MenuController::sharedInstance();
    return scene && scene->playMenuOpen();
}

bool getIsIpad() {
    return app() && bridge().isIPad();
}

bool getBannerAllowed() {
    return app() && bridge().bannerAllowed;
}

float getEngineWindowWidth() {
    return Engine::current() ? visibleSize().width : 0;
}

float getEngineWindowHeight() {
    return Engine::current() ? visibleSize().height : 0;
}

float getEngineContentScale() {
    return Engine::current() ? director().contentScale() : 0;
}

void updateMenuRotation() {
    post(updateRotationOf<MenuController>);
}

void firstStartPopup() {
    // A pointer to a member function fits here because std::function calls it on the application
    // that postToApp() passes.
    postToApp(&GameApplication::firstStartPopup);
}

void firstStartPopupWithTutorial() {
    postToApp(&GameApplication::firstStartPopupWithTutorial);
}

} // namespace tablebright::natives
