// A real process plays until SIGKILL ends it, and the next one takes up its store.
#include "harness/ChallengePlayer.h"
#include "harness/ScreenGame.h"
#include "robustness/trials/Dice.h"
#include "robustness/trials/Moves.h"
#include "screen/MenuController.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace tablebright::test {
namespace {

/// What the player would miss if it were lost.
struct Progress {
    /// Empty for a deal that has not been begun.
    std::optional<Board> board;
    int moves = 0;
    int points = 0;
    int totalMoves = 0;
    int playedGames = 0;

    static Progress of(const TestGame& game) {
        const MenuController& screen = TestApp::screen();
        const bool begun = screen.moves > 0 || game.table().getUndoState() > 0;
        return {begun ? std::optional(game.board()) : std::nullopt, screen.moves, screen.points,
                store().get(keys::totalMoves), store().get(keys::playedGames)};
    }

    Progress afterMove(const Board& reached, int scored) const {
        return {reached, moves + 1, points + scored, totalMoves + 1, playedGames};
    }

    Progress afterNewDeal() const { return {{}, 0, 0, totalMoves, playedGames + (board ? 1 : 0)}; }

    std::string line() const {
        std::string text =
            format("%d moves, %d points; in all %d moves, %d games:", moves, points, totalMoves, playedGames);
        for (const Spot spot : board ? board->spots() : std::vector<Spot>{})
            text += format(" %s@%d", toText(board->at(spot)), static_cast<int>(spot.pile));
        return text;
    }
};

/// The child's side of its two pipes: it reports a line, then stands still until the parent lets it go on, so
/// that a kill meant for the moment of a report lands at that moment however busy the machine is.
class ToParent {
public:
    ToParent(int reports, int answers) : reports_(reports), answers_(answers) {}

    void report(const std::string& text) const {
        char answer = 0;
        if (!send(text) || read(answers_, &answer, 1) != 1)
            _exit(1);
    }

    /// Reports a line and hears no more, as a child that is about to end by itself.
    void reportLast(const std::string& text) const {
        close(answers_);
        send(text);
    }

private:
    bool send(const std::string& text) const {
        const std::string line = text + "\n";
        return write(reports_, line.data(), line.size()) == std::ssize(line);
    }

    int reports_;
    int answers_;
};

/// Lives in the child process. It reports where it resumed; then, for each action, where that will lead and
/// afterwards where it has led.
class DoomedPlayer {
public:
    DoomedPlayer(const std::string& dataDirectory, unsigned seed, ToParent parent)
        : game_({.seed = seed, .dataDirectory = dataDirectory}), dice_(seed), parent_(parent) {}

    [[noreturn]] void play() {
        report(progress());
        while (true) {
            const auto moves = legalMoves(game_.board());
            if (moves.empty() || dice_.oneIn(20))
                act(progress().afterNewDeal(), [this] { dealNewGame(); });
            else
                moveAndMaybeUndo(dice_.pick(moves));
        }
    }

private:
    Progress progress() const { return Progress::of(game_); }

    void report(const Progress& progress) const { parent_.report(progress.line()); }

    void act(const Progress& outcome, const std::function<void()>& action) {
        report(outcome);
        action();
        game_.settle();
        report(progress());
    }

    void moveAndMaybeUndo(const WrittenMove& move) {
        const Board before = game_.board();
        Board after = before;
        after.apply(resolve(before, move));
        TestApp::screen().collapseBar();
        act(progress().afterMove(after, move.target == home ? 10 : 0),
            [&] { game_.drag(move.card, move.target); });
        if (move.target != home && dice_.oneIn(4))
            act(progress().afterMove(before, 0), [&] { game_.table().pushUndoFunc(); });
    }

    void dealNewGame() {
        TestApp::screen().pushNewGameWithoutChallenge();
        game_.step();
    }

