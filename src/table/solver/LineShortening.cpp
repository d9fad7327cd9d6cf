#include "table/solver/LineShortening.h"

#include "table/rules/Rules.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

namespace tablebright {
namespace {

/// A move told by its cards rather than its piles, so that it means the same in every arrangement of the
/// columns and free cells.
struct Step {
    enum class Kind { Home, FreeCell, EmptyColumn, Onto };

    Face card;
    Kind kind = Kind::Home;
    /// The card that it goes onto, for `Onto`.
    Face onto;
};

Step stepOf(const Board& board, Move move) {
    const Face card = board.at(move.from);
    if (isFoundation(move.to))
        return {card, Step::Kind::Home, {}};
    if (isFreeCell(move.to))
        return {card, Step::Kind::FreeCell, {}};
    if (board[move.to].empty())
        return {card, Step::Kind::EmptyColumn, {}};
    return {card, Step::Kind::Onto, board[move.to].back()};
}

std::optional<Move> moveOf(const Board& board, const Step& step) {
    const auto from = board.find(step.card);
    if (!from)
        return std::nullopt;
    std::optional<Pile> to;
    switch (step.kind) {
        case Step::Kind::Home: to = foundationFor(board, step.card); break;
        case Step::Kind::FreeCell:
            if (const auto cells = board.emptyFreeCells(); !cells.empty())
                to = cells.front();
            break;
        case Step::Kind::EmptyColumn:
            if (const auto columns = board.emptyColumns(); !columns.empty())
                to = columns.front();
            break;
        case Step::Kind::Onto:
            if (const auto below = board.find(step.onto))
                to = below->pile;
            break;
    }
    if (!to || !isLegal(board, {*from, *to}))
        return std::nullopt;
    return Move{*from, *to};
}

/// The same text for positions that differ only in the order of their columns or of their free cells.
std::string keyOf(const Board& board) {
    std::array<std::string, columnCount> columns;
    for (int number = 1; number <= columnCount; ++number)
        for (const Face face : board[column(number)])
            columns[number - 1] += static_cast<char>(face.number());
    std::ranges::sort(columns);
    std::string cells;
    for (int number = 1; number <= board.freeCellCount(); ++number)
        for (const Face face : board[freeCell(number)])
            cells += static_cast<char>(face.number());
    std::ranges::sort(cells);

    std::string key = cells;
    for (const auto& cards : columns)
        key += '|' + cards;
    return key;
}

/// Where a move can go, told apart as `keyOf` tells positions apart: onto each column's top card, to one
/// empty column and to one free cell.
std::vector<Pile> distinctTargets(const Board& board) {
    std::vector<Pile> targets;
    for (int number = 1; number <= columnCount; ++number)
        if (!board[column(number)].empty())
            targets.push_back(column(number));
    for (const auto& empty : {board.emptyColumns(), board.emptyFreeCells()})
        if (!empty.empty())
            targets.push_back(empty.front());
    return targets;
}

/// Every legal move to a foundation or a distinct target.
std::vector<Move> distinctMoves(const Board& board) {
    const auto targets = distinctTargets(board);
    std::vector<Move> moves;
    for (const Spot from : board.spots()) {
        if (isFoundation(from.pile) || isBlocked(board, from))
            continue;
        if (const auto home = foundationFor(board, board.at(from)); home && isLegal(board, {from, *home}))
            moves.push_back({from, *home});
        for (const Pile target : targets)
            if (isLegal(board, {from, target}))
                moves.push_back({from, target});
    }
    return moves;
}

/// The positions of a line, the first one before its first move, and their keys.
struct Walk {
    std::vector<Board> positions;
    std::vector<std::string> keys;
};

/// Empty unless every move is legal in its turn and the line ends all home.
std::optional<Walk> walk(const Board& start, const std::vector<Move>& line) {
    Walk walk{{start}, {keyOf(start)}};
    for (const Move move : line) {
        if (!isLegal(walk.positions.back(), move))
            return std::nullopt;
        walk.positions.push_back(walk.positions.back());
        walk.positions.back().apply(move);
        walk.keys.push_back(keyOf(walk.positions.back()));
    }
    return allHome(walk.positions.back()) ? std::optional(std::move(walk)) : std::nullopt;
}

/// For each position of the walk, the position that the fewest moves to the end go on to, and the move there:
/// none when the walk comes back to the same position.
struct Plan {
    std::vector<int> next;
    std::vector<std::optional<Step>> step;
};

std::optional<Plan> fewestMoves(const Walk& walk) {
    std::unordered_map<std::string, int> latest;
    for (int index = 0; index < static_cast<int>(walk.keys.size()); ++index)
        latest[walk.keys[index]] = index;

    // From the end backwards, the fewest moves from each position to the end.
    const int end = static_cast<int>(walk.positions.size()) - 1;
    constexpr int unknown = std::numeric_limits<int>::max();
    std::vector<int> remaining(end + 1, unknown);
    Plan plan{std::vector<int>(end + 1, end), std::vector<std::optional<Step>>(end + 1)};
    remaining[end] = 0;
    for (int index = end - 1; index >= 0; --index) {
        // Coming back to this position later makes everything up to there a detour of no moves at all.
        if (const int same = latest[walk.keys[index]]; same > index) {
            remaining[index] = remaining[same];
            plan.next[index] = same;
        }
        for (const Move move : distinctMoves(walk.positions[index])) {
            Board after = walk.positions[index];
            after.apply(move);
            const auto reached = latest.find(keyOf(after));
            if (reached == latest.end() || reached->second <= index ||
                remaining[reached->second] == unknown || remaining[reached->second] + 1 >= remaining[index])
                continue;
            remaining[index] = remaining[reached->second] + 1;
            plan.next[index] = reached->second;
            plan.step[index] = stepOf(walk.positions[index], move);
        }
        if (remaining[index] == unknown)
            return std::nullopt;
    }
    return plan;
}

/// The plan's moves, played from the start by their cards and checked once more.
std::optional<std::vector<Move>> played(const Board& start, const Plan& plan) {
    std::vector<Move> line;
    Board board = start;
    const int end = static_cast<int>(plan.next.size()) - 1;
    for (int index = 0; index < end; index = plan.next[index]) {
        if (!plan.step[index])
            continue;
        const auto move = moveOf(board, *plan.step[index]);
        if (!move)
            return std::nullopt;
        board.apply(*move);
        line.push_back(*move);
    }
    return allHome(board) ? std::optional(std::move(line)) : std::nullopt;
}

} // namespace

std::vector<Move> shortened(const Board& start, const std::vector<Move>& line) {
    const auto positions = walk(start, line);
    const auto plan = positions ? fewestMoves(*positions) : std::nullopt;
    const auto shorter = plan ? played(start, *plan) : std::nullopt;
    return shorter && shorter->size() <= line.size() ? *shorter : line;
}

} // namespace tablebright
