/*
 * Presses the rows of the settings list and checks three things together: the stored option, the
 * state the row shows, and the effect on the running game or on the calls made to the platform.
 * Small helpers read the live engine and the sound list, so they follow the game through a
 * restart. Further cases cover links that leave the app, pages that replace the settings, and the
 * style previews, which are looked up by picture name after the store has been filled with usual
 * and unusual values.
 */
#include "harness/SettingsGame.h"

#include "app/Config.h"
#include "app/ShippedPage.h"
#include "app/SoundPlayer.h"
#include "engine/audio/AudioPlayer.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/TopLabels.h"
#include "table/TableTop.h"

#include <algorithm>

namespace tablebright::test {
namespace {

// Looks the engine up at each call, so the answer is also right after a restart. The reference
// belongs to the current table and should not be kept across one.
const TableOptions& tableOptions() {
    return GameEngine::sharedInstance()->tableTop().options();
}

// White is the undimmed colour, so a single card of another colour is enough. With no cards the
// answer is false.
bool anyCardDimmed() {
    return std::ranges::any_of(GameEngine::sharedInstance()->cards(),
                               [](const Card* card) { return card->color() != colors::white; });
}

// Counts the loops that are sounding now. The number of starts would not do, as it also includes
// loops that have since been stopped.
int musicLoops(SettingsGame& game) {
    return static_cast<int>(std::ranges::count_if(
        game.sounds(), [](const PlayedSound& sound) { return sound.loop && sound.playing; }));
}

// One row of the list: the key of its caption, the option it must flip, and optionally a probe of
// the running game. Caption and option often differ in name, such as "points", which governs the
// time label, so the pairing has to be spelled out.
struct Switch {
    const char* textKey;
    Key<bool> option;
    /// Whether the running game behaves as if the option were on; empty where it reads the store at each use.
    std::function<bool()> inEffect{};
};

TEST(SettingsOptions, EachSwitchAppliesAtOnceAndLastsOverARestart) {
    // Kept as a function and called inside each probe, so that the probes read the screen that
    // exists at that moment, also after the restart.
    const auto screen = SettingsGame::screen;
    const Switch switches[] = {
        {"Fullscreen", keys::SettingBar, [&] { return screen().layout.statusBarShown; }},
        {"Score", keys::SettingPointsRealEnabled,
         [&] {
             // The opacity is checked too, because a label can be faded out without being hidden.
             return screen().topLabels.pointsLabel.isShown() && screen().topLabels.pointsLabel.opacity() > 0;
         }},
        {"points", keys::SettingPointsEnabled, [&] { return screen().topLabels.timeLabel.isShown(); }},
        {"Lefty", keys::SettingLeft,
         [&] { return screen().bottomBar.settingsButton.x() > screen().bottomBar.undoButton.x(); }},
        {"parallax", keys::SettingParallax,
         [] { return tableOptions().parallaxEnabled && director().isAccelerometerEnabled(); }},
        {"Animation", keys::SettingAnimation, [] { return tableOptions().dragAnimation; }},
        {"Sound", keys::SettingMusik, [] { return audio().findLoop("jazz01.mp3") != AudioPlayer::noSound; }},
        {"autoComplete", keys::SettingAutoComplete, [] { return tableOptions().autoCompleteEnabled; }},
        {"AutoHint", keys::SettingAutoHint, [] { return tableOptions().autoHintEnabled; }},
        {"darkenRow", keys::SettingDarkenRow, anyCardDimmed},
        {"showMoves", keys::SettingShowMoves, [] { return tableOptions().showMoves; }},
        {"TapToMove", keys::SettingTapToMove},
        {"localNot", keys::SettingLocalNoti},
        {"expandetLabel", keys::SettingExpandetHint},
        {"wonDisable", keys::SettingNoWonAnimation},
        {"autocomplete Popup", keys::SettingAutoCompletePopup},
    };
    SettingsGame game;
    const auto expectState = [&](const Switch& row, bool on) {
        SCOPED_TRACE(row.textKey);
        EXPECT_EQ(store().get(row.option), on);
        EXPECT_EQ(game.showsOn(row.textKey), on);
        // Without a probe the expected value is compared with itself, so such a row is judged by
        // the store and the picture alone.
        EXPECT_EQ(row.inEffect ? row.inEffect() : on, on);
    };

    game.openSettings();
    // Keyed by the address of each row, which stays valid because the array outlives the map.
    std::map<const Switch*, bool> chosen;
    for (const Switch& row : switches) {
        // The target is the opposite of what is stored, so the loop works whatever the default of
        // an option is.
        chosen[&row] = !store().get(row.option);
        expectState(row, !chosen[&row]);
        game.pressRow(row.textKey);
        expectState(row, chosen[&row]);
    }
    // The probe for this row reads the layout; this line checks that the platform was told to hide
    // the bar as well.
    EXPECT_TRUE(game.activity().callsOf("setStatusBarHidden").back().flag(0));

    game.killAndRestart();
    game.settle();
    game.openSettings();
    // All options are now flipped at once, so this pass also finds a switch that disturbed one
    // pressed earlier.
    for (const auto& [row, on] : chosen)
        expectState(*row, on);
}

TEST(SettingsOptions, EachEditionHasItsOwnRows) {
    // The order here decides the order of the names in the result, not the order of the rows on
    // screen. Each name found is followed by a space, which is why the expected strings end in
    // one.
    const char* optional[] = {"autoComplete", "TapToMove", "darkenRow",
                              "showMoves",    "quickUndo", "EVENTSSTRING"};
    const std::pair<Edition, std::string> editions[] = {
        {Edition::FreeCell, "autoComplete TapToMove darkenRow showMoves "},
        {Edition::Klondike, "autoComplete TapToMove quickUndo EVENTSSTRING "},
        {Edition::Spider, "TapToMove darkenRow quickUndo "},
        {Edition::Pyramid, "quickUndo EVENTSSTRING "},
    };
    for (const auto& [edition, expected] : editions) {
        SettingsGame game({.edition = edition});
        game.openSettings();
        std::string rows;
        for (const char* textKey : optional)
            rows += game.findLabel(localized(textKey)) ? format("%s ", textKey) : "";
        EXPECT_EQ(rows, expected);
    }
}

TEST(SettingsOptions, TheEmptyPlacesTakeTheChosenLook) {
    SettingsGame game;
    game.openSettings();
    // The sprite is looked up once and read after each press, so the look has to change on the
    // table that is already there, without a new deal.
    const Sprite& place = game.table().tableTop().placeholder(Pile::FirstFoundation);
    game.pressInList(game.label(localized("AblageStapel_B")));
    EXPECT_NE(place.picture().find("_dark"), std::string::npos);
    game.pressInList(game.label(localized("AblageStapel_C")));
    EXPECT_EQ(place.picture(), "totalEmptyCard.webp");
    // The tags count from 0, so the third look carries 2.
    EXPECT_EQ(game.findButton("SuitButtonSelLarge.webp")->tag(), 2);
}

TEST(SettingsOptions, TheEffectsGoFromOnToReducedToOffInBothRows) {
    SettingsGame game;
    game.openSettings();
    // Two controls start with the same caption. The lower one is held by reference because its
    // caption changes with the state and could not be found by "Effects" later.
    const MenuItem& lower = game.control("Effects");
    const int clicks = game.timesPlayed("Button.mp3");

    game.pressInList(lower);
    EXPECT_TRUE(game.findSprite("soundMiddle.webp"));
    EXPECT_TRUE(game.findLabel(localized("Effects") + " " + localized("Reduced")));
    // Reduced still counts as enabled; it is the click of the buttons that falls silent, as the
    // unchanged count further down shows.
    EXPECT_TRUE(SoundPlayer::isEnabledEffects());
    game.pressRow("TapToMove");

    // The lower row's caption has changed, so this is the upper one.
    game.pressRow("Effects");
    EXPECT_EQ(lower.picture(), "ButtonDisabled.webp");
    EXPECT_FALSE(game.findLabel(localized("Reduced")));
    EXPECT_TRUE(game.activity().callsOf("setAdsAudioVolume").back().flag(0));
    // Three presses have been made since the count was taken, and none of them may have clicked:
    // the first already switches to reduced, the second happens in that state, the third switches
    // off.
    EXPECT_EQ(game.timesPlayed("Button.mp3"), clicks);

    game.pressInList(lower);
    EXPECT_TRUE(game.findSprite("soundOn.webp"));
    // The press that switches the effects back on is heard itself, hence exactly one more.
    EXPECT_EQ(game.timesPlayed("Button.mp3"), clicks + 1);
}

TEST(SettingsOptions, TheMusicNeverPlaysTwiceAndAStaleIdSilencesNothingElse) {
    SettingsGame game({.preset = [] { store().set(keys::SettingMusik, true); }});
    game.openSettings();
    const int other = SoundPlayer::play2d("Button.caf");
    // Plants the id of an unrelated sound where the id of the music is kept. Stopping whatever
    // this id names would silence the button sound, which must go on playing.
    store().set(keys::backgroundMusicActive, other);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(musicLoops(game), 1);
        game.pressRow("Sound");
        EXPECT_EQ(musicLoops(game), 0);
        EXPECT_TRUE(audio().isPlaying(other));
        // Switches the music on again, so that the check at the top of the next round would find a
        // second loop.
        game.pressRow("Sound");
    }
}

TEST(SettingsOptions, RemindersWithoutPermissionGoOffAgainWhateverTheAnswer) {
    SettingsGame game({.preset = [] { store().set(keys::SettingLocalNoti, false); }});
    game.activity().answers["areNotiAllowed"] = false;
    game.openSettings();
    for (const int button : {0, 1}) {
        game.pressRow("localNot");
        // The row shows as on while the question is open and must fall back with either answer,
        // since the permission is still refused.
        EXPECT_TRUE(game.showsOn("localNot"));
        game.answerDialog(button);
        EXPECT_FALSE(game.showsOn("localNot"));
    }
}

TEST(SettingsOptions, ConsentIsWithdrawnOnlyOnConfirmationAndGivenAtOnce) {
    SettingsGame game;
    game.openSettings();
    game.pressRow("ATT_ON");
    // Here 1 keeps the consent and 0 withdraws it, the reverse of the question about a new deal,
    // where 1 is the yes.
    game.answerDialog(1);
    EXPECT_TRUE(game.showsOn("ATT_ON"));

    game.pressRow("ATT_ON");
    game.answerDialog(0);
    EXPECT_FALSE(game.showsOn("GDPR_opt"));
    EXPECT_FALSE(game.activity().callsOf("setAnalyticsEnabled").back().flag(0));

    // Once consent is withdrawn the row is found under another caption. Giving it again takes
    // effect with this one press, without a dialog.
    game.pressRow("GDPR_opt");
    EXPECT_FALSE(game.openDialog());
    EXPECT_TRUE(game.showsOn("ATT_ON"));
    EXPECT_TRUE(game.activity().callsOf("setAnalyticsEnabled").back().flag(0));
}

TEST(SettingsOptions, TheWithdrawalOfConsentPromisesNoAdsWhereTheGameShowsNone) {
    const std::pair<const char*, const char*> systems[] = {{"", "ATT_Withdraw_Desktop"},
                                                           {"33", "ATT_Withdraw"}};
    for (const auto& [sdkVersion, question] : systems) {
        SettingsGame game({.language = "de", .sdkVersion = sdkVersion});
        game.openSettings();
        game.pressRow("ATT_ON");
        ASSERT_EQ(game.openDialog(), DialogTag::WithdrawConsent);
        // Arguments are counted from 0, so this is the second one passed to the popup.
        EXPECT_EQ(game.activity().callsOf("showPopup").back().text(1), localized(question)) << question;
    }
}

TEST(SettingsOptions, TheEventSwitchHidesTheEventButtonOfTheGameScreen) {
    SettingsGame game({.edition = Edition::Klondike, .time = {2026, 12, 22}});
    game.openSettings();
    const MenuItem& eventsButton = game.screen().bottomBar.secondRow.eventsButton;
    for (const bool offered : {false, true}) {
        // In this edition the row with this caption governs the event button. The option that the
        // same caption flips in the default edition must stay untouched, which is checked after
        // each press.
        game.pressRow("autocomplete Popup");
        EXPECT_EQ(eventsButton.isVisible(), offered);
        EXPECT_TRUE(store().get(keys::SettingAutoCompletePopup));
    }
}

TEST(SettingsOptions, TheEventIconFirstSwingsTheSameWayInEitherReadingDirection) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        SettingsGame game({.edition = Edition::Klondike, .language = language, .time = {2026, 12, 22}});
        game.openSettings();
        Sprite* icon = nullptr;
        game.list().forEachInDrawingOrder([&](Node& node) {
            // Each match overwrites the one before, so the icon drawn last is the one measured.
            if (auto* sprite = dynamic_cast<Sprite*>(&node);
                sprite && sprite->picture().starts_with("eventIcon_"))
                icon = sprite;
        });
        ASSERT_TRUE(icon);
        // The swing is measured from the angle at rest, so the limits below hold even if that
        // angle is not zero.
        const float lean = icon->rotation();
        float firstTurn = 0;
        float least = lean;
        float most = lean;
        for (int frame = 0; frame < 240; ++frame) {
            game.wait(1 / 60.0f);
            const float turn = icon->rotation() - lean;
            // Keeps the first turn that is clearly more than rounding noise. If the icon never
            // moves the value stays 0 and the check for a negative turn fails.
            if (firstTurn == 0 && std::abs(turn) > 0.01f)
                firstTurn = turn;
            least = std::min(least, icon->rotation());
            most = std::max(most, icon->rotation());
        }
        EXPECT_LT(firstTurn, 0);
        // The icon must swing 6 degrees to each side of its resting angle and be back at rest
        // after the 240 frames.
        EXPECT_NEAR(least, lean - 6, 0.5f);
        EXPECT_NEAR(most, lean + 6, 0.5f);
        EXPECT_NEAR(icon->rotation(), lean, 0.01f);
    }
}

