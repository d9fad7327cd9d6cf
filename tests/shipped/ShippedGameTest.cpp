// The game as it ships: ./play, the JVM, a window and the mouse. A twin on the test engine plays the same
// game a step ahead and shows where to click; the settings file shows what came of it.
#include "app/ShippedPage.h"
#include "consent/GDPRScrollView.h"
#include "harness/Paths.h"
#include "harness/SettingsGame.h"
#include "shipped/Desktop.h"
#include "shipped/Session.h"
#include "table/rules/Rules.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tablebright::test {
namespace {

/// The JVM's own font code, which lays out the activity's dialogs, trips its check of native calls.
std::string withoutTheJvmsFontWarnings(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    std::string kept;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool fromFonts = lines[i].starts_with("WARNING in native method: ") && i + 1 < lines.size() &&
                               lines[i + 1].starts_with("\tat sun.font.");
        if (!fromFonts)
            kept += lines[i] + "\n";
        while (fromFonts && i + 1 < lines.size() && lines[i + 1].starts_with("\t"))
            ++i;
    }
    return kept;
}

struct ShippedGame : testing::Test {
    explicit ShippedGame(Edition edition = Edition::FreeCell, DisplaySetup display = {})
        : twin({.device = devices::tablet, .landscape = true, .edition = edition, .consented = false}),
          desktop(display) {}

    using Outcome = std::function<bool(const SettingsStore&)>;

    /// The real game ignores input while it is busy, so the input is repeated until it has had its effect.
    void insist(const std::function<void()>& input, const Outcome& outcome) {
        for (int attempt = 0; attempt < 15; ++attempt) {
            input();
            if (eventually([&] { return outcome(*desktop.readStore()); }, 4))
                return;
        }
        throw std::runtime_error("The game did not react. It printed:\n" + desktop.output());
    }

    void clickCaption(std::string_view key, const Outcome& outcome) {
        twin.wait(2);
        const Label* caption = twin.findLabel(localized(key));
        ASSERT_NE(caption, nullptr) << key;
        const Vec2 point = caption->worldBoundingBox().center();
        twin.tap(point);
        insist([&] { desktop.click(point); }, outcome);
    }

    void play(const WrittenMove& move) {
        const Vec2 from = twin.grip(move.card);
        const Vec2 to = twin.hold(move.card, move.target);
        twin.touchUp(to);
        twin.settle();
        insist([&] { desktop.drag(from, to); },
               [&](const auto& disk) { return disk.get(keys::UndoCounter) == twin.table().getUndoState(); });
    }

    void restart() {
        desktop.game().signal(SIGTERM);
        EXPECT_EQ(desktop.game().waitForExit(), 128 + SIGTERM);
        expectNoComplaints();
        desktop.startGame();
        twin.restart();
        twin.settle();
    }

    void expectNoComplaints() const {
        EXPECT_THAT(withoutTheJvmsFontWarnings(desktop.output()),
                    Not(testing::ContainsRegex("WARNING|Exception|Tablebright: ")));
    }

    /// Through the consent screen and the first-start page.
    void consent() {
        clickCaption("OK", [](const auto& disk) { return disk.get(keys::SettingGDPR); });
        clickCaption("CloseNew", [](const auto& disk) { return !disk.get(keys::firstAd).empty(); });
        twin.wait(2);
    }

    SettingsGame twin;
    Desktop desktop;
};

TEST_F(ShippedGame, AFreshInstallLeadsThroughConsentToAWinThatLasts) {
    desktop.startGame();
    consent();

    for (const WrittenMove& move : winningLine("first")) {
        play(move);
        if (twin.table().getUndoState() == 10)
            restart();
        if (!anyBlocked(twin.board()))
            break;
    }
    // Resumed after the restart, the game shows its Auto buttons at once rather than offering to finish.
    clickCaption("Auto", [](const auto& disk) { return disk.get(keys::AllWins) == 1; });
    insist(
        [&] {
            desktop.click({256, 100});
        },
        [](const auto& disk) { return disk.get(keys::KartenArray).empty(); });

    restart();
    insist([] {}, [](const auto& disk) { return !disk.get(keys::KartenArray).empty(); });
    insist([&] { desktop.pressEscape(); },
           [&](const auto&) { return desktop.game().exitCode().has_value(); });
    EXPECT_EQ(desktop.game().exitCode(), 0);
    EXPECT_EQ(desktop.readStore()->get(keys::AllWins), 1);
    expectNoComplaints();
}

