package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.time.Month;
import java.time.format.TextStyle;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

/**
 * Stands in for the phone's activity on a desktop. The library finds the public methods by name and
 * signature (see src/app/ActivityMethods.h) and calls them on the GL thread.
 */
public class SuperAppActivity implements Engine.Lifecycle {
    /** The one dialog whose first button is the drastic one. */
    private static final int WITHDRAW_CONSENT_TAG = 160;

    private static SuperAppActivity running;

    private final Options options;
    private final Dialogs dialogs;
    private final Links links;
    private final Reports leaderboards;
    private final Reports achievements;
    private final Reminders reminders;

    SuperAppActivity(Options options) {
        this.options = options;
        dialogs = new Dialogs(options.locale);
        links = new Links(dialogs, Launcher.resources().resolve(Launcher.PAGES));
        leaderboards = new Reports(Words.LEADERBOARDS,
                                   options.dataDirectory.resolve("leaderboards.properties"), dialogs);
        achievements = new Reports(Words.ACHIEVEMENTS,
                                   options.dataDirectory.resolve("achievements.properties"), dialogs);
        reminders = new Reminders(options.edition, options.dataDirectory, System.getenv(), Engine::text,
                                  options.verbose);
    }

    public static void main(String[] arguments) {
        System.exit(Launcher.launch(arguments, SuperAppActivity::new));
    }

    public static SuperAppActivity create() {
        return running;
    }

    /** Plays until the window closes; answers the exit code. */
    int run(Engine.Setup setup) {
        running = this;
        return Engine.run(setup, this);
    }

    @Override
    public void onStart() {
        nativeOnStart();
    }

    @Override
    public void onStop() {
        reminders.replaceAll(SuperAppActivity::nativeCalculateLocalNotifications);
    }

    // The device.

    public boolean isPKGID(String id) {
        return id.equals(BuildConfig.packageId(options.edition.ordinal()));
    }

    public String getAppVersionNumber() {
        return BuildConfig.versionName();
    }

    public boolean getFontFlavour() {
        return true;
    }

    public String getDeviceLocale() {
        return options.locale.getCountry();
    }

    public String getDeviceLangauage() {
        return options.locale.getLanguage();
    }

    public String getDeviceType() {
        return System.getProperty("os.name") + " desktop as " + Options.nameOf(options.device);
    }

    public String getLocalizedMonthName(int index) {
        return Month.of(index + 1).getDisplayName(TextStyle.FULL_STANDALONE, options.locale);
    }

    public boolean getMediatekCPU() {
        return false;
    }

    public boolean getLowAspectRatioPhablet() {
        return false;
    }

    public boolean deviceHasSoftKeys() {
        return false;
    }

    public boolean getOnline() {
        return false;
    }

    public boolean isOnDevice(String identifier) {
        return false;
    }

    // What the desktop really does.

    /** A desktop's status bar is its own panel, which a full-screen window hides. */
    public void setStatusBarHidden(boolean hidden) {
        Engine.setFullScreen(hidden);
    }

    public void showPopup(String title, String text, String first, String second, int tag) {
        int harmless = tag == WITHDRAW_CONSENT_TAG ? 1 : 0;
        dialogs.ask(title, text, new String[] {first, second}, harmless,
                    button -> nativePushDialogButton(button, tag));
    }

    public boolean areNotiAllowed() {
        return reminders.canBeShown();
    }

    public void showLocalNotification(String titleKey, String textKey, int delaySeconds, int id) {
        reminders.schedule(titleKey, textKey, delaySeconds, id);
    }

    public void openImagePicker() {
        new PhotoPicker(dialogs, options.dataDirectory).open();
    }

    public void openURL(String address) {
        links.openPage(address);
    }

    public void gotoFacebookPage() {
        links.openPage(BuildConfig.socialMediaPage());
    }

    public void androidSupport(String to, String subject, String body) {
        links.writeMail(to, subject, body);
    }

    public void androidShare(String subject, String text) {
        dialogs.offerToCopy(subject, text);
    }