TEST(SettingsLinks, EachWayOutOfTheAppAnswersOnlyTheFirstOfTwoQuickTaps) {
    SettingsGame game({.preset = [] { store().set(keys::GCLogin, true); }});
    game.openSettings();
    // Each control is paired with a piece of text that its request must contain. The references
    // stay usable through the loop because these links leave the settings open.
    const std::pair<const Node*, std::string> links[] = {
        {&game.label(localized("Leaderboards")), "showLeaderboard("},
        {&game.label(localized("Achievements")), "showAchievements("},
        {&game.control("rateit"), "openURL(" + store().get(keys::Link)},
        {&game.control("GDPR_15"), "openURL(" + shippedPage(config::privacyPolicyPage)},
        {&game.control("Support"), config::supportAddress},
        {&game.control("shareapple"), store().get(keys::LinkVellamor)},
        {&game.control("moregames"), format("openURL(%s", config::moreGamesPage)},
    };
    for (const auto& [button, request] : links) {
        game.activity().calls.clear();
        game.pressInList(*button);
        // The second tap follows at once and must be ignored, while the third, 0.6 seconds later,
        // must work again. Three taps therefore make two requests.
        game.pressInList(*button);
        game.wait(0.6f);
        game.pressInList(*button);
        const auto matches = [&](const std::string& made) { return made.find(request) != made.npos; };
        EXPECT_EQ(std::ranges::count_if(game.activity().requests(), matches), 2) << request;
    }
}

