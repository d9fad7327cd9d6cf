#include "table/solver/LineSearch.h"

#include "deals/FixedDeals.h"
#include "harness/Positions.h"
#include "table/rules/History.h"
#include "table/rules/Rules.h"
#include "table/solver/LineShortening.h"
#include "table/solver/SolverPosition.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <tuple>

namespace tablebright::test {
namespace {

using namespace std::chrono_literals;

/// The first deal and the 32 daily deals, from their start.
std::vector<std::pair<std::string, Board>> fixedDealStarts(int freeCells = maxFreeCells) {
    std::vector<std::pair<std::string, Board>> starts{{"first", Board::dealt(firstGameDeal(), freeCells)}};
    for (int day = 0; day < 32; ++day)
        starts.emplace_back("daily-" + std::to_string(day), Board::dealt(dailyDeal(day), freeCells));
    return starts;
}

/// Plays the line by our rules; empty unless every move is legal in its turn and the cards end all home.
std::optional<Board> played(Board board, const Line& line) {
    for (const Move move : line) {
        if (!isLegal(board, move))
            return std::nullopt;
        board.apply(move);
    }
    return allHome(board) ? std::optional(board) : std::nullopt;
}

void expectWinningLine(const Board& board, const std::optional<Line>& line, const std::string& name) {
    ASSERT_TRUE(line) << name;
    EXPECT_TRUE(played(board, *line)) << name;
}

/// The position on the board's line after its first move to a free cell.
Board withTheCellTaken(Board board) {
    for (const Move move : findLine(board).value_or(Line{})) {
        board.apply(move);
        if (isFreeCell(move.to))
            break;
    }
    return board;
}

/// The eight top cards are kings and jacks, and the one free cell is taken: no card can move.
Board stuck() {
    return Position{{"AC KC", "AS KS", "AH KH", "AD KD", "JC", "JS", "JH", "JD"}, "2C", "", 1}.wholeDeck();
}

/// The fixed deal's own line for its first `moves` moves, then random legal moves until the search finds no
/// line, and on until `lostAtTheEnd` positions have none or no move is left: every position on the way, the
/// deal's start first, as many as a saved game holds at most.
std::vector<Board> historyThatIsLostAtTheEnd(const std::string& deal, const Board& start, int moves,
                                             int lostAtTheEnd) {
    std::vector<Board> positions{start};
    const auto line = winningLine(deal);
    for (int index = 0; index < moves; ++index) {
        positions.push_back(positions.back());
        positions.back().apply(resolve(positions.back(), line[index]));
    }
    // A seed whose moves lose the game soon; many others keep it winnable for hundreds of moves.
    std::mt19937 random(8);
    int lost = 0;
    while (lost < lostAtTheEnd && positions.size() < History::capacity) {
        const auto legal = everyLegalMove(positions.back());
        if (legal.empty())
            break;
        positions.push_back(positions.back());
        positions.back().apply(legal[random() % legal.size()]);
        if (lost > 0 || !findLine(positions.back()))
            ++lost;
    }
    return positions;
}

TEST(LineSearch, EveryFixedDealHasALineFromItsStartThatOurRulesAccept) {
    for (const auto& [name, board] : fixedDealStarts())
        expectWinningLine(board, findLine(board), name);
}

TEST(LineSearch, PlaysWithTheFreeCellsAndFoundationsThatTheGameHas) {
    // Diamonds, nothing, clubs and hearts on the foundations: the ace of spades takes the second one.
    Board scattered;
    for (const auto& [pile, suit, top] :
         {std::tuple{foundation(1), Suit::Diamonds, 12}, std::tuple{foundation(3), Suit::Clubs, 11},
          std::tuple{foundation(4), Suit::Hearts, 11}})
        for (int rank = ace; rank <= top; ++rank)
            scattered.add(pile, {rank, suit});
    const Position rest{{"KH", "KC", "KD", "KS QH", "QC", "QS JS TS 9S 8S 7S", "6S 5S 4S 3S 2S AS"}};
    for (const Spot spot : rest.board().spots())
        scattered.add(spot.pile, rest.board().at(spot));

    const std::pair<const char*, Board> cases[] = {
        {"two free cells", Board::dealt(firstGameDeal(), 2)},
        {"one free cell", Board::dealt(firstGameDeal(), 1)},
        {"one free cell, taken", withTheCellTaken(Board::dealt(firstGameDeal(), 1))},
        {"foundations in no order of suits", scattered},
    };
    ASSERT_TRUE(cases[2].second.emptyFreeCells().empty());
    for (const auto& [name, board] : cases) {
        ASSERT_TRUE(isSoundPosition(board)) << name;
        const auto line = findLine(board);
        expectWinningLine(board, line, name);
        for (const Move move : line.value_or(Line{}))
            EXPECT_TRUE(board.exists(move.to)) << name;
    }
}

TEST(LineSearch, APositionWithoutALineGetsNothing) {
    const Board noMove = stuck();
    ASSERT_TRUE(isSoundPosition(noMove));
    ASSERT_TRUE(everyLegalMove(noMove).empty());
    // Reached by random moves from a daily deal: every free cell taken, and what can still move leads
    // nowhere.
    const Board filled =
        Position{{"9H 9C 8D KD 6C 5D", "3D JS 9S AS 4C 3H 2C", "KC KH 3S AC 7H 6S 5H 4S", "TS JH TD",
                  "KS 7C 9D 8C 7D", "JD JC 8S 2S 5S 6H 5C 4D 3C", "TH TC", "QH QS 8H 6D"},
                 "QD QC 4H 7S",
                 "2H 2D"}
            .board();
    ASSERT_TRUE(isSoundPosition(filled));
    for (const auto& [name, board] : {std::pair{"no move", noMove}, std::pair{"every cell taken", filled}})
        EXPECT_FALSE(findLine(board)) << name;
}

TEST(LineSearch, AWonBoardHasTheLineOfNoMoves) {
    const Board won = finish(Board::dealt(firstGameDeal())).board;
    ASSERT_TRUE(allHome(won));
    EXPECT_EQ(findLine(won), Line{});
}

TEST(LineSearch, ADamagedBoardGetsNothing) {
    const Board start = Board::dealt(firstGameDeal(), 2);
    const Spot top{column(1), start.height(column(1))};

    Board twice = start;
    twice.add(column(2), start.at(top));
    Board missing(2);
    for (const Spot spot : start.spots())
        if (spot != top)
            missing.add(spot.pile, start.at(spot));
    Board noSuchCell = start;
    noSuchCell.apply({top, freeCell(3)});
    Board twoInACell = start;
    twoInACell.apply({top, freeCell(1)});
    twoInACell.apply({{column(2), start.height(column(2))}, freeCell(1)});
    Board notFromTheAce = start;
    notFromTheAce.apply({top, foundation(2)});
    // Spades up to the queen on the first foundation, clubs up to the king on the second.
    Board mixedSuits = Position{{"KS"}, "", "QS"}.wholeDeck();
    mixedSuits.apply({{column(1), 1}, foundation(2)});
    Board noCard = start;
    noCard.add(column(3), Face{0, Suit::Hearts});
    Board noSuit = missing;
    noSuit.add(column(3), Face{start.at(top).rank, static_cast<Suit>(7)});
    Board noCells(0);
    for (const Spot spot : start.spots())
        noCells.add(spot.pile, start.at(spot));

    const std::pair<const char*, Board> cases[] = {
        {"a card twice", twice},
        {"a card missing", missing},
        {"a card in a free cell that the game does not have", noSuchCell},
        {"two cards in a free cell", twoInACell},
        {"a foundation that does not start with the ace", notFromTheAce},
        {"a foundation of two suits", mixedSuits},
        {"a card of no rank", noCard},
        {"a card of no suit", noSuit},
        {"no free cells at all", noCells},
        {"no cards at all", Board()},
    };
    for (const auto& [name, board] : cases) {
        EXPECT_FALSE(findLine(board)) << name;
        EXPECT_FALSE(findLatestLine({board})) << name;
    }
}

TEST(LineSearch, AStopAnswersNothingAtOnce) {
    const Board board = Board::dealt(firstGameDeal());
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(findLine(board, {}, stopped.get_token()));
    EXPECT_FALSE(findLatestLine({board, board}, {}, stopped.get_token()));

    // A breadth-first search, which would take seconds to reach its bounds, is stopped while it runs.
    constexpr std::string_view breadthFirst = "--method bfs";
    std::stop_source stop;
    std::optional<SearchReport> report;
    std::chrono::steady_clock::time_point ended;
    std::jthread search([&] {
        report = searchLine(board, {breadthFirst, breadthFirst}, {1'000'000, 1'000'000}, stop.get_token());
        ended = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(50ms);
    const auto stopping = std::chrono::steady_clock::now();
    stop.request_stop();
    search.join();
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->line);
    EXPECT_LT(ended - stopping, 300ms);
    EXPECT_LT(report->iterations, 300'000);
}

TEST(LineSearch, AHardPositionEndsAtTheBoundsOfTheSearch) {
    // With one free cell this deal has no line that the game's settings find, and a search without bounds
    // goes on for more than twice the iterations and nearly the states allowed.
    const Board hard = Board::dealt(dailyDeal(13), 1);
    const SearchBounds bounds;
    const SearchReport bounded = searchLine(hard);
    EXPECT_FALSE(bounded.line);
    EXPECT_EQ(bounded.iterations, bounds.iterations);
    EXPECT_LE(bounded.storedStates, bounds.storedStates);

    // The states by themselves stop it too, before their bound is passed.
    constexpr long fewStates = 5'000;
    const SearchReport crowded = searchLine(hard, gameSettings(), {.storedStates = fewStates});
    EXPECT_FALSE(crowded.line);
    EXPECT_LE(crowded.storedStates, fewStates);
    EXPECT_LT(crowded.iterations, bounds.iterations);
}

TEST(LineSearch, TheLatestPositionWithALineIsFoundInAHistoryThatEndsLost) {
    const Board start = Board::dealt(dailyDeal(5));
    const auto positions = historyThatIsLostAtTheEnd("daily-5", start, 20, 4);
    ASSERT_FALSE(findLine(positions.back()));
    ASSERT_FALSE(findLine(positions[positions.size() - 4])) << "four positions at the end have no line";

    int latest = static_cast<int>(positions.size()) - 1;
    while (latest >= 0 && !findLine(positions[latest]))
        --latest;
    ASSERT_GE(latest, 20) << "the deal's own line leads through positions that have one";

    const auto found = findLatestLine(positions);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->position, latest) << "of " << positions.size();
    EXPECT_TRUE(played(positions[found->position], found->line));
}

TEST(LineSearch, TheLatestPositionIsTakenWhenItHasALine) {
    const Board start = Board::dealt(firstGameDeal());
    Board next = start;
    next.apply(resolve(next, winningLine("first").front()));
    const auto found = findLatestLine({start, next});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->position, 1);
    EXPECT_TRUE(played(next, found->line));

    EXPECT_FALSE(findLatestLine({}));
    EXPECT_FALSE(findLatestLine({stuck(), stuck()}));
}

TEST(LineSearch, ARunThatOurRulesRefuseMakesTheSolverAskForSingleCards) {
    // Told that runs of any length may move, the solver answers with runs longer than our move limit.
    constexpr std::string_view anyRun = "--sequence-move unlimited --method a-star -asw 1,0,0,0,1,0 -sp r:tf";
    const Board board = Board::dealt(dailyDeal(2));

    const SearchReport report = searchLine(board, {anyRun, gameSettings().singleCards});
    EXPECT_TRUE(report.askedForSingleCards);
    expectWinningLine(board, report.line, "daily-2");
    const SearchReport refusedTwice = searchLine(board, {anyRun, anyRun});
    EXPECT_TRUE(refusedTwice.askedForSingleCards);
    EXPECT_FALSE(refusedTwice.line) << "a line that our rules still refuse is no line";

    EXPECT_FALSE(searchLine(board).askedForSingleCards) << "the game's settings keep to our limit";
}

TEST(LineSearch, SearchesOnTwoThreadsAtOnceAnswerAsOneAlone) {
    auto starts = fixedDealStarts();
    starts.resize(8);
    std::vector<std::optional<Line>> alone;
    alone.reserve(starts.size());
    for (const auto& [name, board] : starts)
        alone.push_back(findLine(board));
    std::vector<std::optional<Line>> together(starts.size());
    {
        std::jthread other([&] {
            for (std::size_t index = 0; index < starts.size(); index += 2)
                together[index] = findLine(starts[index].second);
        });
        for (std::size_t index = 1; index < starts.size(); index += 2)
            together[index] = findLine(starts[index].second);
    }
    EXPECT_EQ(together, alone);
}

TEST(SolverPosition, NamesTheSuitsOnTheFoundationsAndTheFreeCellsThatExist) {
    const Board board = Position{{"KS AH 9C 8D", "TD"}, "2H", "AS 3C", 2}.board();
    EXPECT_EQ(solverText(board), "Foundations: C-3 S-A H-0 D-0\nFreecells: 2H -\n"
                                 ": KS AH 9C 8D\n: TD\n:\n:\n:\n:\n:\n:\n");
}

TEST(LineShortening, CutsDetoursAndKeepsEveryMoveLegal) {
    const Board start = Board::dealt(firstGameDeal());
    Board board = start;
    Line line;
    for (const WrittenMove& written : winningLine("first")) {
        line.push_back(resolve(board, written));
        board.apply(line.back());
    }
    // After "AH>home 2H>home 4H>cell" the four of hearts lies in the first cell: it wanders through the
    // others and back.
    Line detours = line;
    const Move wander[] = {
        {{freeCell(1), 1}, freeCell(2)}, {{freeCell(2), 1}, freeCell(3)}, {{freeCell(3), 1}, freeCell(1)}};
    detours.insert(detours.begin() + 3, std::begin(wander), std::end(wander));
    ASSERT_TRUE(played(start, detours));

    const Line shorter = shortened(start, detours);
    EXPECT_TRUE(played(start, shorter));
    EXPECT_LE(shorter.size(), line.size());
    EXPECT_EQ(shortened(start, Line(detours.begin(), detours.end() - 1)),
              Line(detours.begin(), detours.end() - 1))
        << "a line that does not end all home is left as it is";
}

} // namespace
} // namespace tablebright::test
