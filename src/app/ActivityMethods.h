// The Java methods of the activity that the library calls, spelled as the activity spells them.
#pragma once

#include "engine/jni/JavaObject.h"

#include <string>

namespace tablebright::activity {

// JNI's form of a class name, with slashes where Java source has dots. It has to match the Java
// package and class exactly, and the C++ compiler cannot check that: a rename on one side alone
// builds and then fails at run time.
inline constexpr const char* AppActivityClassName = "at/qorv/Tablebright/SuperAppActivity";

/// The static method that answers the running activity.
inline constexpr const char* factoryMethod = "create";

using engine::jni::Method;

// Device facts.
inline constexpr Method<bool(std::string)> isPKGID{"isPKGID"};
// Answers yes or no, not the name of a flavour. JNI tells methods apart by name and signature
// together; one without parameters that returns a boolean is `()Z`, so the type here matters as
// much as the text.
inline constexpr Method<bool()> getFontFlavour{"getFontFlavour"};
inline constexpr Method<std::string()> getDeviceLocale{"getDeviceLocale"};
// The misspelling belongs to the name that is looked up. Correcting the text here alone would no
// longer match the activity's method.
inline constexpr Method<std::string()> getDeviceLangauage{"getDeviceLangauage"};
inline constexpr Method<std::string()> getDeviceType{"getDeviceType"};
inline constexpr Method<bool()> getMediatekCPU{"getMediatekCPU"};
inline constexpr Method<bool()> getLowAspectRatioPhablet{"getLowAspectRatioPhablet"};
inline constexpr Method<bool()> deviceHasSoftKeys{"deviceHasSoftKeys"};
inline constexpr Method<bool()> getOnline{"getOnline"};
inline constexpr Method<std::string()> getAppVersionNumber{"getAppVersionNumber"};
inline constexpr Method<std::string(int)> getLocalizedMonthName{"getLocalizedMonthName"};

// The window.
inline constexpr Method<void(int)> setOrientation{"setOrientation"};
inline constexpr Method<void(bool)> setStatusBarHidden{"setStatusBarHidden"};
inline constexpr Method<void()> closeApp{"closeApp"};

// Ads.
inline constexpr Method<void()> initAds{"initAds"};
inline constexpr Method<void()> hideAds{"hideAds"};
inline constexpr Method<void()> createAndLoadNewInterstitial{"createAndLoadNewInterstitial"};
inline constexpr Method<void(bool)> setAdsAudioVolume{"setAdsAudioVolume"};

// Analytics and consent.
inline constexpr Method<void()> initFirebase{"initFirebase"};
inline constexpr Method<void(std::string)> sendEvent{"sendEvent"};
// Both parameters are strings, so swapped arguments still compile; only the order at the call
// keeps them apart.
inline constexpr Method<void(std::string, std::string)> setUserProperty{"setUserProperty"};
inline constexpr Method<void(bool)> setAnalyticsEnabled{"setAnalyticsEnabled"};
// This name and the next begin with a capital, unlike the other methods here. JNI lookup is
// case-sensitive, so the capital has to stay.
inline constexpr Method<void(bool)> VungleUpdateConsentStatusJava{"VungleUpdateConsentStatusJava"};
inline constexpr Method<void(bool)> VungleUpdateCCPAStatusJava{"VungleUpdateCCPAStatusJava"};

// Dialogs and notifications.
inline constexpr Method<void(std::string, std::string, std::string, std::string, int)> showPopup{"showPopup"};
// Returns nothing, so a chosen image cannot come back through this call; it has to arrive by
// another way.
inline constexpr Method<void()> openImagePicker{"openImagePicker"};
inline constexpr Method<bool()> areNotiAllowed{"areNotiAllowed"};
// Two strings followed by two ints: the types catch neither a swap within the strings nor one
// within the ints.
inline constexpr Method<void(std::string, std::string, int, int)> showLocalNotification{
    "showLocalNotification"};

// Other apps.
inline constexpr Method<void(std::string)> openURL{"openURL"};
inline constexpr Method<void(std::string)> openMarketURL{"openMarketURL"};
inline constexpr Method<void(std::string)> openAppOnDevice{"openAppOnDevice"};
// The one method of this group that answers; the others return void, so their callers learn
// nothing from the call about whether something opened.
inline constexpr Method<bool(std::string)> isOnDevice{"isOnDevice"};
inline constexpr Method<void()> openInAppReview{"openInAppReview"};
inline constexpr Method<void()> gotoFacebookPage{"gotoFacebookPage"};
inline constexpr Method<void(std::string, std::string)> androidShare{"androidShare"};
inline constexpr Method<void(std::string, std::string, std::string)> androidSupport{"androidSupport"};

// The game service.
inline constexpr Method<void(std::string, int, bool)> reportAchievment{"reportAchievment"};
// Takes a whole string map in one call, where the other methods here take only strings, ints and
// bools.
inline constexpr Method<void(engine::jni::StringMap)> sendScoreMap{"sendScoreMap"};
inline constexpr Method<void()> showLeaderboard{"showLeaderboard"};
inline constexpr Method<void(std::string)> showLeaderboardWithID{"showLeaderboardWithID"};
inline constexpr Method<void()> showAchievements{"showAchievements"};

} // namespace tablebright::activity