TEST(SettingsLinks, TheStatisticsTakeThePlaceOfTheSettingsWithoutAQuestion) {
    SettingsGame game;
    game.openSettings();
    // Leaves a change pending that would bring up the question if the settings were closed in the
    // usual way.
    game.pressInList(game.label("2"));
    game.pressInList(game.label(localized("statistic")));
    game.wait(0.6f);
    EXPECT_EQ(Settings::sharedInstance(), nullptr);
    EXPECT_TRUE(game.screen().overlays.statisticsOpen());
    EXPECT_FALSE(game.openDialog());
    game.goBack();
    EXPECT_FALSE(game.screen().overlays.statisticsOpen());
    // One step back from the statistics leads to the game and not to the settings they replaced.
    EXPECT_TRUE(game.screen().barShown());
}

TEST(SettingsLinks, TheHallOfFameOpensOnItsOwnPage) {
    SettingsGame game({.edition = Edition::Klondike, .time = {2026, 12, 22}});
    game.openSettings();
    game.pressInList(game.label(localized("eventName_upcoming_HallOfFame")));
    game.wait(0.6f);
    EXPECT_EQ(Settings::sharedInstance(), nullptr);
    EXPECT_TRUE(game.findLabel(localized("descriptionText_HallOfFame")));
    // The key must be cleared again once the page has opened.
    EXPECT_FALSE(store().get(keys::quickOpenHallOfFame));
}