TEST_F(ShippedGame, WhereNothingCanShowRemindersTheirSwitchesReadOffAndTurnedOnAskInVain) {
    desktop.startGame();
    consent();
    EXPECT_FALSE(desktop.readStore()->get(keys::SettingLocalNoti));
    EXPECT_FALSE(desktop.readStore()->get(keys::dailyReminderEnabled));

    // The calendar's first opening goes on to today's challenge; the second shows the calendar.
    for (int opening = 0; opening < 2; ++opening) {
        clickCaption("play", [](const auto&) { return true; });
        std::this_thread::sleep_for(std::chrono::seconds(1));
        clickCaption("challenge", [](const auto& disk) { return !disk.get(keys::firstDailyQuick).empty(); });
        twin.wait(2);
    }
    const MenuItem* reminder = twin.findButton("donotAgainDisabled.webp");
    ASSERT_NE(reminder, nullptr);
    const Vec2 point = reminder->worldBoundingBox().center();
    twin.tap(point);
    insist([&] { desktop.click(point); },
           [](const auto& disk) { return disk.get(keys::dailyReminderEnabled); });

    std::optional<Desktop::Window> dialog;
    ASSERT_TRUE(eventually(
        [&] { return (dialog = desktop.windowTitled(localized("Permission_Header"))).has_value(); }, 10))
        << desktop.output();
    // Its second button, "No", is the last one of the row at its lower right.
    insist(
        [&] {
            desktop.clickPixel(dialog->x + dialog->width - 22 - 48, dialog->y + dialog->height - 22 - 17);
        },
        [](const auto& disk) { return !disk.get(keys::dailyReminderEnabled); });
    EXPECT_FALSE(desktop.windowTitled(localized("Permission_Header")));
    EXPECT_FALSE(desktop.readStore()->get(keys::SettingLocalNoti));

    insist([&] { desktop.pressEscape(); },
           [&](const auto&) { return desktop.game().exitCode().has_value(); });
    EXPECT_EQ(desktop.game().exitCode(), 0);
    expectNoComplaints();
}

TEST_F(ShippedGame, WhereTheDesktopCanShowRemindersLeavingTheGameSetsThemAndTheNextStartClearsThem) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root may give the service manager the mount that it looks for.";
    const Session session;
    desktop.useSession(session.environment());
    desktop.startGame();
    consent();
    EXPECT_TRUE(desktop.readStore()->get(keys::SettingLocalNoti));
    // A mere glance at the game puts no reminder off.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    insist([&] { desktop.pressEscape(); },
           [&](const auto&) { return desktop.game().exitCode().has_value(); });

    const auto names = [&](std::vector<int> ids) {
        const std::string prefix = session.timers().at(0).substr(0, session.timers().at(0).rfind('-') + 1);
        EXPECT_THAT(prefix, testing::StartsWith("tablebright-freecell-"));
        std::vector<std::string> units;
        for (const int id : ids)
            units.push_back(prefix + std::to_string(id) + ".timer");
        std::ranges::sort(units);
        return units;
    };
    ASSERT_EQ(session.timers().size(), 5u) << desktop.output();
    EXPECT_EQ(session.timers(), names({2, 4, 5, 6, 7}));
    session.fire(names({7}).at(0));
    ASSERT_TRUE(eventually([&] { return !session.shown().empty(); }, 10));
    EXPECT_EQ(session.shown(), std::vector<std::string>{"Tablebright\t" + localized("localTitleChallenge") +
                                                        "\t" + localized("localTxt_StartNewGame")});

    desktop.startGame();
    EXPECT_EQ(session.timers(), std::vector<std::string>{}) << "while the game is played";
    // The splash comes first this time, and the seconds count from the table.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    insist([&] { desktop.pressEscape(); },
           [&](const auto&) { return desktop.game().exitCode().has_value(); });
    EXPECT_EQ(session.timers().size(), 4u) << "the first run's reminder only once";
    expectNoComplaints();
}

