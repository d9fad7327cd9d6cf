/*
 * Plays the game to its screens and popups and has the camera record them. A scene adapts the
 * camera's setup, launches one game or more, then presses, drags and waits its way from picture to
 * picture, so each step relies on the state the last one left. The table at the end hands the
 * scenes to two programs with their own Camera::shoot: the gallery writes a PNG file, and the text
 * check measures the labels on the running scene. A change to a scene therefore affects both.
 */
#include "gallery/Scenes.h"

#include "consent/GDPRScrollView.h"
#include "consent/TutorialScrollView.h"
#include "harness/Celebrations.h"
#include "harness/ChallengePlayer.h"
#include "harness/ScreenGame.h"
#include "results/StatistikScrollView.h"
#include "settings/styles/StyleScrollView.h"

namespace tablebright::test {
namespace {

/// Shoots the list from top to end; its window shows this share of the screen's height.
void shootPages(const Camera& camera, TestApp& app, std::string_view name, ui::ScrollList& list,
                float share) {
    // The transform of a unit square gives the list's scale on the screen, which turns a screen
    // height into the list's own units. With 800 points, a share of 0.4 and a scale of 0.5, a page
    // is 640.
    const float pageHeight =
        visibleSize().height * share / list.toWorld().apply(Rect{{}, {1, 1}}).size.height;
    const auto [top, end] = list.range();
    // A range of 1500 with pages of 640 needs 3 turns and so gives 4 pictures, the last asked for
    // past the end. A list with nothing to scroll gives one.
    const int turns = static_cast<int>(std::ceil((end - top) / pageHeight));
    for (int page = 0; page <= turns; ++page) {
        list.scrollTo(top + pageHeight * static_cast<float>(page));
        app.step();
        camera.shoot(app, format("%s-%02d", name, page + 1));
    }
}

/// The FreeCell edition has no events.
AppSetup duringAnEvent(AppSetup setup) {
    setup.edition = Edition::Klondike;
    setup.time = {2026, 4, 2};
    return setup;
}

void splash(const Camera& camera) {
    AppSetup setup = camera.setup;
    setup.skipSplash = false;
    TestApp app(setup);
    app.wait(1.2f);
    camera.shoot(app, "splash");
}

void consent(const Camera& camera) {
    AppSetup setup = camera.setup;
    setup.consented = false;
    TestApp app(setup);
    app.wait(3);
    GDPRScrollView& text = *GDPRScrollView::sharedInstance();
    shootPages(camera, app, "consent", text, 0.4f);
    app.pressText(localized("CCPA_Link"));
    shootPages(camera, app, "consent-rights", text, 0.4f);
    app.pressText(localized("OK"));
    app.wait(1);
    camera.shoot(app, "consent-welcome-1");
    app.pressPicture("nextTutorialButton.webp");
    app.wait(1);
    camera.shoot(app, "consent-welcome-2");
}

void table(const Camera& camera) {
    // The opening played below needs four free cells, which some editions do not start with.
    ScreenGame game(withStored({{"playedGames", 2}, {"SettingSuits", 4}}, camera.setup));
    game.wait(1);
    camera.shoot(game, "table-dealt");
    // The score alone is pictured first. The loop ends with time and moves switched on, and they
    // stay so for the pictures that follow.
    for (const bool timeAndMoves : {false, true}) {
        store().set(keys::SettingPointsEnabled, timeAndMoves);
        game.screen().pushPoints(timeAndMoves);
        if (!timeAndMoves)
            camera.shoot(game, "table-score-alone");
    }
    game.playOpening(10);
    game.wait(1);
    camera.shoot(game, "table-rotate-hint");
    game.wait(10);
    // The wait may already have taken the bar down, and a tap would then bring it back, as the one
    // after the picture does.
    if (game.screen().barShown())
        game.tapTable();
    camera.shoot(game, "table-bar-down");
    game.tapTable();
    game.pressPicture("hintButton.webp");
    game.wait(0.4f);
    camera.shoot(game, "table-hint");
    game.wait(3);
    // Counts from zero, so this is the eleventh move, the one after the ten played above. The two
    // numbers must stay in step.
    const WrittenMove next = winningLine("first").at(10);
    game.hold(next.card, next.target);
    camera.shoot(game, "table-drag");
}

void messages(const Camera& camera) {
    // Only black cards are left in play, so none can be laid on another, and one free cell is
    // open. Moving KS there fills it, after which no move remains.
    const Position stuck{
        {"AS 2S 3S", "AC 2C 3C", "4S 5S 6S", "4C 5C 6C", "7S 8S 9S", "7C 8C 9C", "TS JS KS", "TC JC"},
        "QS QC KC"};
    ScreenGame game(stuck, camera.setup);
    game.pressPicture("hintButton.webp");
    game.wait(0.5f);
    camera.shoot(game, "messages-free-cell");
    game.wait(2);
    game.drag("KS", cell);
    game.pressPicture("hintButton.webp");
    game.wait(0.5f);
    camera.shoot(game, "messages-no-moves");

    // QH carries JC and would fit on KS. With four full cells and no empty column only one card
    // can move at a time, so the run of two is too long.
    game.resumeAt({{"KS", "JS QH JC", "JH KC", "JD KH", "KD", "QS", "QC", "QD"}, "TS TC TH TD"});
    game.tap("QH");
    camera.shoot(game, "messages-run-too-long");
}

void playMenu(const Camera& camera) {
    for (const bool full : {false, true}) {
        ScreenGame game(full ? duringAnEvent(camera.setup) : camera.setup);
        // Set on both passes, false as well as true, so that neither picture depends on an earlier
        // value.
        natives::setUpdateAvailable(full);
        game.openMenu();
        game.wait(1);
        camera.shoot(game, full ? "play-menu-event-and-update" : "play-menu");
    }
    // The easy mode's title, with the update notice at its end.
    ScreenGame game(withStored({{"GameMode", 2}, {"isSpiderette", 1}, {"LastGameMode", 1}}, camera.setup));
    natives::setUpdateAvailable(true);
    game.openMenu();
    game.wait(1);
    camera.shoot(game, "play-menu-easy-and-update");
}

void popups(const Camera& camera) {
    ScreenGame game(oneMoveFromAutoComplete(), camera.setup);
    // A resumed game shows its Auto buttons at once; the offer is due again once it is switched on.
    game.screen().pushAutoPopup();
    // The position is one move short of the offer, and this is that move.
    game.drag("KD", cell);
    game.wait(1);
    camera.shoot(game, "popups-auto-complete");
    game.pressText(localized("AlertNo"));
    game.wait(1);
    camera.shoot(game, "popups-auto-button");
    natives::openCustomRating();
    game.wait(1);
    camera.shoot(game, "popups-rating");
}

void won(const Camera& camera) {
    const std::pair<const char*, std::map<std::string, int>> wins[]{
        {"won-panel", {{"CloseFactsEnabled", true}}},
        {"won-fact-folded", {{"CloseFactsEnabled", false}}},
        {"won-challenge", {{"wasDailyChallengeActive", true}, {"dailyChallengeRunde", 2}}}};
    for (const auto& [name, values] : wins) {
        ScreenGame game(oneMoveFromTheWin(), withStored(values, camera.setup));
        game.screen().moves = 86;
        game.screen().gameSeconds = 214;
        game.win();
        game.tap(visibleSize().center());
        game.wait(1.5f);
        camera.shoot(game, "won-burst");
        game.wait(5);
        camera.shoot(game, name);
    }
}

void solution(const Camera& camera) {
    AppSetup setup = camera.setup;
    setup.edition = Edition::Klondike;
    ScreenGame game(setup);
    game.chooseFromMenu(game.menu().statisticsButton);
    game.settle();
    camera.shoot(game, "solution-offered");
    game.pressPicture("starButton.webp");
    game.wait(6.1f);
    camera.shoot(game, "solution-playing");
    // The solution plays itself to the win, so its end is awaited by the state of the panel, with
    // 120 as the limit.
    game.waitUntil([] { return TestApp::screen().wonPanelOpen; }, 120);
    game.wait(1.5f);
    camera.shoot(game, "solution-won");
}

void settings(const Camera& camera) {
    SettingsGame game(camera.setup);
    game.openSettings();
    game.wait(1);
    shootPages(camera, game, "settings", game.list(), 0.75f);
    game.pressRow("About");
    game.wait(1);
    camera.shoot(game, "settings-about");
}

void styles(const Camera& camera) {
    ScreenGame game(camera.setup);
    game.screen().pushStyle(StyleTab::Current);
    for (const char* tab : {"backgroundStyle", "cardbackStyle", "cardfaceStyle"}) {
        game.wait(0.5f);
        game.pressText(localized(tab));
        game.wait(0.5f);
        // The instance is asked for again on each tab, so no pointer is carried over from the tab
        // before.
        shootPages(camera, game, format("styles-%s", tab), *StyleScrollView::sharedInstance(), 0.6f);
    }
}

void tutorial(const Camera& camera) {
    SettingsGame game(camera.setup);
    game.openSettings();
    game.pressRow("tutorial");
    game.wait(1);
    shootPages(camera, game, "tutorial", *TutorialScrollView::sharedInstance(), 0.85f);
}

void statistics(const Camera& camera) {
    SettingsGame game(withStored({{"AllWins", 128},
                                  {"playedGames", 171},
                                  {"AllScore", 12480},
                                  {"FourCardTime", 95},
                                  {"totalTime", 53000},
                                  {"totalMoves", 14302}},
                                 camera.setup));
    game.openSettings();
    game.pressInList(game.label(localized("statistic")));
    game.wait(1);
    shootPages(camera, game, "statistics", *StatistikScrollView::sharedInstance(), 0.6f);
}

void calendar(const Camera& camera) {
    ChallengePlayer player(camera.setup);
    store().set(keys::firstDailyQuick, "TRUE");
    // Counted forward from 1 February, 34 days fill the 28 of February 2026 and run to 6 March, so
    // one month is full and the next has begun.
    solveDays({2026, 2, 1}, 34);
    player.openPlayMenu();
    player.pressText(localized("challenge"));
    player.wait(1);
    camera.shoot(player, "calendar");
    player.press(player.findNamed("monthBack"));
    player.wait(1);
    camera.shoot(player, "calendar-full-month");
    player.press(player.findNamed("monthForward"));
    player.pressPlay();
    player.winAndReturn();
    player.wait(2);
    camera.shoot(player, "calendar-crowned");
}

void events(const Camera& camera) {
    ChallengePlayer player(duringAnEvent(camera.setup));
    store().set(keys::eventsGewonnen, "050124-060124-070124-080125-090125-100125-110125-");
    player.openPlayMenu();
    player.press(player.screen().playMenu.eventTile.eventButton);
    player.wait(1);
    camera.shoot(player, "events-begun");
    for (const int level : {3, 8}) {
        // Set before playing, so that the win brings the level after it: 3 leads to the picture
        // events-won-4 and 8 to events-won-9.
        store().set(keys::currentCompletedEventLevel, level);
        player.pressPlay();
        player.winAndReturn();
        player.wait(6);
        camera.shoot(player, format("events-won-%d", level + 1));
    }
    player.pressPicture("ButtonBackgroundGreenChal.webp");
    player.wait(1);
    camera.shoot(player, "events-hall-of-fame");
    player.press(player.findSprite("medal_9_3.webp"));
    player.wait(1);
    camera.shoot(player, "events-hall-of-fame-year");

    // More than three rows, dragged down.
    std::string record;
    // Makes 30 entries, their first two digits running from 01 to 16 and then from 01 to 14.
    for (int index = 0; index < 30; ++index)
        record += format("%02d0126-", 1 + index % 16);
    store().set(keys::eventsGewonnen, record);
    player.pressPlay();
    player.pressPicture("ButtonBackgroundGreenChal.webp");
    const Vec2 middle = visibleSize().center();
    player.drag(middle, middle + Vec2{0, 150}, 4);
    player.wait(0.5f);
    camera.shoot(player, "events-hall-of-fame-scrolled");

    // The completed event's Play button closes the screen. The next event begins tomorrow.
    player.pressPlay();
    player.pressPlay();
    player.setClock({2026, 6, 7, 12});
    player.wait(1.1f);
    player.openPlayMenu();
    player.press(player.screen().playMenu.eventTile.eventButton);
    player.wait(1);
    camera.shoot(player, "events-soon");
}

// Each celebration gets a game of its own and ten seconds. Without a strip, the one picture is
// taken after five.
void celebrations(const Camera& camera) {
    for (const CelebrationType type : allCelebrations()) {
        Celebrating game(type, camera.setup);
        camera.shootStrip(game, format("celebrations-%02d", static_cast<int>(type)), 10);
    }
}

// The gallery searches these names for the text given with --scene, and the text check leaves out
// "celebrations" by name, so a new name there must be changed in both places. The array lives as
// long as the program, which keeps the span returned below valid.
constexpr GalleryScene scenes[]{
    {"splash", splash},     {"consent", consent},    {"table", table},
    {"messages", messages}, {"play-menu", playMenu}, {"popups", popups},
    {"won", won},           {"solution", solution},  {"settings", settings},
    {"styles", styles},     {"tutorial", tutorial},  {"statistics", statistics},
    {"calendar", calendar}, {"events", events},      {"celebrations", celebrations},
};

} // namespace

std::span<const GalleryScene> galleryScenes() {
    return scenes;
}

} // namespace tablebright::test
