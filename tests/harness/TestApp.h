// The whole game on the test engine, with a fake for its activity.
//
//     TestApp app({.device = devices::tablet, .landscape = true, .preset = [] {
//         store().set(keys::SettingLeft, true);
//     }});
#pragma once

#include "app/GameApplication.h"
#include "app/Keys.h"
#include "app/Natives.h"
#include "harness/FakeActivity.h"
#include "harness/TestEngine.h"

namespace tablebright {
class MenuController;
}

namespace tablebright::test {

struct TestDevice {
    const char* name;
    Size portraitPixels;
    float diagonalInches;
};

namespace devices {
inline constexpr TestDevice phone{"phone", {1080, 1920}, 5.5f};
inline constexpr TestDevice longPhone{"long-phone", {1080, 2340}, 6.3f};
inline constexpr TestDevice tablet{"tablet", {1536, 2048}, 9.7f};
inline constexpr TestDevice largeTablet{"large-tablet", {1668, 2388}, 11.0f};
inline constexpr TestDevice all[]{phone, longPhone, tablet, largeTablet};
} // namespace devices

inline constexpr Edition allEditions[]{Edition::FreeCell, Edition::Klondike, Edition::Spider,
                                       Edition::Pyramid};

struct AppSetup {
    TestDevice device = devices::phone;
    bool landscape = false;
    Edition edition = Edition::FreeCell;
    std::string language = "en";
    std::string country = "US";
    /// The system property "ro.build.version.sdk", which only an Android device has.
    std::string sdkVersion{};
    LocalTime time{};
    std::string timeZone = "UTC0";
    unsigned seed = 1;
    bool activityPresent = true;
    /// The activity has something that shows reminders.
    bool notificationsAllowed = true;
    /// The consent screen has been accepted and closed before.
    bool consented = true;
    /// Otherwise the splash has only just appeared.
    bool skipSplash = true;
    /// Stands in for the built resources, and may lack some of them.
    std::string damagedResources{};
    /// A temporary one when empty.
    std::string dataDirectory{};
    /// Fills the store before the first launch, as an older version of the app would have left it.
    std::function<void()> olderStore{};
    /// Changes the store once it has its first values, before the game scene is built.
    std::function<void()> preset{};
};

/// Writes a value straight into the store's file, as an SQL literal such as NULL or 1.5: of the types that
/// the store never writes itself, too. For a store that is not open.
void writeToStoreFile(const std::string& dataDirectory, std::string_view key, const std::string& literal);

/// Numbers and switches, by the names of their keys.
using StoredNumbers = std::map<std::string, int>;
void storeAll(const StoredNumbers& values);
/// The setup with these values added to its preset.
AppSetup withStored(StoredNumbers values, AppSetup setup = {});

class TestApp : public TestEngine {
public:
    explicit TestApp(AppSetup setup = {});

    FakeActivity& activity() const { return *activity_; }
    GameApplication& application() const { return *application_; }
    /// The game scene. Throws when there is none.
    static MenuController& screen();

    /// Ends the splash at once and runs until the game scene has had its first frame.
    void skipSplash();
    /// Closes the app as a player would and starts it again on the same store, held as it was.
    /// `meanwhile` runs after the new launch and before its game scene is built.
    void restart(const std::function<void()>& meanwhile = {});
    /// Like `restart`, but the process ends without the step into the background.
    void killAndRestart(const std::function<void()>& meanwhile = {});
    /// Like `killAndRestart`, but `whileDown` runs between the two processes, where only the files remain.
    void killAndRestartAfter(const std::function<void()>& whileDown);
    void goToBackground();
    void returnToForeground();
    void turnDevice();

    /// The tag of the newest dialog that is still open.
    std::optional<DialogTag> openDialog() const;
    /// Presses its first (0) or second (1) button. Fails the test when none is open.
    void answerDialog(int button);
    /// Answers the image picker.
    void pickPhoto(const std::string& path, int rotation = 0);

private:
    void launch(const std::function<void()>& beforeGameScene);

    AppSetup appSetup_;
    std::shared_ptr<FakeActivity> activity_ = std::make_shared<FakeActivity>();
    std::unique_ptr<GameApplication> application_;
};

} // namespace tablebright::test
