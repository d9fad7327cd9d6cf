#include "deals/FixedDeals.h"
#include "harness/Reading.h"
#include "harness/ScreenGame.h"
#include "robustness/trials/Moves.h"
#include "table/rules/Rules.h"
#include "table/solver/LineSearch.h"

#include <algorithm>

namespace tablebright::test {
namespace {

/// What a win can add to the statistics and records, and what the clock and the moves add to the totals.
StoredNumbers playerRecords() {
    StoredNumbers records;
    for (const Key<int> key :
         {keys::AllWins, keys::FourCardWins, keys::OneCardWins, keys::AllScore, keys::allWinsAchievements,
          keys::fiveWinsUndo, keys::tenWinsHints, keys::Siegesserie, keys::longestSiegesserie,
          keys::MovesHighscore, keys::totalMoves, keys::totalTime, keys::FourCardTime, keys::OneCardTime})
        records[std::string(key.name)] = store().get(key);
    return records;
}

int heardCount(ScreenGame& game, std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(
        game.sounds(), [&](const PlayedSound& played) { return played.name.starts_with(sound); }));
}

/// Whether a move leads from one position to the other.
bool oneMoveBetween(const Board& before, const Board& after) {
    return std::ranges::any_of(everyLegalMove(before), [&](Move move) {
        Board reached = before;
        reached.apply(move);
        return reached == after;
    });
}

/// What the player saw of one playback, frame by frame.
struct Watched {
    /// Seconds from the tap to each move of the line, and to each step back before it.
    std::vector<float> moves;
    std::vector<float> stepsBack;
    int illegalChanges = 0;
    /// Frames before the cards went home by themselves in which a counter, the bar or the quick undo
    /// button showed.
    int framesWithControls = 0;
    /// Touches that a card followed.
    int cardsHeld = 0;
    bool wonPanel = false;
};

/// Taps Solution and watches the table from then to the won panel, touching a card now and then right after a
/// move, so that no move falls within the touch's frames.
Watched watchPlayback(ScreenGame& game, float limit = 120) {
    Watched watched;
    const MenuController& screen = TestApp::screen();
    Board last = game.board();
    int lastPosition = game.table().getUndoState();
    const long tap = game.frames();
    game.pressPicture("starButton.webp");
    for (int frame = 1; frame <= limit * framesPerSecond && !screen.wonPanelOpen; ++frame) {
        game.step();
        const float seconds = static_cast<float>(game.frames() - tap) / framesPerSecond;
        if (!GameEngine::sharedInstance() || game.table().getEndAnimation())
            continue;
        const TopLabels& labels = screen.topLabels;
        watched.framesWithControls += labels.timeLabel.isShown() || labels.movesLabel.isShown() ||
                                      labels.pointsLabel.isShown() || screen.barShown() ||
                                      screen.quickUndoButton.isShown();
        if (game.board() == last)
            continue;
        // Undo leads back by a move, and the history tells it from a move forward.
        const int position = game.table().getUndoState();
        const bool back = position < lastPosition;
        if (back ? !oneMoveBetween(game.board(), last) : !oneMoveBetween(last, game.board()))
            ++watched.illegalChanges;
        (back ? watched.stepsBack : watched.moves).push_back(seconds);
        last = game.board();
        lastPosition = position;
        // Between two moves, a finger on a card at rest, drawn away: the card must stay where it lies.
        if (watched.moves.size() % 8 == 1 && game.board().height(column(1)) > 0) {
            const std::string name = toText(game.board()[column(1)].back());
            const Vec2 grip = game.grip(name);
            game.touchDown(grip);
            game.touchMove(grip + Vec2{40, 40});
            const Vec2 offset = game.card(name).position() - (grip + Vec2{40, 40});
            watched.cardsHeld += std::hypot(offset.x, offset.y) < 30;
            game.touchUp(grip + Vec2{40, 40});
        }
    }
    watched.wonPanel = screen.wonPanelOpen;
    return watched;
}

/// Deals the Klondike edition's winnable deal from the play menu.
void dealWinnable(ScreenGame& game) {
    game.chooseFromMenu(game.menu().statisticsButton);
    game.settle();
    EXPECT_TRUE(game.screen().winnableGameActive);
}

/// The first winnable deal of an install, played into a position that no line wins: four of its cards fill
/// the free cells.
void playIntoALostPosition(ScreenGame& game) {
    ASSERT_TRUE(game.board() == Board::dealt(fixedDeal(0)));
    game.play({{"3D", std::string(cell)},
               {"5H", std::string(cell)},
               {"KH", std::string(cell)},
               {"7C", std::string(cell)}});
    ASSERT_FALSE(findLine(game.board()));
}

/// The position as the harness writes it.
Position written(const Board& board) {
    const auto cards = [&](Pile pile) {
        std::string text;
        for (const Face face : board[pile])
            text += (text.empty() ? "" : " ") + toText(face);
        return text;
    };
    Position position{.columns = {}, .freeCellCount = board.freeCellCount()};
    for (int number = 1; number <= columnCount; ++number)
        position.columns.push_back(cards(column(number)));
    for (int number = 1; number <= board.freeCellCount(); ++number)
        position.cells += (position.cells.empty() ? "" : " ") + cards(freeCell(number));
    for (int number = 1; number <= foundationCount; ++number)
        if (!board[foundation(number)].empty())
            position.home += (position.home.empty() ? "" : " ") + toText(board[foundation(number)].back());
    return position;
}

TEST(SolutionPlayback, PlaysTheDealMoveByMoveToTheWonPanelAndBooksNothingOfThePlayers) {
    for (const auto& [device, landscape] : {std::pair{devices::phone, false}, {devices::tablet, true}}) {
        SCOPED_TRACE(device.name);
        ScreenGame game({.device = device, .landscape = landscape, .edition = Edition::Klondike});
        dealWinnable(game);
        const StoredNumbers before = playerRecords();
        const int played = store().get(keys::playedGames);
        const int reportsBefore =
            game.activity().count("reportAchievment") + game.activity().count("sendScoreMap");
        game.sounds().clear();

        const Watched watched = watchPlayback(game);
        EXPECT_EQ(heardCount(game, "Button"), 1);
        EXPECT_GE(game.screen().gameSeconds, 600);

        ASSERT_TRUE(watched.wonPanel);
        EXPECT_EQ(watched.illegalChanges, 0);
        EXPECT_TRUE(watched.stepsBack.empty()) << "the deal's start has a line";
        EXPECT_EQ(watched.framesWithControls, 0);
        EXPECT_EQ(watched.cardsHeld, 0);
        // Every move by itself, about three a second, until the rest can go home alone.
        ASSERT_GE(watched.moves.size(), 10U);
        // The first move comes in the frames of the tap, which are watched as one.
        for (std::size_t move = 1; move < watched.moves.size(); ++move)
            EXPECT_GE(watched.moves[move] - watched.moves[move - 1], 0.3f - 2 * frameSeconds)
                << "move " << move;
        const float seconds = watched.moves.back() - watched.moves.front();
        EXPECT_LT(seconds / static_cast<float>(watched.moves.size() - 1), 0.45f);
        EXPECT_GE(heardCount(game, "takeCard"), static_cast<int>(watched.moves.size()));

        int stars = 0;
        game.scene().forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            stars += sprite && sprite->picture() == "newRekord.webp";
        });
        EXPECT_EQ(stars, 0) << "the solution sets no record";
        // The won panel brings the bar's toggle and the counters back.
        EXPECT_TRUE(game.screen().bottomBar.toggleOffered());
        EXPECT_TRUE(game.screen().topLabels.timeLabel.isShown());
        EXPECT_EQ(playerRecords(), before);
        EXPECT_TRUE(store().get(keys::challangesComplete).empty()) << "no day is crowned";
        EXPECT_EQ(store().get(keys::firstWinOneSuit) + store().get(keys::firstWinTwoSuit) +
                      store().get(keys::firstWinFourSuit),
                  1);
        EXPECT_EQ(game.activity().count("reportAchievment") + game.activity().count("sendScoreMap"),
                  reportsBefore);
        EXPECT_GE(game.screen().gameSeconds, 600) << "no time bonus, and the penalty stays";