    public void openInAppReview() {
        Engine.runOnGLThread(SuperAppActivity::nativeOpenCustomRating);
    }

    public void reportAchievment(String id, int value, boolean incremental) {
        achievements.record(Map.of(id, incremental ? Integer.toString(value) : value + " %"));
    }

    public void sendScoreMap(HashMap<String, String> scores) {
        leaderboards.record(scores);
    }

    public void showLeaderboard() {
        leaderboards.show("");
    }

    public void showLeaderboardWithID(String id) {
        leaderboards.show(id);
    }

    public void showAchievements() {
        achievements.show("");
    }

    public void closeApp() {
        Engine.quit();
    }

    // Requests that have no service behind them here. Nothing is sent anywhere.

    public void setOrientation(int code) {
        accept("setOrientation", code);
    }

    public void initAds() {
        accept("initAds");
    }

    public void hideAds() {
        accept("hideAds");
    }

    public void createAndLoadNewInterstitial() {
        accept("createAndLoadNewInterstitial");
    }

    public void setAdsAudioVolume(boolean muted) {
        accept("setAdsAudioVolume", muted);
    }

    public void initFirebase() {
        accept("initFirebase");
    }

    public void sendEvent(String name) {
        accept("sendEvent", name);
    }

    public void setUserProperty(String name, String value) {
        accept("setUserProperty", name, value);
    }

    public void setAnalyticsEnabled(boolean on) {
        accept("setAnalyticsEnabled", on);
    }

    public void VungleUpdateConsentStatusJava(boolean consented) {
        accept("VungleUpdateConsentStatusJava", consented);
    }

    public void VungleUpdateCCPAStatusJava(boolean optedOut) {
        accept("VungleUpdateCCPAStatusJava", optedOut);
    }

    public void openMarketURL(String packageId) {
        accept("openMarketURL", packageId);
    }

    public void openAppOnDevice(String packageId) {
        accept("openAppOnDevice", packageId);
    }

    private void accept(String request, Object... arguments) {
        if (options.verbose) {
            System.err.println("activity: " + request + " " + Arrays.toString(arguments));
        }
    }

    // The library's entries. These must be called on the GL thread.

    static native void nativeResumeEngine();
    static native void nativeOnStart();
    static native void nativeEndEngine();
    static native void nativePushDialogButton(int button, int tag);
    static native void nativeSetEngineBGImage(String path, int rotation);
    static native void nativeSetGCLogin(boolean signedIn);
    static native int nativeGetOrientation();
    static native boolean nativeGetSettingsSound();
    static native boolean nativeGetSettingsPersonalized();
    static native boolean nativeGetSettingsFullscreen();
    static native boolean nativeGetPlayMenuOpen();
    static native boolean nativeGetIsPausePopupOpen();
    static native boolean nativeGetIsIpad();
    static native boolean nativeGetBannerAllowed();
    static native float nativeGetEngineWindowWidth();
    static native float nativeGetEngineWindowHeight();
    static native float nativeGetEngineContentScale();
    static native void nativeSendDensityToEngine(boolean largeScreen, float density);
    static native void nativeSetUpdateAvailable(boolean available);
    static native void nativeSetInterstitialLock();
    static native void nativeAfterInterstitialClosed();
    static native void nativeHandleScreenCutouts(int ignored, int side);
    static native void nativeCalculateLocalNotifications();
    static native void nativeOpenCustomRating();
    static native void nativeClosePausePopup();
    static native void nativeSetDeviceAttributes();
    static native void nativeApplyRemoteConfig();

    // These may be called on any thread.

    static native void nativeResetAdTimer();
    static native void nativeStartAdTimer();
    static native void nativeUpdateMenuRotation();
    static native void nativeFirstStartPopup();
    static native void nativeFirstStartPopupWithTutorial();
    static native void nativeShowMRECHouseAds();
    static native void nativeHideMRECHouseAds();
    static native void nativeSkipLoading();
}
