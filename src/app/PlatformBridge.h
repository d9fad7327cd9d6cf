// The library's one way to the platform: the Java activity, the device and its calendar. Without
// the activity, or without one of its methods, a request does nothing and a query answers a fixed
// default. Each group of operations has its own file under `app/bridge/`.
#pragma once

#include "app/DeviceFacts.h"
#include "app/DialogTag.h"
#include "app/Edition.h"
#include "app/InterstitialAction.h"
#include "challenges/CalendarCell.h"
#include "challenges/EventCode.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::jni {
class JavaObject;
}

namespace tablebright {

class PlatformBridge {
public:
    explicit PlatformBridge(std::shared_ptr<engine::jni::JavaObject> activity);

    // The device and the window.

    void createJavaInstance();
    /// Values that are not positive, or empty, keep their defaults.
    void setAndroidDeviceAttributes(float aspectRatio, float diagonalInches, int apiLevel,
                                    const std::string& countryCode);
    const DeviceFacts& device() const { return device_; }
    /// The tablet layout.
    bool isIPad() const { return device_.isTabletLayout(); }
    /// A long phone.
    bool isIphoneXSettings() const { return device_.isLongPhone(); }
    /// A large tablet.
    bool isIpadXSettings() const { return device_.isLargeTablet(); }
    /// 1 in portrait, else 0.
    int getDeviceOrientation() const;
    bool isAppID(const std::string& packageId) const;
    /// Asks the activity, where `isEdition` reads what the first start recorded.
    bool probeEdition(Edition edition) const;
    bool getFontFlavour() const;
    std::string getDeviceLocale() const;
    std::string getDeviceLangauage() const;
    std::string getDeviceType() const;
    std::string getAppVersionNumer() const;
    bool isMediatekCPU() const;
    bool isLowAspectRatioPhablet() const;
    bool deviceHasSoftKeys() const;
    bool isOnline() const;
    bool needsUpdate() const { return storeUpdateAvailable; }
    bool existFile(const std::string& path) const;
    /// True while no photo of the player's is stored.
    bool backgroundImageIsNull() const;
    void setOrientation(int code) const;
    void changeStatusBarHidden(bool hidden) const;
    void closeApp() const;

    // Operations that other platforms answer and that are constant on this one.

    bool isSmallPhone() const { return false; }
    bool isFoundationSmaller() const { return false; }
    bool isRPScreenRecorderEnabled() const { return false; }
    bool askForAATDate() const { return false; }
    bool ATTnochAbfragbar() const { return false; }
    float getUIScreenScale() const { return 1.0f; }
    float getOsVersion() const { return 10.0f; }
    void setStatusBarHidden(bool /*hidden*/) const {}
    void requestReview() const {}
    void saveICloudData() const {}
    void createAdvertisingATT() const {}
    void checkForNewInterstitial() const {}
    void authenticateGameKitPlayer() const {}

    // Ads. None is ever put on screen.

    void createAdvertising();
    bool afterInterstitialShown() const { return interstitialLock; }
    void disableAds() const;
    void enableAds() { bannerAllowed = false; }
    void checkForNewInterstitials() const;
    void setAdsAudioVolume(bool muted) const;
    /// Goes on with the action before it returns.
    void openInterstitial(InterstitialAction action);
    void afterClosingInterstitial();

    // Analytics and consent.

    void initFirebase() const;
    void setAnalyticsCollectionEnabled(bool on) const;
    void sendFirebaseEvent(const std::string& name) const;
    void setUserPropertyString(const std::string& name, const std::string& value) const;
    void setFirebaseUserPropertyString(const std::string& value, const std::string& name) const;
    /// Passes the stored consent on to the analytics and the ad network.
    void setGDPRSettings() const;

    // Dialogs, notifications and other apps.