TEST(StylePreviews, ShowTheStoredStyleOrWhatStandsInForIt) {
    struct Case {
        int background;
        bool photoStored;
        const char* thumbnail;
    };
    SettingsGame game;
    // The back 41 and the face -3 name no existing style, so the previews must show back 1 and
    // face 10 instead. The backgrounds 28 and 100 fall back to 1a in the same way, but 100 shows
    // the custom picture when a photo is marked as stored.
    store().set(keys::customImagePath, "/no/such/photo.jpg");
    store().set(keys::SettingCardBack, 41);
    store().set(keys::SettingCardFace, -3);
    for (const Case& stored : {Case{8, false, "BackgroundMini_8a.webp"},
                               {9, false, "BackgroundMini_9.webp"},
                               {28, false, "BackgroundMini_1a.webp"},
                               {100, false, "BackgroundMini_1a.webp"},
                               {100, true, "BackgroundMini_Custom.webp"}}) {
        store().set(keys::SettingBackground, stored.background);
        store().set(keys::AndroidCustomImage, stored.photoStored);
        // The settings are opened anew for each case, so the previews are built from the values
        // just stored.
        game.openSettings();
        EXPECT_TRUE(game.findSprite(stored.thumbnail)) << stored.background;
        EXPECT_TRUE(game.findSprite("cardBack_1new.webp"));
        EXPECT_TRUE(game.findSprite("settingsCardPreview_10.webp"));
        game.closeSettings();
    }
}

