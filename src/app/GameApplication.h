// The application object: launches the game, follows the app's life cycle, and routes what the activity
// reports to whichever screens exist.
#pragma once

#include "app/Photo.h"
#include "app/PlatformBridge.h"
#include "engine/Application.h"
#include "ui/Fonts.h"

#include <memory>

namespace tablebright {

class GameApplication : public engine::Application {
public:
    explicit GameApplication(std::shared_ptr<engine::jni::JavaObject> activity);
    ~GameApplication() override;

    /// The newest application object, launched or not.
    static GameApplication* current();
    /// Null until the launch has loaded the language file.
    static GameApplication* sharedInstance();

    // Launch.cpp

    const char* viewName() const override;
    engine::GlAttributes glAttributes() const override;
    bool didFinishLaunching() override;

    // Registry.cpp

    /// Gives a fresh install its first values and brings an older store up to date.
    void setUserDefaults();
    /// Resets the statistics.
    void eraseAll();

    // GameApplication.cpp

    void didEnterBackground() override;
    void willEnterForeground() override;
    void screenSizeChanged(engine::Size pixels) override;
    /// The activity has started, or come back.
    void engineOnStart();
    void pushAlertView(int button, DialogTag tag);
    void interstitialCallBack(InterstitialAction action);
    void firstStartPopup();
    void firstStartPopupWithTutorial();
    void setBackgroundImageFromPicker(const engine::SpriteFrame& photo, int rotation);

    PlatformBridge platformBridge;
    ui::Fonts fonts;
    LoadedPhoto loadedPhoto;

private:
    void recordDeviceFacts(const std::string& locale);
    void fitView();

    bool launched_ = false;
};

/// Lets time pass again, whether the frame loop was paused or stopped.
void resumeFrameLoop();

/// Lays a screen out again, if it exists.
template <class Screen>
void updateRotationOf() {
    if (Screen* screen = Screen::sharedInstance())
        screen->updateRotation();
}

} // namespace tablebright
