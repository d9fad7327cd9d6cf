#include "table/solver/LineSearch.h"

#include "table/rules/Rules.h"
#include "table/solver/LineShortening.h"
#include "table/solver/SolverPosition.h"

#include <freecell-solver/fcs_cl.h>
#include <freecell-solver/fcs_user.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ranges>
#include <string>

namespace tablebright {
namespace {

/// How many iterations the solver runs before it is asked whether to stop.
constexpr long iterationsPerChunk = 1'000;

// The solver's settings, in the words of its command line. Four scans take turns on one store of states: a
// best-first search that weighs only the cards home and the moves made so far, which finds short lines, and
// three depth-first searches (the last in a random order), which find the lines it is slow at. "-sp r:tf"
// plays the moves to the foundations that cannot hurt at once; "-to" names the kinds of move a scan tries, in
// the order it tries them, and "-step" how many states it looks at in its turn.
constexpr std::string_view runSettings = "--method a-star -asw 1,0,0,0,1,0 -sp r:tf -step 600 -nst "
                                         "--method soft-dfs -sp r:tf -to 01234675 -step 200 -nst "
                                         "--method soft-dfs -to 0123456789 -step 200 -nst "
                                         "--method random-dfs -seed 2 -sp r:tf -step 200";
// The same with moves of one card each: to and from the foundations, the free cells and the columns.
constexpr std::string_view singleCardSettings =
    "--method a-star -asw 1,0,0,0,1,0 -sp r:tf -to 01ABCDE -step 600 -nst "
    "--method soft-dfs -sp r:tf -to 01ABCDE -step 200 -nst "
    "--method soft-dfs -to 01ABCDE -step 200 -nst "
    "--method random-dfs -seed 2 -sp r:tf -to 01ABCDE -step 200";

struct SolverDeleter {
    void operator()(void* instance) const { freecell_solver_user_free(instance); }
};
using Solver = std::unique_ptr<void, SolverDeleter>;

struct SolverAnswer {
    bool solved = false;
    std::vector<fcs_move_t> moves;
    long iterations = 0;
    long storedStates = 0;
};

Solver configured(std::string_view settings, int freeCellCount) {
    Solver solver(freecell_solver_user_alloc());
    if (!solver)
        return nullptr;
    std::vector<std::string> words;
    for (const auto word : std::views::split(settings, ' '))
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    std::vector<const char*> arguments;
    arguments.reserve(words.size());
    for (const auto& word : words)
        arguments.push_back(word.c_str());
    const char* known[] = {nullptr};
    char* error = nullptr;
    int last = 0;
    const int parsed = freecell_solver_user_cmd_line_parse_args_with_file_nesting_count(
        solver.get(), static_cast<int>(arguments.size()), arguments.data(), 0, known, nullptr, nullptr,
        &error, &last, -1, nullptr);
    std::free(error); // NOLINT(cppcoreguidelines-no-malloc): the solver allocates it with malloc.
    if (parsed != FCS_CMD_LINE_OK || freecell_solver_user_set_num_freecells(solver.get(), freeCellCount) != 0)
        return nullptr;
    return solver;
}

SolverAnswer ask(const Board& board, std::string_view settings, SearchBounds bounds,
                 const std::stop_token& stop) {
    SolverAnswer answer;
    const Solver solver = configured(settings, board.freeCellCount());
    if (!solver || bounds.iterations < 1 || bounds.storedStates < 1 || stop.stop_requested())
        return answer;
    freecell_solver_user_limit_num_states_in_collection_long(solver.get(), bounds.storedStates);

    long limit = std::min(iterationsPerChunk, bounds.iterations);
    freecell_solver_user_limit_iterations_long(solver.get(), limit);
    int result = freecell_solver_user_solve_board(solver.get(), solverText(board).c_str());
    const auto states = [&] { return freecell_solver_user_get_num_states_in_collection_long(solver.get()); };
    while (result == FCS_STATE_SUSPEND_PROCESS && limit < bounds.iterations &&
           states() < bounds.storedStates && !stop.stop_requested()) {
        limit = std::min(limit + iterationsPerChunk, bounds.iterations);
        freecell_solver_user_limit_iterations_long(solver.get(), limit);
        result = freecell_solver_user_resume_solution(solver.get());
    }
    answer.iterations = freecell_solver_user_get_num_times_long(solver.get());
    answer.storedStates = states();
    if (result != FCS_STATE_WAS_SOLVED || stop.stop_requested())
        return answer;
    answer.solved = true;
    for (fcs_move_t move; freecell_solver_user_get_next_move(solver.get(), &move) == 0;)
        answer.moves.push_back(move);
    return answer;
}

/// Whether the solver's move was turned into ours, left out as no move at all, or could not be understood.
enum class Translation { Move, NoMove, Unknown };

Translation translate(const Board& board, fcs_move_t solverMove, Move& move) {
    const int source = fcs_move_get_src_stack(solverMove);
    const int target = fcs_move_get_dest_stack(solverMove);
    const auto top = [&](Pile pile) { return Spot{pile, board.height(pile)}; };
    const auto validColumn = [](int index) { return index >= 0 && index < columnCount; };
    const auto validCell = [&](int index) { return index >= 0 && index < board.freeCellCount(); };

    switch (fcs_move_get_type(solverMove)) {
        case FCS_MOVE_TYPE_STACK_TO_STACK: {
            const int cards = fcs_move_get_num_cards_in_seq(solverMove);
            if (!validColumn(source) || !validColumn(target) || cards < 1 ||
                cards > board.height(column(source + 1)))
                return Translation::Unknown;
            move = {{column(source + 1), board.height(column(source + 1)) - cards + 1}, column(target + 1)};
            return Translation::Move;
        }
        case FCS_MOVE_TYPE_STACK_TO_FREECELL:
            if (!validColumn(source) || !validCell(target))
                return Translation::Unknown;
            move = {top(column(source + 1)), freeCell(target + 1)};
            return Translation::Move;
        case FCS_MOVE_TYPE_FREECELL_TO_STACK:
            if (!validCell(source) || !validColumn(target))
                return Translation::Unknown;
            move = {{freeCell(source + 1), 1}, column(target + 1)};
            return Translation::Move;
        case FCS_MOVE_TYPE_FREECELL_TO_FREECELL:
            if (!validCell(source) || !validCell(target))
                return Translation::Unknown;
            move = {{freeCell(source + 1), 1}, freeCell(target + 1)};
            return Translation::Move;
        case FCS_MOVE_TYPE_STACK_TO_FOUNDATION:
        case FCS_MOVE_TYPE_FREECELL_TO_FOUNDATION: {
            const bool fromColumn = fcs_move_get_type(solverMove) == FCS_MOVE_TYPE_STACK_TO_FOUNDATION;
            if (fromColumn ? !validColumn(source) : !validCell(source))
                return Translation::Unknown;
            const Spot from = fromColumn ? top(column(source + 1)) : Spot{freeCell(source + 1), 1};
            if (board.height(from.pile) < 1)
                return Translation::Unknown;
            // Our foundations take any suit: the card goes to the one that takes it, whichever the solver
            // named.
            const auto home = foundationFor(board, board.at(from));
            if (!home)
                return Translation::Unknown;
            move = {from, *home};
            return Translation::Move;
        }
        case FCS_MOVE_TYPE_CANONIZE:
        case FCS_MOVE_TYPE_SEPARATOR:
        case FCS_MOVE_TYPE_NULL: return Translation::NoMove;
        default: return Translation::Unknown;
    }
}

struct Replay {
    std::optional<Line> line;
    /// The solver named a move that our rules refuse.
    bool refused = false;
};

/// The solver's moves as ours, each checked by our rules on the position it is played in.
Replay replay(const Board& start, const std::vector<fcs_move_t>& solverMoves) {
    Board board = start;
    Line line;
    for (const fcs_move_t solverMove : solverMoves) {
        Move move;
        const Translation translation = translate(board, solverMove, move);
        if (translation == Translation::NoMove)
            continue;
        if (translation == Translation::Unknown || board.height(move.from.pile) < move.from.row ||
            move.from.row < 1)
            return {};
        if (!isLegal(board, move))
            return {std::nullopt, true};
        board.apply(move);
        line.push_back(move);
    }
    if (!allHome(board))
        return {};
    return {std::move(line)};
}

} // namespace

SolverSettings gameSettings() {
    return {runSettings, singleCardSettings};
}

SearchReport searchLine(const Board& board, const SolverSettings& settings, SearchBounds bounds,
                        std::stop_token stop) {
    SearchReport report;
    if (!isSoundPosition(board))
        return report;
    const auto attempt = [&](std::string_view words) {
        const SolverAnswer answer =
            ask(board, words, {bounds.iterations - report.iterations, bounds.storedStates}, stop);
        report.iterations += answer.iterations;
        report.storedStates = std::max(report.storedStates, answer.storedStates);
        return answer.solved ? replay(board, answer.moves) : Replay{};
    };
    Replay answer = attempt(settings.first);
    if (answer.refused && !stop.stop_requested()) {
        report.askedForSingleCards = true;
        answer = attempt(settings.singleCards);
    }
    if (answer.line && !stop.stop_requested())
        report.line = shortened(board, *answer.line);
    return report;
}

std::optional<Line> findLine(const Board& board, SearchBounds bounds, std::stop_token stop) {
    return searchLine(board, gameSettings(), bounds, std::move(stop)).line;
}

std::optional<FoundLine> findLatestLine(const std::vector<Board>& positions, SearchBounds bounds,
                                        const std::stop_token& stop) {
    const int count = static_cast<int>(positions.size());
    if (count == 0)
        return std::nullopt;
    // Most often the position on the table has a line itself.
    if (auto line = findLine(positions.back(), bounds, stop))
        return FoundLine{count - 1, std::move(*line)};
    // Every position before one with a line has one too, so the latest lies where the answers change; halving
    // the span between the latest "no" and the earliest candidate finds it in a number of searches that grows
    // with the logarithm of the history's length.
    std::optional<FoundLine> found;
    int withoutLine = count - 1;
    int withLine = -1;
    while (withoutLine - withLine > 1 && !stop.stop_requested()) {
        const int middle = withLine + (withoutLine - withLine) / 2;
        if (auto line = findLine(positions[middle], bounds, stop)) {
            found = FoundLine{middle, std::move(*line)};
            withLine = middle;
        } else {
            withoutLine = middle;
        }
    }
    if (stop.stop_requested())
        return std::nullopt;
    return found;
}

} // namespace tablebright