TEST(StylePreviews, EveryDeckHasAPreviewOfItsOwn) {
    SettingsGame game;
    for (int deck = 1; deck <= 12; ++deck) {
        store().set(keys::SettingCardFace, deck);
        game.openSettings();
        EXPECT_TRUE(game.findSprite(format("settingsCardPreview_%d.webp", deck))) << deck;
        game.closeSettings();
    }
}

TEST(StylePreviews, AWidePhotoIsShrunkToItsRowAndWidensItsFrame) {
    SettingsGame game;
    const std::string path = game.dataDirectory() + "/wide.png";
    // Four bytes for each of the 400 by 200 pixels, all 255, make an opaque white picture twice as
    // wide as it is high.
    ASSERT_TRUE(savePng({400, 200, std::vector<std::uint8_t>(400 * 200 * 4, 255)}, path));
    game.pickPhoto(path, 1);
    game.step();
    game.openSettings();

    const auto previews = game.findSprite("backgroundFrame.webp")->parent()->children();
    // Relies on the photo being the first child of the node that also holds the frame.
    const Node& photo = *previews.front();
    EXPECT_NEAR(photo.boundingBox().size.height, 32, 0.01);
    // The 1 handed over with the photo must arrive as half a turn, which leaves width and height
    // as they were.
    EXPECT_EQ(photo.rotation(), 180);
    EXPECT_TRUE(std::ranges::any_of(previews, [&](const Node* frame) {
        // At a height of 32 the photo is 64 wide. The limit of 65 therefore rules out the photo
        // itself, which shares the position, and is met only by something wider around it.
        return frame->position() == photo.position() && frame->boundingBox().size.width > 65;
    }));
}

} // namespace
} // namespace tablebright::test
