// The bridge: ads and the interstitial step.
#include "app/ActivityMethods.h"
#include "app/GameApplication.h"
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "app/SoundPlayer.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

using engine::store;

// Passes ad requests on to the Java activity and carries the action that waits behind an
// interstitial. openInterstitial stores the action and hands it to GameApplication at once, with
// no ad call in between. continueAfterInterstitial then puts it back to None, so
// afterClosingInterstitial, which restores orientation, frame loop and sound first, passes None
// unless an action was stored in the meantime.
void PlatformBridge::createAdvertising() {
    interstitialLock = false;
    activity_->call(activity::initAds);
}

void PlatformBridge::disableAds() const {
    activity_->call(activity::hideAds);
}

void PlatformBridge::checkForNewInterstitials() const {
    activity_->call(activity::createAndLoadNewInterstitial);
}

void PlatformBridge::setAdsAudioVolume(bool muted) const {
    activity_->call(activity::setAdsAudioVolume, muted);
}

void PlatformBridge::openInterstitial(InterstitialAction action) {
    pendingInterstitialAction_ = action;
    continueAfterInterstitial();
}

void PlatformBridge::afterClosingInterstitial() {
    setOrientation(store().get(keys::SettingOrientation));
    store().set(keys::InterIsOpen, false);
    resumeFrameLoop();
    SoundPlayer::setEnableEffects(store().get(keys::SettingSound));
    store().set(keys::closeInterstitial, true);
    continueAfterInterstitial();
}

void PlatformBridge::continueAfterInterstitial() {
    // An action stored while this callback runs is wiped by the reset that follows it.
    GameApplication::current()->interstitialCallBack(pendingInterstitialAction_);
    pendingInterstitialAction_ = InterstitialAction::None;
}

} // namespace tablebright
