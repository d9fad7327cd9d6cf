package at.qorv.Tablebright;

/** The keys of the activity's own words in the game's language files, looked up with {@code Engine.text}. */
final class Words {
    static final String OPEN_IN_BROWSER = "OpenInBrowser";
    static final String COPY = "Copy";
    static final String CLOSE = "close";
    static final String CHOOSE_PHOTO = "ChoosePhoto";
    static final String PHOTO_FILES = "PhotoFiles";
    static final String NOTHING_REPORTED = "ReportsEmpty";
    static final String LEADERBOARDS = "Leaderboards";
    static final String ACHIEVEMENTS = "Achievements";

    private Words() {}
}