    TestGame game_;
    Dice dice_;
    ToParent parent_;
};

/// The deal of the day on which every test plays.
constexpr const char* todaysDeal = "daily-5";
constexpr Date today{2026, 3, 10};

void autoCompleteOn() {
    store().set(keys::SettingAutoComplete, true);
}

/// Reports when the game's win is counted, then every half second of its celebration.
[[noreturn]] void celebrate(TestGame& game, ToParent parent) {
    if (!game.waitUntil([&] { return game.table().getEndAnimation(); }))
        _exit(1);
    for (int halfSeconds = 0;; ++halfSeconds) {
        parent.report(format("%d", halfSeconds));
        game.wait(0.5f);
    }
}

/// Wins a game one move from its end and celebrates.
[[noreturn]] void winAndCelebrate(const std::string& dataDirectory, ToParent parent) {
    TestGame game(oneMoveFromTheWin(), {.dataDirectory = dataDirectory, .preset = [] {
                                            store().set(keys::SettingAutoCompletePopup, false);
                                        }});
    game.drag("KD", cell);
    game.drag("KD", home);
    celebrate(game, parent);
}

/// Wins today's daily challenge, which the calendar deals at its first opening, and celebrates.
[[noreturn]] void winTodaysChallengeAndCelebrate(const std::string& dataDirectory, ToParent parent) {
    ChallengePlayer player({.dataDirectory = dataDirectory, .preset = autoCompleteOn});
    player.openPlayMenu();
    player.pressText(localized("challenge"));
    if (store().get(keys::dailyChallengeRunde) != rounds::today)
        _exit(1);
    player.settle();
    player.play(winningLine(todaysDeal));
    celebrate(player, parent);
}

/// Wins a game one move from its end, skips its celebration and reports every quarter of a second while the
/// win is announced, before the won panel comes.
[[noreturn]] void winAndAnnounce(const std::string& dataDirectory, ToParent parent) {
    TestGame game(oneMoveFromTheWin(), {.dataDirectory = dataDirectory});
    game.win();
    game.tap(visibleSize().center());
    for (int quarters = 0; !TestApp::screen().wonPanelOpen; ++quarters) {
        parent.report(format("%d", quarters));
        game.wait(0.25f);
    }
    _exit(1);
}

/// What a win adds to the statistics, its streak and its records.
StoredNumbers winRecords() {
    StoredNumbers records;
    for (const Key<int> key : {keys::AllWins, keys::FourCardWins, keys::allWinsAchievements,
                               keys::fiveWinsUndo, keys::tenWinsHints, keys::Siegesserie,
                               keys::longestSiegesserie, keys::MovesHighscore, keys::totalLooseInRow})
        records[std::string(key.name)] = store().get(key);
    records["gameFinished"] = store().get(keys::gameFinished);
    return records;
}

/// When the child dies: at the moment of a report, or that many microseconds after it has gone on from it.
struct KillAt {
    int report;
    std::optional<int> microsecondsLater{};
};

/// Lets an answer to a child that has died fail as a write, instead of ending the tests by SIGPIPE.
class PipesMayBreak {
public:
    PipesMayBreak() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &before_);
    }
    ~PipesMayBreak() { sigaction(SIGPIPE, &before_, nullptr); }
    PipesMayBreak(const PipesMayBreak&) = delete;
    PipesMayBreak& operator=(const PipesMayBreak&) = delete;

private:
    struct sigaction before_ {};
};