        // A new deal is the player's again, with a counted game.
        game.wait(1);
        game.pressPicture("ButtonBackgroundGreenSmall.webp");
        game.settle();
        EXPECT_FALSE(game.screen().solutionRunning);
        EXPECT_TRUE(game.screen().topLabels.timeLabel.isShown());
        EXPECT_EQ(store().get(keys::playedGames), played + 1);
    }
}

TEST(SolutionPlayback, FromAPositionWithoutALineGoesBackAsUndoDoesToTheLatestThatHasOne) {
    ScreenGame game({.edition = Edition::Klondike});
    dealWinnable(game);
    playIntoALostPosition(game);
    const int lost = game.table().getUndoState();

    const Watched watched = watchPlayback(game);
    ASSERT_TRUE(watched.wonPanel);
    EXPECT_EQ(watched.illegalChanges, 0);
    EXPECT_EQ(watched.cardsHeld, 0);
    ASSERT_FALSE(watched.stepsBack.empty());
    EXPECT_LE(std::ssize(watched.stepsBack), lost);
    ASSERT_FALSE(watched.moves.empty());
    EXPECT_LT(watched.stepsBack.back(), watched.moves.front()) << "back first, then the line";
    for (std::size_t step = 1; step < watched.stepsBack.size(); ++step)
        EXPECT_GE(watched.stepsBack[step] - watched.stepsBack[step - 1], 0.15f) << "step " << step;
}