    /// Takes localised texts. The answer comes back through `GameApplication::pushAlertView`.
    void showPopup(const std::string& title, const std::string& text, const std::string& firstCaption,
                   const std::string& secondCaption, DialogTag tag) const;
    void openImagePicker() const;
    /// Whether a reminder handed to `showLocalNotification` will be shown: no switch may promise one
    /// that nobody delivers.
    bool areNotificationsAllowed() const;
    void registerNotifications() const;
    /// Takes the keys of the texts; the activity looks them up.
    void showLocalNotification(const std::string& titleKey, const std::string& textKey, int delaySeconds,
                               int id) const;
    void openURL(const std::string& address) const;
    void openMarketURL(const std::string& packageId) const;
    void openAppOnDevice(const std::string& packageId) const;
    bool isAppOnDevice(const std::string& identifier) const;
    void openInAppReview() const;
    void gotoFB() const;
    /// Opens the share sheet.
    void showMailComposer(const std::string& subject, const std::string& text) const;
    void showSupportMailComposer(const std::string& to, const std::string& subject,
                                 const std::string& body) const;
    void openSupport() const;

    // The game service.

    void reportAchievment(const std::string& id, int value, bool incremental) const;
    /// Sends the stored edition's wins and best scores, read from the store.
    void submitScore() const;
    /// Sends its streak, times, solved days and trophies.
    void submitScoreAdditional() const;
    /// The id of the stored edition's board for a store key, such as "totalTrophies".
    std::string leaderboardId(std::string_view statistic) const;
    void showLeaderboard() const;
    void showLeaderboard(const std::string& id) const;
    void showAchievements() const;

    // Local dates. Months are 1..12 and years count from 1900.

    /// 1..366
    int getDayOfTheYear() const;
    int getCurrentDayDay() const;
    int getCurrentDayMonth() const;
    int getCurrentDayYear() const;
    /// `which` is "day" or "month"; any other text gives the year.
    int getTodayDateValue(std::string_view which) const;
    /// 1..7, from Sunday.
    int getWeekdayFromDate(int day, int month, int year) const;
    /// The weekday of the month's 1st: 0..6, from Sunday.
    int getMyBDWeekDay(int month, int year) const;
    /// `index` is 0..11.
    std::string getLocalizedMonthName(int index) const;
    std::string getMonthSymbolAtIndex(int index) const { return getLocalizedMonthName(index); }
    std::string getMonthName(int month) const { return getLocalizedMonthName(month - 1); }
    void saveDayDot() const;
    /// True when the day of the month is another than at the last `saveDayDot`.
    bool compareDayDot() const;
    void saveDaySpider() const;
    bool compareDaySpider() const;

    // The daily challenge's days.

    /// The calendar begins on the 1st of the month before this one.
    void setStartDay() const;
    int getStartDayDay() const;
    int getStartDayMonth() const;
    int getStartDayYear() const;
    /// Remembers the day picked in the calendar.
    void saveSelectedDate(int day, int month, int year) const;
    /// Makes the picked day, or else today, the day being played.
    void saveTempDate() const;
    void setSelectedDateNil() const;
    bool isSelectedDateNil() const;
    /// Like `getTodayDateValue`; today's value while no date is selected.
    int getSelectedDateValue(std::string_view which) const;
    /// 1..366; 1 while no date is selected.
    int getDayOfYearForSelectedDate() const;
    std::string getSelectedDateString() const;
    /// Forgets every solved day.
    void setChallengesComplete() const;
    int getChallengesCompleteCount() const;
    /// Marks the selected date solved.
    void calculateTotalTrophies() const;
    /// Recounts "totalTrophies" from the solved days.
    void calculateTotalTrophiesSave() const;
    /// The state of one cell, its counts continuing those of the `previous` cell. The selected date
    /// is looked at only with `askSelected` and a `selectedYear` other than 0.
    CalendarCellState createDailyChallenge(const CalendarCell& cell, bool askSelected, int selectedYear,
                                           const CalendarCellState& previous) const;

    // Events and reminders.

    /// Takes the full year. With `today` set the date is ignored.
    EventCode isEventRunning(bool today = true, int day = 1, int month = 1, int year = 1) const;
    /// Seconds until the running event ends; 0 without one.
    int calculateRemainingEventTime() const;
    void calculateLocalNotifications() const;

    /// Held by the activity around an interstitial, so that the return does not count as a start.
    bool interstitialLock = false;
    bool bannerAllowed = false;
    bool storeUpdateAvailable = false;

private:
    void continueAfterInterstitial();
    bool hasEvents() const;

    std::shared_ptr<engine::jni::JavaObject> activity_;
    DeviceFacts device_;
    InterstitialAction pendingInterstitialAction_ = InterstitialAction::None;
};

/// The running application's bridge.
PlatformBridge& bridge();

} // namespace tablebright