std::string howItEnded(int status) {
    if (WIFEXITED(status))
        return format("exited with status %d", WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return format("ended by signal %d (%s)", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return format("ended with wait status %d", status);
}

/// Starts a process that lives `life`, kills it as `killAt` says, and answers all of its reports.
std::vector<std::string> liveAndDie(const std::function<void(ToParent)>& life, KillAt killAt) {
    const PipesMayBreak pipesMayBreak;
    int reportEnds[2]{};
    int answerEnds[2]{};
    const pid_t child = pipe(reportEnds) == 0 && pipe(answerEnds) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error("Cannot start a process");
    if (child == 0) {
        close(reportEnds[0]);
        close(answerEnds[1]);
        // Whatever it throws must not unwind into the parent's test.
        [&]() noexcept { life(ToParent(reportEnds[1], answerEnds[0])); }();
        _exit(1);
    }
    close(reportEnds[1]);
    close(answerEnds[0]);

    std::vector<std::string> reports;
    std::string line;
    bool killed = false;
    for (char letter = 0; read(reportEnds[0], &letter, 1) == 1;) {
        if (letter != '\n') {
            line += letter;
            continue;
        }
        reports.push_back(std::exchange(line, {}));
        const bool last = std::ssize(reports) == killAt.report;
        if (!last || killAt.microsecondsLater) {
            constexpr char goOn = 'g';
            if (write(answerEnds[1], &goOn, 1) != 1)
                break;
        }
        if (last) {
            usleep(static_cast<useconds_t>(killAt.microsecondsLater.value_or(0)));
            killed = kill(child, SIGKILL) == 0;
        }
    }
    close(reportEnds[0]);
    close(answerEnds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!killed || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        ADD_FAILURE() << "The player died by itself: it " << howItEnded(status) << " after "
                      << (reports.empty() ? "no report" : "its last report, \"" + reports.back() + "\"")
                      << (line.empty() ? "" : ", in the middle of \"" + line + "\"") << ".";
    }
    return reports;
}

TEST(KilledPlayer, OneThatEndsByItselfFailsTheTestWithHowItEndedAndWhatItLastReported) {
    // The first hears no more before its last report, so the answer to it meets a pipe without a reader.
    const std::pair<const char*, std::function<void(ToParent)>> ends[] = {
        {"exited with status 3 after its last report, \"leaving\"",
         [](ToParent parent) {
             parent.report("playing");
             parent.reportLast("leaving");
             _exit(3);
         }},
        {"ended by signal 15 (Terminated) after its last report, \"playing\"",
         [](ToParent parent) {
             parent.report("playing");
             raise(SIGTERM);
         }},
    };
    for (const auto& [end, life] : ends) {
        SCOPED_TRACE(end);
        EXPECT_NONFATAL_FAILURE(liveAndDie(life, {.report = 5}), end);
    }
}

class Killed : public testing::TestWithParam<unsigned> {};

TEST_P(Killed, TheGameResumesAtTheLastFinishedMoveWithItsStatistics) {
    constexpr unsigned kills = 25;
    const TemporaryDirectory data;
    Dice dice(GetParam());
    std::string finished = Progress{}.line();
    std::string underWay = finished;

    for (unsigned life = 0; life <= kills && !HasFailure(); ++life) {
        SCOPED_TRACE(format("after %d kills", life));
        const int reportsToAwait = dice.between(1, 8);
        // The kill comes in the middle of an action as often as between two.
        const auto reports =
            liveAndDie([&, seed = GetParam() * 100 +
                                  life](ToParent parent) { DoomedPlayer(data.path(), seed, parent).play(); },
                       {.report = reportsToAwait, .microsecondsLater = dice.between(0, 40'000)});
        ASSERT_FALSE(reports.empty());
        if (reports.front() != underWay) {
            ASSERT_EQ(reports.front(), finished) << "Under way was: " << underWay;
        }
        for (std::size_t outcome = 2; outcome < reports.size(); outcome += 2)
            ASSERT_EQ(reports[outcome], reports[outcome - 1]) << "An action did not lead where it should.";
        finished = reports[(reports.size() - 1) / 2 * 2];
        underWay = reports.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Killed, testing::Range(1U, 9U));

TEST(KilledDuringTheCelebration, TheWinIsCountedOnce) {
    // As the celebration begins, a moment later, in its middle, and after the won panel has come.
    constexpr int panelCome = 50;
    for (const int reportsToAwait : {1, 2, 4, 12, panelCome}) {
        SCOPED_TRACE(format("killed after %.1f s", (reportsToAwait - 1) * 0.5f));
        const TemporaryDirectory data;
        liveAndDie([&](ToParent parent) { winAndCelebrate(data.path(), parent); },
                   {.report = reportsToAwait});

        TestGame game({.dataDirectory = data.path()});
        if (reportsToAwait != panelCome) {
            ASSERT_EQ(game.table().getUndoState(), 1) << "one move before the win";
            game.win();
            game.tap(visibleSize().center());
            EXPECT_TRUE(game.waitUntil([] { return TestApp::screen().wonPanelOpen; }, 6));
            EXPECT_EQ(store().get(keys::Siegesserie), 1);
        } else {
            EXPECT_EQ(game.table().getUndoState(), 0) << "a new deal";
        }
        for (const Key<int> key : {keys::AllWins, keys::FourCardWins, keys::allWinsAchievements,
                                   keys::fiveWinsUndo, keys::tenWinsHints})
            EXPECT_EQ(store().get(key), 1) << key.name;
    }
}

TEST(KilledAsTheWinIsAnnounced, TheWinKeepsItsStreakAndRecords) {
    const StoredNumbers oneWin = [] {
        TestGame game(oneMoveFromTheWin());
        game.win();
        game.tap(visibleSize().center());
        EXPECT_TRUE(game.waitUntil([] { return TestApp::screen().wonPanelOpen; }, 4));
        return winRecords();
    }();
    EXPECT_EQ(oneWin.at("Siegesserie"), 1);
    EXPECT_EQ(oneWin.at("MovesHighscore"), 1);

    // The announcement lasts 2.85 s.
    for (const int reportsToAwait : {1, 4, 8, 11}) {
        SCOPED_TRACE(format("killed %.2f s into the announcement", (reportsToAwait - 1) * 0.25f));
        const TemporaryDirectory data;
        const auto reports = liveAndDie([&](ToParent parent) { winAndAnnounce(data.path(), parent); },
                                        {.report = reportsToAwait});
        ASSERT_GE(std::ssize(reports), reportsToAwait);

        TestGame game({.dataDirectory = data.path()});
        EXPECT_EQ(game.table().getUndoState(), 0) << "a new deal";
        EXPECT_EQ(winRecords(), oneWin);
    }
}

/// Plays today's winning line on from the move the table has reached.
void playOnToTheWin(TestGame& game) {
    auto line = winningLine(todaysDeal);
    line.erase(line.begin(), line.begin() + game.table().getUndoState());
    game.play(line);
    ASSERT_TRUE(game.waitUntil([&] { return game.table().getGewonnen(); }, 6));
}

TEST(KilledDuringTheCelebration, TodaysChallengeKeepsItsCrownAndIsCrownedOnce) {
    const std::pair<const char*, std::function<void(ScreenGame&)>> waysOn[] = {
        {"a new game", [](ScreenGame& game) { game.chooseFromMenu(game.menu().newGameButton); }},
        {"the resumed win and its panel",
         [](ScreenGame& game) {
             playOnToTheWin(game);
             game.tap(visibleSize().center());
             ASSERT_TRUE(game.waitUntil([] { return TestApp::screen().wonPanelOpen; }, 6));
         }},
        {"a replay, won again",
         [](ScreenGame& game) {
             game.chooseFromMenu(game.menu().replayButton);
             game.settle();
             playOnToTheWin(game);
             game.tap(visibleSize().center());
             ASSERT_TRUE(game.waitUntil([] { return TestApp::screen().wonPanelOpen; }, 6));
         }},
    };
    for (const auto& [way, goOn] : waysOn) {
        SCOPED_TRACE(format("then %s", way));
        const TemporaryDirectory data;
        // Three seconds into the celebration.
        liveAndDie([&](ToParent parent) { winTodaysChallengeAndCelebrate(data.path(), parent); },
                   {.report = 7});

        ScreenGame game({.dataDirectory = data.path(), .preset = autoCompleteOn});
        game.settle();
        const Bytes crowned = store().get(keys::challangesComplete);
        const SolvedDays solved(crowned);
        EXPECT_EQ(solved.count(), 1);
        EXPECT_TRUE(solved.solvedOnItsDay(today));
        EXPECT_EQ(store().get(keys::AllWins), 1);

        goOn(game);
        game.settle();
        EXPECT_EQ(store().get(keys::challangesComplete), crowned) << "crowned once, as on its day";
    }
}

/// Asks for the solution of a winnable deal in the Klondike edition, after two moves of its own. Reports
/// every position the playback reaches when `reportMoves`, and once the win is counted every half second of
/// its celebration.
[[noreturn]] void watchTheSolution(const std::string& dataDirectory, bool reportMoves, ToParent parent) {
    ScreenGame game({.edition = Edition::Klondike, .dataDirectory = dataDirectory});
    game.chooseFromMenu(game.menu().statisticsButton);
    game.settle();
    for (int move = 0; move < 2; ++move) {
        const WrittenMove first = legalMoves(game.board()).front();
        game.drag(first.card, first.target);
    }
    game.pressPicture("starButton.webp");
    for (int reported = -1; reportMoves && !game.table().getEndAnimation(); game.step())
        if (const int position = game.table().getUndoState(); position != reported)
            parent.report(format("%d", reported = position));
    // A line takes longer than a celebration waits for.
    game.waitUntil([&] { return game.table().getEndAnimation(); }, 120);
    celebrate(game, parent);
}

/// Asks for the solution of the first winnable deal in the Klondike edition where four of its cards fill the
/// free cells and no line wins, so that the search takes long enough to be seen at work. Reports once the
/// frame of the tap is over, while the search has not answered yet.
[[noreturn]] void askFromALostPosition(const std::string& dataDirectory, ToParent parent) {
    ScreenGame game({.edition = Edition::Klondike, .dataDirectory = dataDirectory});
    game.chooseFromMenu(game.menu().statisticsButton);
    game.settle();
    game.play({{"3D", std::string(cell)},
               {"5H", std::string(cell)},
               {"KH", std::string(cell)},
               {"7C", std::string(cell)}});
    const Board lost = game.board();
    game.stopWaitingForWork();
    game.pressPicture("starButton.webp");
    // The answer would have moved a card at once.
    if (!(game.board() == lost)) {
        parent.reportLast("the search answered in the frame of the tap");
        _exit(2);
    }
    parent.report("searching");
    _exit(1);
}

TEST(KilledDuringTheSolution, ThePlaybackGoesOnAndItsWinIsNeverThePlayers) {
    struct Kill {
        const char* when;
        std::function<void(const std::string&, ToParent)> life;
        int report;
        int playersMoves = 2;
    };
    const auto watching = [](bool reportMoves) {
        return [reportMoves](const std::string& data, ToParent parent) {
            watchTheSolution(data, reportMoves, parent);
        };
    };
    // The first report of the moves is the position after the player's two.
    const Kill kills[]{{"between the tap and the search's answer", askFromALostPosition, 1, 4},
                       {"before its first move", watching(true), 1},
                       {"after its first move", watching(true), 2},
                       {"after its tenth move", watching(true), 12},
                       {"as its win is counted", watching(false), 1},
                       {"three seconds into its celebration", watching(false), 7}};
    for (const Kill& kill : kills) {
        SCOPED_TRACE(format("killed %s", kill.when));
        const TemporaryDirectory data;
        const auto reports =
            liveAndDie([&](ToParent parent) { kill.life(data.path(), parent); }, {.report = kill.report});
        ASSERT_EQ(std::ssize(reports), kill.report);

        ScreenGame game({.edition = Edition::Klondike, .dataDirectory = data.path()});
        const MenuController& screen = TestApp::screen();
        EXPECT_TRUE(screen.solutionRunning);
        EXPECT_GE(screen.gameSeconds, 600) << "the penalty is kept";
        // Twice it would be 1200 at least, and no playback comes near ten minutes.
        EXPECT_LT(screen.gameSeconds, 1200) << "the penalty is charged once";
        EXPECT_FALSE(screen.topLabels.timeLabel.isShown());
        ASSERT_TRUE(game.waitUntil([&] { return game.table().getGewonnen(); }, 120)) << "the deal finished";
        game.tap(visibleSize().center());
        ASSERT_TRUE(game.waitUntil([&] { return screen.wonPanelOpen; }, 6));
        for (const Key<int> key : {keys::AllWins, keys::FourCardWins, keys::OneCardWins, keys::Siegesserie,
                                   keys::fiveWinsUndo, keys::tenWinsHints, keys::allWinsAchievements})
            EXPECT_EQ(store().get(key), 0) << key.name;
        EXPECT_EQ(store().get(keys::MovesHighscore), 10000);
        EXPECT_EQ(store().get(keys::totalMoves), kill.playersMoves) << "the player's own moves only";
    }
}

} // namespace
} // namespace tablebright::test