TEST(SolutionPlayback, WithoutAnyLineGivesTheTableBackAndTheGameStaysOneWhoseSolutionWasShown) {
    ScreenGame game({.edition = Edition::Klondike});
    dealWinnable(game);
    playIntoALostPosition(game);
    // Nothing to go back to.
    const Position lost = written(game.board());
    game.killAndRestart([&] { storePosition(lost); });
    ASSERT_TRUE(game.screen().winnableGameActive);
    ASSERT_EQ(game.table().getUndoState(), 0);

    game.pressPicture("starButton.webp");
    game.wait(0.5f);
    EXPECT_TRUE(game.shows("noMoves"));
    // The same after each of two restarts: no later start looks for a line again.
    for (const bool restarted : {false, true, true}) {
        if (restarted) {
            game.killAndRestart();
            game.wait(0.5f);
            EXPECT_FALSE(game.shows("noMoves"));
        }
        EXPECT_TRUE(game.screen().bottomBar.toggleOffered());
        EXPECT_TRUE(game.screen().topLabels.timeLabel.isShown());
        EXPECT_TRUE(game.screen().solutionRunning) << "its win would not be the player's";
        const WrittenMove move = legalMoves(game.board()).front();
        Board expected = game.board();
        expected.apply(resolve(expected, move));
        game.drag(move.card, move.target);
        EXPECT_TRUE(game.board() == expected) << "the cards answer touches again";
    }
}

TEST(SolutionPlayback, TheBackKeyClosesTheAppAsAnywhereOnTheTable) {
    ScreenGame game({.edition = Edition::Klondike});
    dealWinnable(game);
    game.pressPicture("starButton.webp");
    game.wait(1);
    game.pressBack();
    EXPECT_EQ(game.activity().count("closeApp"), 1);
}

TEST(SolutionPlayback, AReplayAfterItsWinIsThePlayersGameAgainAcrossARestartToo) {
    ScreenGame game({.edition = Edition::Klondike});
    dealWinnable(game);
    ASSERT_TRUE(watchPlayback(game).wonPanel);
    game.wait(1);
    game.pressPicture("ButtonBackgroundBlueSmall.webp");
    game.wait(1);
    game.chooseFromMenu(game.menu().replayButton);
    game.settle();
    EXPECT_FALSE(game.screen().solutionRunning);
    EXPECT_FALSE(store().get(keys::solutionShown));
    EXPECT_TRUE(game.screen().topLabels.timeLabel.isShown());
    const WrittenMove move = legalMoves(game.board()).front();
    game.drag(move.card, move.target);
    game.killAndRestart();
    EXPECT_FALSE(game.screen().solutionRunning);
    EXPECT_EQ(game.table().getUndoState(), 1) << "the player's own move, and no playback";
}

TEST(SolutionPlayback, AskedForWhileTheCardsAreDealtWaitsForThemAndTakesNoTouchAfterwards) {
    ScreenGame game({.edition = Edition::Klondike});
    game.chooseFromMenu(game.menu().statisticsButton);
    ASSERT_TRUE(game.table().dealing);
    const Watched watched = watchPlayback(game);
    EXPECT_TRUE(watched.wonPanel);
    EXPECT_EQ(watched.illegalChanges, 0);
    EXPECT_EQ(watched.cardsHeld, 0);
}

TEST(SolutionPlayback, TappedWhileARunFliesCardByCardLandsItAndPlaysTheLineToTheWonPanel) {
    ScreenGame game({.edition = Edition::Klondike});
    store().set(keys::SettingShowMoves, true);
    game.table().pushShowMoves();
    dealWinnable(game);
    // Along the deal's winning line to the first position where a run of cards can move at once.
    const auto runMove = [&]() -> std::optional<WrittenMove> {
        for (const WrittenMove& move : legalMoves(game.board())) {
            const Spot from = resolve(game.board(), move).from;
            if (move.target != home && game.board().height(from.pile) > from.row)
                return move;
        }
        return std::nullopt;
    };
    for (const WrittenMove& move : knownWinningLine(game.board())) {
        if (runMove())
            break;
        game.drag(move.card, move.target);
    }
    const std::optional<WrittenMove> run = runMove();
    ASSERT_TRUE(run);
    game.touchUp(game.hold(run->card, run->target));
    game.step();
    ASSERT_TRUE(std::ranges::any_of(game.table().cards(), &Card::animating)) << "the run is on its way";

    const Watched watched = watchPlayback(game);
    EXPECT_TRUE(watched.wonPanel);
    EXPECT_EQ(watched.illegalChanges, 0);
    EXPECT_TRUE(watched.stepsBack.empty()) << "a position on the winning line has a line";
    ASSERT_GE(watched.moves.size(), 10U);
    EXPECT_LT(watched.moves.front(), 1.0f) << "the run lands at once and the line begins";
}

} // namespace
} // namespace tablebright::test
