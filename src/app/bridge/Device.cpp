// The bridge: the device and the window.
#include "app/ActivityMethods.h"
#include "app/Config.h"
#include "app/PlatformBridge.h"
#include "app/keys/Options.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

// Answers questions about the device and the window, for the most part by asking the Java activity
// and handing over a default such as "en" or false. The constructor only keeps the shared
// activity; createJavaInstance connects it. setAndroidDeviceAttributes fills device_, whose
// country code and Android facts go into the date text and the support mail.
PlatformBridge::PlatformBridge(std::shared_ptr<engine::jni::JavaObject> activity)
    : activity_(std::move(activity)) {}

void PlatformBridge::createJavaInstance() {
    activity_->connect();
}

void PlatformBridge::setAndroidDeviceAttributes(float aspectRatio, float diagonalInches, int apiLevel,
                                                const std::string& countryCode) {
    // Starts from the defaults, so a value refused below falls back on its default and not on what
    // an earlier call had set.
    device_ = {};
    if (aspectRatio > 0)
        device_.deviceAspectRatio = aspectRatio;
    if (diagonalInches > 0)
        device_.deviceDiagonalInches = diagonalInches;
    if (apiLevel > 0)
        device_.androidApiLevel = apiLevel;
    // A level of 0 or less marks a system other than Android. androidApiLevel then keeps its
    // default and says nothing about the machine, so check this flag before using it.
    device_.androidSystem = apiLevel > 0;
    if (!countryCode.empty())
        device_.deviceCountryCode = countryCode;
}

int PlatformBridge::getDeviceOrientation() const {
    // Read from the engine's visible size and not from the activity: 1 is portrait, 0 everything
    // else.
    return engine::visibleSize().isPortrait() ? 1 : 0;
}

bool PlatformBridge::isAppID(const std::string& packageId) const {
    return activity_->ask(activity::isPKGID, false, packageId);
}

bool PlatformBridge::probeEdition(Edition edition) const {
    // An activity that says yes to the id "nothing" makes this true for whichever edition is asked
    // about, so a true result does not prove that the edition's own package id matched.
    return isAppID(config::of(edition).packageId) || isAppID("nothing");
}

bool PlatformBridge::getFontFlavour() const {
    return activity_->ask(activity::getFontFlavour, false);
}

std::string PlatformBridge::getDeviceLocale() const {
    return activity_->ask(activity::getDeviceLocale, "US");
}

std::string PlatformBridge::getDeviceLangauage() const {
    return activity_->ask(activity::getDeviceLangauage, "en");
}

std::string PlatformBridge::getDeviceType() const {
    return activity_->ask(activity::getDeviceType, "not available");
}

std::string PlatformBridge::getAppVersionNumer() const {
    return activity_->ask(activity::getAppVersionNumber, "1.0");
}

bool PlatformBridge::isMediatekCPU() const {
    return activity_->ask(activity::getMediatekCPU, false);
}

bool PlatformBridge::isLowAspectRatioPhablet() const {
    return activity_->ask(activity::getLowAspectRatioPhablet, false);
}

bool PlatformBridge::deviceHasSoftKeys() const {
    return activity_->ask(activity::deviceHasSoftKeys, false);
}

bool PlatformBridge::isOnline() const {
    return activity_->ask(activity::getOnline, false);
}

bool PlatformBridge::existFile(const std::string& path) const {
    return engine::files().exists(path);
}

bool PlatformBridge::backgroundImageIsNull() const {
    // Goes by the stored flag alone; whether an image file exists is not looked up here.
    return !engine::store().get(keys::AndroidCustomImage);
}

void PlatformBridge::setOrientation(int code) const {
    activity_->call(activity::setOrientation, code);
}

void PlatformBridge::changeStatusBarHidden(bool hidden) const {
    activity_->call(activity::setStatusBarHidden, hidden);
}

void PlatformBridge::closeApp() const {
    activity_->call(activity::closeApp);
}

} // namespace tablebright
