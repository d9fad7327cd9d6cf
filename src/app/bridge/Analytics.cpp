// The bridge: analytics and consent.
#include "app/ActivityMethods.h"
#include "app/PlatformBridge.h"
#include "app/keys/Platform.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

// Passes analytics calls and the player's consent to the Java activity. The consent is derived
// afresh from two stored settings on each call of setGDPRSettings, so a changed setting has an
// effect only once that method runs again.
void PlatformBridge::initFirebase() const {
    activity_->call(activity::initFirebase);
}

void PlatformBridge::setAnalyticsCollectionEnabled(bool on) const {
    activity_->call(activity::setAnalyticsEnabled, on);
}

void PlatformBridge::sendFirebaseEvent(const std::string& name) const {
    activity_->call(activity::sendEvent, name);
}

void PlatformBridge::setUserPropertyString(const std::string& name, const std::string& value) const {
    activity_->call(activity::setUserProperty, name, value);
}

// Takes the value first and the name second, the reverse of setUserPropertyString. Both are
// strings, so swapped arguments compile without a warning.
void PlatformBridge::setFirebaseUserPropertyString(const std::string& value, const std::string& name) const {
    setUserPropertyString(name, value);
}

void PlatformBridge::setGDPRSettings() const {
    // Both settings must be true; one alone counts as a refusal.
    const bool consent =
        engine::store().get(keys::SettingGDPR) && engine::store().get(keys::SettingGDPROptIn);
    // The analytics take a property only while they are switched on.
    if (consent)
        setAnalyticsCollectionEnabled(true);
    setUserPropertyString("allow_personalized_ads", consent ? "true" : "false");
    // Switching off comes last, so that the "false" above is still taken.
    if (!consent)
        setAnalyticsCollectionEnabled(false);
    // The two statuses are opposites: consent sends true and then false, a refusal false and then
    // true.
    activity_->call(activity::VungleUpdateConsentStatusJava, consent);
    activity_->call(activity::VungleUpdateCCPAStatusJava, !consent);
}

} // namespace tablebright
