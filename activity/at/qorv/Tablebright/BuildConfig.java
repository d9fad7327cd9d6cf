package at.qorv.Tablebright;

/** Configuration that the activity shares with the library. The values stand in src/app/Config.h. */
final class BuildConfig {
    private BuildConfig() {}

    /** Takes the ordinal of an {@link Edition}. */
    static native String packageId(int edition);

    static native String versionName();

    static native String socialMediaPage();
}
