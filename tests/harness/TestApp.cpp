/*
 * Runs the whole app on a test engine with a fake activity in place of Java. The constructor
 * prepares the activity's answers and then launches; the restart methods stop the engine, drop the
 * application and launch again with the same activity, so its recorded calls live on. Dialogs form
 * a stack in the activity: the latest one is read by openDialog() and taken off by answerDialog().
 */
#include "harness/TestApp.h"

#include "app/Config.h"
#include "app/SplashScene.h"
#include "screen/MenuController.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

namespace tablebright::test {
namespace {

Size turned(Size size) {
    return {size.height, size.width};
}

EngineSetup engineSetupOf(const AppSetup& setup) {
    const Size pixels = setup.device.portraitPixels;
    // The diagonal in pixels over the diagonal in inches: 1080 by 1920 on 5 inches gives about 441
    // dpi. Turning the screen does not change it.
    return {.device = {.screenPixels = setup.landscape ? turned(pixels) : pixels,
                       .dpi = std::hypot(pixels.width, pixels.height) / setup.device.diagonalInches,
                       .languageCode = setup.language,
                       .sdkVersion = setup.sdkVersion},
            .time = setup.time,
            .timeZone = setup.timeZone,
            .seed = setup.seed,
            .resourceRoot = setup.damagedResources,
            .resourcesIntact = setup.damagedResources.empty(),
            .dataDirectory = setup.dataDirectory};
}

} // namespace

// Writes past the app's store, straight into the database, whose settings table must already
// exist. `literal` is pasted in as SQL, so a text needs its own quotes: "'abc'", but "42" for a
// number.
void writeToStoreFile(const std::string& dataDirectory, std::string_view key, const std::string& literal) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((dataDirectory + "/settings.db").c_str(), &database), SQLITE_OK);
    const std::string sql = "INSERT INTO settings(key, value) VALUES('" + std::string(key) + "', " + literal +
                            ") ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

void storeAll(const StoredNumbers& values) {
    for (const auto& [key, value] : values)
        store().setInt(key, value);
}

AppSetup withStored(StoredNumbers values, AppSetup setup) {
    // The earlier preset is moved into the new one and runs first, so for a key that both set, the
    // values given here win. Calls can therefore be nested.
    setup.preset = [values = std::move(values), earlier = std::move(setup.preset)] {
        if (earlier)
            earlier();
        storeAll(values);
    };
    return setup;
}

TestApp::TestApp(AppSetup setup) : TestEngine(engineSetupOf(setup)), appSetup_(std::move(setup)) {
    activity_->present = appSetup_.activityPresent;
    activity_->packageId = config::of(appSetup_.edition).packageId;
    activity_->answers = {{"getDeviceLocale", appSetup_.country},
                          {"getDeviceLangauage", appSetup_.language},
                          {"getFontFlavour", true},
                          {"areNotiAllowed", appSetup_.notificationsAllowed}};
    // Runs before the application exists, unlike `preset`, which runs after its start.
    if (appSetup_.olderStore)
        appSetup_.olderStore();
    launch([this] {
        // Consent is stored before the preset runs, so a preset can still overwrite it.
        if (appSetup_.consented) {
            store().set(keys::SettingGDPR, true);
            store().set(keys::firstAd, "test");
        }
        if (appSetup_.preset)
            appSetup_.preset();
    });
}

MenuController& TestApp::screen() {
    if (MenuController* scene = MenuController::sharedInstance())
        return *scene;
    throw std::logic_error("there is no game scene");
}

// The callback runs after the start but before the splash is skipped, so what it stores is there
// when the game scene is built.
void TestApp::launch(const std::function<void()>& beforeGameScene) {
    application_ = std::make_unique<GameApplication>(activity_);
    engine().launch();
    natives::onStart();
    if (beforeGameScene)
        beforeGameScene();
    if (appSetup_.skipSplash)
        skipSplash();
}

// Does nothing when another scene is running. Otherwise it starts the splash's remaining loading
// and waits until the reference has gone empty, with one more step for the scene that follows.
void TestApp::skipSplash() {
    const Ref<SplashScene> splash = dynamic_cast<SplashScene*>(director().runningScene());
    if (!splash)
        return;
    splash->loadDelayThings();
    waitUntil([&] { return !splash; }, 1);
    step();
}

void TestApp::restart(const std::function<void()>& meanwhile) {
    goToBackground();
    killAndRestart(meanwhile);
}

// Skips the background step, as when the system kills the process, so nothing that is done on
// leaving happens. Open dialogs vanish with the process.
void TestApp::killAndRestart(const std::function<void()>& meanwhile) {
    stopEngine();
    application_.reset();
    activity_->openDialogs.clear();
    startEngine();
    launch(meanwhile);
}

// `whileDown` runs with no engine alive, which suits changes to the files themselves; the callback
// of killAndRestart() runs later, within the new launch.
void TestApp::killAndRestartAfter(const std::function<void()>& whileDown) {
    stopEngine();
    application_.reset();
    activity_->openDialogs.clear();
    whileDown();
    startEngine();
    launch({});
}

void TestApp::goToBackground() {
    natives::calculateLocalNotifications();
    engine().enterBackground();
}

void TestApp::returnToForeground() {
    engine().enterForeground();
    natives::onStart();
    step();
}

void TestApp::turnDevice() {
    // Kept in the setup as well, so that a second turn swaps the sides back.
    setup_.device.screenPixels = turned(setup_.device.screenPixels);
    engine().resizeScreen(setup_.device.screenPixels);
    step();
}

std::optional<DialogTag> TestApp::openDialog() const {
    if (activity_->openDialogs.empty())
        return std::nullopt;
    // The fifth argument of showPopup carries the tag.
    return static_cast<DialogTag>(activity_->openDialogs.back().number(4));
}

void TestApp::answerDialog(int button) {
    const auto tag = openDialog();
    ASSERT_TRUE(tag) << "No dialog is open";
    // Taken off before the answer is delivered, so that a dialog opened in response is not the one
    // removed.
    activity_->openDialogs.pop_back();
    natives::pushDialogButton(button, *tag);
    step();
}

void TestApp::pickPhoto(const std::string& path, int rotation) {
    natives::setEngineBGImage(path, rotation);
    step();
}

} // namespace tablebright::test
