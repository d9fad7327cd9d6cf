// What the line search for the solution playback costs: the 33 fixed deals from their start, and 1,000
// positions reached from them by random legal moves. The aim: every position that has a line found, no search
// above 100 ms, and a median line under 100 moves. The same with fewer free cells, and with other settings of
// the solver, for comparison.
#include "deals/FixedDeals.h"
#include "harness/Positions.h"
#include "table/rules/Rules.h"
#include "table/solver/LineSearch.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>

namespace tablebright::test {
namespace {

constexpr int dailyDeals = 32;
constexpr int randomPositions = 1'000;

/// Bounds far beyond the game's, to tell a line that the game's bounds miss from a position without one.
constexpr SearchBounds checkBounds{1'000'000, 2'000'000};

std::vector<Board> fixedDealStarts(int freeCells) {
    std::vector<Board> starts{Board::dealt(firstGameDeal(), freeCells)};
    for (int day = 0; day < dailyDeals; ++day)
        starts.push_back(Board::dealt(dailyDeal(day), freeCells));
    return starts;
}

/// From each deal in turn, 3 to 40 random legal moves: always the same positions.
std::vector<Board> randomPositionsFrom(const std::vector<Board>& starts) {
    std::mt19937 random(23);
    std::vector<Board> positions;
    for (int index = 0; index < randomPositions; ++index) {
        Board board = starts[index % starts.size()];
        for (int moves = std::uniform_int_distribution(3, 40)(random); moves > 0; --moves) {
            const auto legal = everyLegalMove(board);
            if (legal.empty())
                break;
            board.apply(legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)]);
        }
        positions.push_back(board);
    }
    return positions;
}

double at(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::lround(fraction * static_cast<double>(values.size() - 1))];
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// How far the resident memory rises above what it is at the start while `work` runs. The work runs in a
/// child process, so that no earlier peak of this one hides it.
double peakGrowthKilobytes(const std::function<void()>& work) {
    int pipeEnds[2] = {};
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        const long before = peakResidentKilobytes();
        work();
        const long growth = peakResidentKilobytes() - before;
        _exit(write(pipeEnds[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    long growth = -1;
    if (child < 0 || read(pipeEnds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    if (child > 0)
        waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return static_cast<double>(growth);
}

/// Searches every position once and reports what it took.
void searchAll(benchmark::State& state, const std::vector<Board>& positions,
               const SolverSettings& settings = gameSettings()) {
    for (auto _ : state) {
        std::vector<double> milliseconds, foundMilliseconds, lengths;
        double found = 0, missed = 0, singleCardAsks = 0, mostStates = 0, mostIterations = 0;
        for (const Board& board : positions) {
            const auto start = std::chrono::steady_clock::now();
            const SearchReport report = searchLine(board, settings);
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

            state.PauseTiming();
            mostStates = std::max(mostStates, static_cast<double>(report.storedStates));
            mostIterations = std::max(mostIterations, static_cast<double>(report.iterations));
            singleCardAsks += report.askedForSingleCards ? 1 : 0;
            if (report.line) {
                ++found;
                foundMilliseconds.push_back(milliseconds.back());
                lengths.push_back(static_cast<double>(report.line->size()));
            } else if (searchLine(board, settings, checkBounds).line) {
                ++missed;
            }
            state.ResumeTiming();
        }
        state.PauseTiming();
        state.counters["peakGrowth_KB"] = peakGrowthKilobytes([&] {
            for (const Board& board : positions)
                searchLine(board, settings);
        });
        state.ResumeTiming();

        state.counters["positions"] = static_cast<double>(positions.size());
        state.counters["found"] = found;
        state.counters["missed"] = missed;
        state.counters["singleCardAsks"] = singleCardAsks;
        state.counters["median_ms"] = at(milliseconds, 0.5);
        state.counters["p99_ms"] = at(milliseconds, 0.99);
        state.counters["max_ms"] = at(milliseconds, 1);
        state.counters["maxWithLine_ms"] = at(foundMilliseconds, 1);
        state.counters["medianMoves"] = at(lengths, 0.5);
        state.counters["maxMoves"] = at(lengths, 1);
        state.counters["mostIterations"] = mostIterations;
        state.counters["mostStates"] = mostStates;
    }
}

// The solver's own defaults (a depth-first scan of every kind of move), and a best-first scan with its
// default weights, to compare the game's settings with.
constexpr std::string_view solverDefaults = "--method soft-dfs";
constexpr std::string_view bestFirstDefaults = "--method a-star";

void fixedDeals(benchmark::State& state) {
    searchAll(state, fixedDealStarts(maxFreeCells));
}

void randomPositionsOfTheFixedDeals(benchmark::State& state) {
    searchAll(state, randomPositionsFrom(fixedDealStarts(maxFreeCells)));
}

void fixedDealsWithTwoFreeCells(benchmark::State& state) {
    searchAll(state, fixedDealStarts(2));
}

void fixedDealsWithOneFreeCell(benchmark::State& state) {
    searchAll(state, fixedDealStarts(1));
}

void randomPositionsWithTwoFreeCells(benchmark::State& state) {
    searchAll(state, randomPositionsFrom(fixedDealStarts(2)));
}

void fixedDealsBySolverDefaults(benchmark::State& state) {
    searchAll(state, fixedDealStarts(maxFreeCells), {solverDefaults, solverDefaults});
}

void randomPositionsBySolverDefaults(benchmark::State& state) {
    searchAll(state, randomPositionsFrom(fixedDealStarts(maxFreeCells)), {solverDefaults, solverDefaults});
}

void fixedDealsByBestFirstDefaults(benchmark::State& state) {
    searchAll(state, fixedDealStarts(maxFreeCells), {bestFirstDefaults, bestFirstDefaults});
}

void randomPositionsByBestFirstDefaults(benchmark::State& state) {
    searchAll(state, randomPositionsFrom(fixedDealStarts(maxFreeCells)),
              {bestFirstDefaults, bestFirstDefaults});
}

struct SearchSet {
    const char* name;
    void (*run)(benchmark::State&);
};

constexpr SearchSet searchSets[]{
    {"lineSearch/fixedDeals", fixedDeals},
    {"lineSearch/randomPositionsOfTheFixedDeals", randomPositionsOfTheFixedDeals},
    {"lineSearch/fixedDealsWithTwoFreeCells", fixedDealsWithTwoFreeCells},
    {"lineSearch/fixedDealsWithOneFreeCell", fixedDealsWithOneFreeCell},
    {"lineSearch/randomPositionsWithTwoFreeCells", randomPositionsWithTwoFreeCells},
    {"lineSearch/fixedDealsBySolverDefaults", fixedDealsBySolverDefaults},
    {"lineSearch/randomPositionsBySolverDefaults", randomPositionsBySolverDefaults},
    {"lineSearch/fixedDealsByBestFirstDefaults", fixedDealsByBestFirstDefaults},
    {"lineSearch/randomPositionsByBestFirstDefaults", randomPositionsByBestFirstDefaults},
};

// Each set is searched once: the counters, not the loop's time, are the measurement.
const bool registered = [] {
    for (const SearchSet& set : searchSets)
        benchmark::RegisterBenchmark(set.name, set.run)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace tablebright::test
