/*
 * Works out which moves a position allows by trying card and target pairs against the rules, and
 * finds the recorded winning line of a fixed deal by comparing whole boards. Moves are written as
 * text, a card and a target, and resolve() turns them into something that the rules can judge.
 */
#include "robustness/trials/Moves.h"

#include "deals/FixedDeals.h"
#include "table/rules/Rules.h"

namespace tablebright::test {
namespace {

std::vector<std::string> targetsOn(const Board& board) {
    // The foundations are offered without a check, as isLegal() later drops the moves that do not
    // fit. Columns with cards are named by their last card.
    std::vector<std::string> targets{std::string(home)};
    if (!board.emptyFreeCells().empty())
        targets.emplace_back(cell);
    if (!board.emptyColumns().empty())
        targets.emplace_back(emptyColumn);
    for (int number = 1; number <= columnCount; ++number)
        if (const auto& cards = board[column(number)]; !cards.empty())
            targets.push_back(toText(cards.back()));
    return targets;
}

} // namespace

std::vector<WrittenMove> legalMoves(const Board& board) {
    const auto targets = targetsOn(board);
    std::vector<WrittenMove> moves;
    for (const Spot from : board.spots()) {
        // Cards on a foundation are never offered as a source, nor are blocked ones.
        if (isFoundation(from.pile) || isBlocked(board, from))
            continue;
        for (const std::string& target : targets)
            if (WrittenMove move{toText(board.at(from)), target}; isLegal(board, resolve(board, move)))
                moves.push_back(std::move(move));
    }
    return moves;
}

std::vector<WrittenMove> knownWinningLine(const Board& board) {
    constexpr int dailyDeals = 32;
    // The whole board must match, so a single move made from the deal is enough to get no line
    // back.
    if (board == Board::dealt(firstGameDeal()))
        return winningLine("first");
    for (int day = 0; day < dailyDeals; ++day)
        if (board == Board::dealt(dailyDeal(day)))
            return winningLine("daily-" + std::to_string(day));
    return {};
}

} // namespace tablebright::test
