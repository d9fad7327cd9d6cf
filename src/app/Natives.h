// What the activity can tell and ask the library. Before the launch, or without the screen that it is meant
// for, a call does nothing and a question is answered with false or 0.
#pragma once

#include "app/DialogTag.h"

#include <string>

namespace tablebright::natives {

// For the GL thread.

void resumeEngine();
void onStart();
void pushDialogButton(int button, DialogTag tag);
/// The player has picked a photo. `rotation` is the code of the turn that sets it upright.
void setEngineBGImage(const std::string& path, int rotation);
void setGCLogin(bool signedIn);
void setUpdateAvailable(bool available);
void setInterstitialLock();
void afterInterstitialClosed();
/// `side` is 0 without a cutout, 1 for one on the right and 2 for one on the left.
void handleScreenCutouts(int side);
void calculateLocalNotifications();
void openCustomRating();

int getOrientation();
bool getSettingsSound();
bool getSettingsPersonalized();
bool getSettingsFullscreen();
bool getPlayMenuOpen();
bool getIsIpad();
bool getBannerAllowed();
/// In points.
float getEngineWindowWidth();
float getEngineWindowHeight();
float getEngineContentScale();

// For any thread: these act at the start of the next frame.

void updateMenuRotation();
void firstStartPopup();
void firstStartPopupWithTutorial();

} // namespace tablebright::natives