/// The desktop's browser is one of the test's own, which notes each address that it is given. Nothing else
/// on the machine may answer for a page, so xdg-open finds no program for it but the one in $BROWSER.
struct ShippedPolicies : ShippedGame {
    std::vector<std::string> desktopWith(bool browser) const {
        const std::string folder = desktop.folder();
        const std::string script = folder + "/browser";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << folder << "/opened'\n";
        chmod(script.c_str(), 0755);
        std::ofstream(folder + "/mailcap").flush();
        std::filesystem::create_directories(folder + "/xdg");
        const std::string xdg = folder + "/xdg";
        return {"BROWSER=" + (browser ? script : folder + "/no-browser"),
                "MAILCAPS=" + folder + "/mailcap",
                "XDG_CURRENT_DESKTOP=X-Generic",
                "XDG_DATA_HOME=" + xdg,
                "XDG_DATA_DIRS=" + xdg,
                "XDG_CONFIG_HOME=" + xdg,
                "XDG_CONFIG_DIRS=" + xdg};
    }

    std::vector<std::string> opened() const {
        std::vector<std::string> lines;
        std::ifstream file(desktop.folder() + "/opened");
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    /// The address that the activity hands on for a shipped page.
    static std::string addressOf(std::string_view page) {
        return fileAddress(
            std::filesystem::canonical(projectPath(format("build/resources/Pages/%s", page))).string());
    }

    /// A drag that stops before it lets go, so that the list does not coast, on the twin and in the real
    /// window alike: a list follows one move of the finger a frame.
    void drag(Vec2 from, Vec2 to) {
        twin.touchDown(from);
        twin.step();
        for (const Vec2 point : {(from + to) / 2, to}) {
            twin.touchMove(point);
            twin.step(3);
        }
        twin.wait(0.15f);
        twin.touchUp(to);
        desktop.drag(from, to);
    }

    /// Drags a list past its end, where it comes to rest at the same place however fast it went.
    void scrollToTheEnd(float x, float low, float high) {
        for (int drags = 0; drags < 4; ++drags)
            drag({x, low}, {x, high});
        twin.wait(2);
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }

    /// Clicks the node where the twin shows it, until the browser has been handed one more address.
    void clickToOpen(const Node& node) {
        const std::size_t before = opened().size();
        const Vec2 point = node.worldBoundingBox().center();
        for (int attempt = 0; attempt < 5; ++attempt) {
            desktop.click(point);
            if (eventually([&] { return opened().size() > before; }, 4))
                return;
        }
        throw std::runtime_error("Nothing was opened. The game printed:\n" + desktop.output());
    }

    void openSettingsAtTheirEnd() {
        twin.wait(1);
        const Vec2 button = twin.findButton("settingsButton.webp")->worldBoundingBox().center();
        twin.openSettings();
        insist([&] { desktop.click(button); }, [](const auto&) { return true; });
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const float x = SettingsGame::label(localized("GDPR_15")).worldBoundingBox().minX() + 4;
        scrollToTheEnd(x, 80, 300);
        // Back to where the privacy policy's row shows.
        drag({x, 300}, {x, 200});
        twin.wait(2);
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
};

TEST_F(ShippedPolicies,
       ThePrivacyPolicyAndTermsOpenFromTheFirstStartAndTheSettingsInTheBrowserOrTheGamesWindow) {
    desktop.useSession(desktopWith(true));
    desktop.startGame();
    // The splash takes no touches.
    twin.wait(3);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const GDPRScrollView& text = *GDPRScrollView::sharedInstance();
    // The band between the consent popup's two masks.
    const Rect window = text.toWorld().apply(Rect{{43, 60}, {234, 232}});
    scrollToTheEnd(window.center().x, window.minY() + 10, window.maxY() - 10);
    // Back to where both links show.
    drag({window.center().x, window.maxY() - 10}, {window.center().x, window.maxY() - 95});
    twin.wait(2);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (const std::string& link : {localized("GDPR_17"), localized("GDPR_15") + "."}) {
        const Label* label = twin.findLabel(link);
        ASSERT_NE(label, nullptr) << link;
        ASSERT_TRUE(window.contains(label->worldBoundingBox().center())) << link;
        clickToOpen(*label);
    }
    EXPECT_EQ(opened(), (std::vector{addressOf("terms_en.html"), addressOf("privacy_en.html")}));
    consent();

    openSettingsAtTheirEnd();
    clickToOpen(SettingsGame::control("GDPR_15"));
    EXPECT_EQ(opened().back(), addressOf("privacy_en.html"));

    // Without a browser the game shows the page in a window of its own, over the game.
    desktop.game().signal(SIGTERM);
    EXPECT_EQ(desktop.game().waitForExit(), 128 + SIGTERM);
    expectNoComplaints();
    desktop.useSession(desktopWith(false));
    desktop.startGame();
    twin.restart();
    twin.settle();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    openSettingsAtTheirEnd();
    const std::string title = localized("GDPR_15");
    const Vec2 button = SettingsGame::control("GDPR_15").worldBoundingBox().center();
    std::optional<Desktop::Window> page;
    insist([&] { desktop.click(button); },
           [&](const auto&) { return (page = desktop.windowTitled(title)).has_value(); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::filesystem::create_directories(projectPath("build/shipped"));
    EXPECT_TRUE(savePng(desktop.screenshot(), projectPath("build/shipped/privacy-page-window.png")));
    // Its Close button stands 12 pixels in from the lower right corner, and is 96 by 34 pixels.
    insist([&] { desktop.clickPixel(page->x + page->width - 12 - 48, page->y + page->height - 12 - 17); },
           [&](const auto&) { return !desktop.windowTitled(title); });
    EXPECT_EQ(opened().size(), 3u);

    insist([&] { desktop.pressEscape(); },
           [&](const auto&) { return desktop.game().exitCode().has_value(); });
    EXPECT_EQ(desktop.game().exitCode(), 0);
    expectNoComplaints();
}

struct ShippedKlondikeGame : ShippedGame {
    ShippedKlondikeGame() : ShippedGame(Edition::Klondike) {}
};

TEST_F(ShippedKlondikeGame, TheSolutionPlaysAWinnableDealToItsWonPanelAndLeavesThePlayersRecordsAlone) {
    desktop.startGame({"--edition", "klondike"});
    consent();
    // The menu leaves nothing on the disk; it has opened well within a second.
    clickCaption("play", [](const auto&) { return true; });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    clickCaption("WinableGame", [](const auto& disk) { return disk.get(keys::WinableGameActive); });
    twin.settle();
    clickCaption("Solution", [](const auto& disk) { return disk.get(keys::solutionShown); });

    // The cards move one at a time, at a pace to follow.
    const auto position = [&] { return desktop.readStore()->get(keys::UndoCounter); };
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([&] { return position() >= 12; }, 30)) << desktop.output();
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    // The celebration hands over to the won panel by itself, and the saved game goes with it.
    ASSERT_TRUE(eventually([&] { return desktop.readStore()->get(keys::KartenArray).empty(); }, 120))
        << desktop.output();
    const auto disk = desktop.readStore();
    EXPECT_EQ(disk->get(keys::AllWins), 0);
    EXPECT_EQ(disk->get(keys::Siegesserie), 0);
    EXPECT_EQ(disk->get(keys::totalMoves), 0);
    EXPECT_EQ(disk->get(keys::MovesHighscore), 10000);
    EXPECT_EQ(disk->get(keys::firstWinFourSuit), 1);
    EXPECT_TRUE(disk->get(keys::gameFinished));

    insist([&] { desktop.pressEscape(); },
           [&](const auto&) { return desktop.game().exitCode().has_value(); });
    EXPECT_EQ(desktop.game().exitCode(), 0);
    expectNoComplaints();
}

/// A display wider than the game's window, with a window manager, which is what makes a window fill it.
struct ShippedFullScreenGame : ShippedGame {
    static constexpr Size display{960, 600};

    ShippedFullScreenGame() : ShippedGame(Edition::FreeCell, {.size = display, .windowManager = true}) {}

    /// Opens the settings, scrolls them by the finger until the status bar's switch shows, and presses it.
    void switchStatusBar(bool shown) {
        const Vec2 settingsButton = twin.findButton("settingsButton.webp")->worldBoundingBox().center();
        twin.openSettings();
        std::vector<Vec2> path{{130, 40}};
        const auto switchShows = [&] {
            return SettingsGame::middleOf(twin.control("Fullscreen")).y > visibleSize().height * 0.4f;
        };
        while (!switchShows() && path.size() < 40) {
            path.push_back(path.back() + Vec2{0, 12});
            twin.touchDown(path.front());
            for (const Vec2 point : path) {
                twin.touchMove(point);
                twin.wait(0.1f);
            }
            twin.wait(0.2f);
            twin.touchUp(path.back());
            if (switchShows())
                break;
            // Again from the top, as the real game will scroll it in one go.
            twin.closeSettings();
            twin.openSettings();
        }
        const Vec2 toggle = SettingsGame::middleOf(twin.control("Fullscreen"));
        twin.tap(toggle);
        ASSERT_EQ(store().get(keys::SettingBar), shown);

        desktop.click(settingsButton);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        desktop.slowDrag(path);
        insist([&] { desktop.click(toggle); },
               [&](const auto& disk) { return disk.get(keys::SettingBar) == shown; });
    }

    void closeSettings() {
        const Vec2 closeButton = twin.findButton("ButtonCloseX.webp")->worldBoundingBox().center();
        twin.closeSettings();
        desktop.click(closeButton);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    /// The twin takes the size that the real game has taken.
    void expectWindow(Rect bounds, Size screen) {
        EXPECT_TRUE(eventually([&] { return desktop.gameWindow() == bounds; }, 60))
            << desktop.gameWindow().origin.x << "," << desktop.gameWindow().origin.y << " "
            << desktop.gameWindow().size.width << "x" << desktop.gameWindow().size.height;
        desktop.followGameWindow();
        twin.engine().resizeScreen(screen);
        twin.settle();
    }

    void expectFullScreen() { expectWindow({{}, display}, display); }

    /// The share of pure black pixels in a band of columns of the display.
    static float blackIn(const Image& shot, int firstColumn, int columns) {
        int black = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = firstColumn; x < firstColumn + columns; ++x)
                black += shot.colorAt(x, y) == Color{};
        return static_cast<float>(black) / (columns * shot.height);
    }

    /// Kept where a developer can look at it.
    void keep(const Image& shot, const std::string& name) {
        std::filesystem::create_directories(projectPath("build/shipped"));
        EXPECT_TRUE(savePng(shot, projectPath("build/shipped/" + name + ".png")));
    }
};

TEST_F(ShippedFullScreenGame, TheStatusBarSwitchFillsTheScreenWithTheGameAndARestartKeepsIt) {
    const auto moves = winningLine("first");
    desktop.startGame();
    consent();
    const Rect windowed = desktop.gameWindow();
    EXPECT_EQ(windowed.size, (Size{640, 480}));

    // The cards are dealt for the wider screen; nothing of the display is left black at its sides.
    switchStatusBar(false);
    expectFullScreen();
    closeSettings();
    play(moves[0]);
    const Image fullScreen = desktop.screenshot();
    keep(fullScreen, "fullscreen");
    EXPECT_LT(blackIn(fullScreen, 0, 60), 0.5f);
    EXPECT_LT(blackIn(fullScreen, static_cast<int>(display.width) - 60, 60), 0.5f);

    restart();
    expectFullScreen();
    play(moves[1]);
    keep(desktop.screenshot(), "fullscreen-restarted");

    switchStatusBar(true);
    expectWindow(windowed, {640, 480});
    closeSettings();
    play(moves[2]);
    keep(desktop.screenshot(), "windowed-again");

    insist([&] { desktop.pressEscape(); },
           [&](const auto&) { return desktop.game().exitCode().has_value(); });
    EXPECT_EQ(desktop.game().exitCode(), 0);
    expectNoComplaints();
}

} // namespace
} // namespace tablebright::test
