// The bridge: dialogs, notifications and other apps.
#include "app/ActivityMethods.h"
#include "app/Config.h"
#include "app/GameApplication.h"
#include "app/PlatformBridge.h"
#include "app/SystemName.h"
#include "app/keys/Options.h"
#include "engine/core/Format.h"
#include "engine/storage/Localization.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {
namespace {

// Passes dialogs, notifications and links to the Java activity, and puts together the support
// mail. openSupport works out the game from the package id, adds the app version, the system, the
// device type and the language to a fixed text, and hands it to showSupportMailComposer.
// registerNotifications either switches the reminders on or, where permission is missing, asks
// through showPopup.
struct SupportedGame {
    Edition edition;
    const char* subject;
};

// Asks about one package id after the other. Whatever matches neither is treated as Spider, and so
// is a question answered with the default false.
SupportedGame supportedGame(const PlatformBridge& platform) {
    if (platform.isAppID(config::of(Edition::FreeCell).packageId))
        return {Edition::FreeCell, "Android FreeCell Support"};
    if (platform.isAppID(config::of(Edition::Klondike).packageId))
        return {Edition::Klondike, "Android Solitaire Support"};
    return {Edition::Spider, "Android Spider Support"};
}

/// The desktop that stands in for a device names itself, so that support knows where the game ran.
std::string operatingSystem(const DeviceFacts& device) {
    if (device.androidSystem)
        return engine::format("Android API Level %d", device.androidApiLevel);
    return thisSystemName();
}

} // namespace

void PlatformBridge::showPopup(const std::string& title, const std::string& text,
                               const std::string& firstCaption, const std::string& secondCaption,
                               DialogTag tag) const {
    // The tag crosses over as a plain int, so the numeric values of DialogTag are part of the
    // agreement with the activity; renumbering the enum changes what arrives there.
    activity_->call(activity::showPopup, title, text, firstCaption, secondCaption, static_cast<int>(tag));
}

void PlatformBridge::openImagePicker() const {
    activity_->call(activity::openImagePicker);
    // The game rests until the activity answers, which a missing one never does.
    if (!activity_->isConnected())
        resumeFrameLoop();
}

bool PlatformBridge::areNotificationsAllowed() const {
    return activity_->ask(activity::areNotiAllowed, false);
}

void PlatformBridge::registerNotifications() const {
    if (areNotificationsAllowed()) {
        // Switches the setting on even if it was off before, and shows no dialog.
        engine::store().set(keys::SettingLocalNoti, true);
        return;
    }
    using engine::localized;
    // A computer has no settings page that could allow them; what it lacks is a notification service.
    const char* details = device().androidSystem ? "Permission_Details" : "Permission_Details_Desktop";
    // The setting is left untouched on this path; the dialog itself grants nothing here.
    showPopup(localized("Permission_Header"), localized(details), localized("AlertYes"), localized("AlertNo"),
              DialogTag::NotificationPermission);
}

void PlatformBridge::showLocalNotification(const std::string& titleKey, const std::string& textKey,
                                           int delaySeconds, int id) const {
    // The title and text go over as keys, not as translated text, unlike the strings that
    // registerNotifications gives to showPopup.
    activity_->call(activity::showLocalNotification, titleKey, textKey, delaySeconds, id);
}

void PlatformBridge::openURL(const std::string& address) const {
    activity_->call(activity::openURL, address);
}

void PlatformBridge::openMarketURL(const std::string& packageId) const {
    activity_->call(activity::openMarketURL, packageId);
}

void PlatformBridge::openAppOnDevice(const std::string& packageId) const {
    activity_->call(activity::openAppOnDevice, packageId);
}

bool PlatformBridge::isAppOnDevice(const std::string& identifier) const {
    return activity_->ask(activity::isOnDevice, false, identifier);
}

void PlatformBridge::openInAppReview() const {
    activity_->call(activity::openInAppReview);
}

void PlatformBridge::gotoFB() const {
    activity_->call(activity::gotoFacebookPage);
}

void PlatformBridge::showMailComposer(const std::string& subject, const std::string& text) const {
    activity_->call(activity::androidShare, subject, text);
}

void PlatformBridge::showSupportMailComposer(const std::string& to, const std::string& subject,
                                             const std::string& body) const {
    activity_->call(activity::androidSupport, to, subject, body);
}

void PlatformBridge::openSupport() const {
    const SupportedGame game = supportedGame(*this);
    // The arguments fill the placeholders in order, so a new line in the text needs its argument
    // at the same position. With API level 33 the system line begins "Android API Level 33",
    // followed by the device type. Strings are passed for %s as they are, which engine::format
    // takes but printf would not.
    const std::string body =
        engine::format("Your Message: \n \n \n"
                       " Game -  %s | %s \n"
                       " Operating System  - %s | %s \n"
                       " Language - %s\n"
                       " I consent to %s storing the above details so that a response can be sent.",
                       config::of(game.edition).title, getAppVersionNumer(), operatingSystem(device_),
                       getDeviceType(), getDeviceLangauage(), config::makerName);
    // The recipient is the same for all games; only the subject tells them apart.
    showSupportMailComposer(config::supportAddress, game.subject, body);
}

} // namespace tablebright
