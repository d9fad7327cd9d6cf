/*
 * Turns written cards and moves into the rules' own types. Position builds a Board pile by pile,
 * and resolve() looks up a WrittenMove on a given board, so the moves of a line must be resolved
 * one at a time, each on the board that the previous ones left. Cards are placed without asking
 * whether the position could arise in play.
 */
#include "harness/Positions.h"

#include "harness/Paths.h"
#include "table/rules/Rules.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace tablebright::test {
namespace {

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace

Face face(std::string_view text) {
    return parseFace(text).value();
}

Board Position::board() const {
    Board board(freeCellCount);
    int number = 0;
    for (const auto& cards : columns) {
        ++number;
        for (const auto& card : words(cards))
            board.add(column(number), face(card));
    }
    for (const auto& card : words(cells))
        board.add(board.emptyFreeCells().at(0), face(card));
    // Each named card takes the next empty foundation together with all lower ranks: "3S" adds AS,
    // 2S and 3S.
    for (const auto& card : words(home)) {
        const Pile pile = board.emptyFoundations().at(0);
        for (int rank = ace; rank <= face(card).rank; ++rank)
            board.add(pile, {rank, face(card).suit});
    }
    return board;
}

// `named` is a working copy that shows which cards are missing and takes those that fit a
// foundation. Ranks must ascend, as each card may make room for the next. With only 5H in a
// column, AH to 4H go home, 5H is skipped, and 6H to KH are buried, because the foundation stops
// at 4H.
Board Position::wholeDeck() const {
    Position whole = *this;
    Board named = board();
    std::string buried;
    whole.home.clear();
    for (const Suit suit : allSuits)
        for (int rank = ace; rank <= king; ++rank) {
            const Face card{rank, suit};
            if (named.find(card))
                continue;
            if (const auto pile = foundationFor(named, card))
                named.add(*pile, card);
            else
                buried += toText(card) + " ";
        }
    // Written anew from the working copy, since the added cards may have raised the tops.
    for (int number = 1; number <= foundationCount; ++number)
        if (const auto& pile = named[foundation(number)]; !pile.empty())
            whole.home += toText(pile.back()) + " ";
    whole.columns.resize(columnCount);
    // Goes in front of the column's own cards, so that those stay on top and playable; the
    // trailing space keeps the two texts apart.
    whole.columns.back().insert(0, buried);
    return whole.board();
}

Move resolve(const Board& board, const WrittenMove& move) {
    const Spot from = board.find(face(move.card)).value();
    // Without a fitting foundation the first one stands in, so that an illegal move home can still
    // be expressed and tried.
    if (move.target == home)
        return {from, foundationFor(board, face(move.card)).value_or(Pile::FirstFoundation)};
    if (move.target == cell)
        return {from, board.emptyFreeCells().at(0)};
    if (move.target == emptyColumn)
        return {from, board.emptyColumns().at(0)};
    return {from, board.find(face(move.target)).value().pile};
}

std::vector<WrittenMove> winningLine(std::string_view deal) {
    std::ifstream file(projectPath("tests/fixtures/winning-lines.txt"));
    // The colon keeps "daily-1" from matching the line of "daily-10".
    const std::string label = std::string(deal) + ":";
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(label))
            continue;
        std::vector<WrittenMove> moves;
        // Two characters name the card, the third is a separator, and the rest is the target.
        for (const auto& move : words(line.substr(label.size())))
            moves.push_back({move.substr(0, 2), move.substr(3)});
        return moves;
    }
    throw std::runtime_error("no winning line for " + std::string(deal));
}

std::vector<Move> everyLegalMove(const Board& board) {
    std::vector<Move> moves;
    for (const Spot spot : board.spots())
        for (int number = 1; number <= pileCount; ++number)
            if (const Move move{spot, static_cast<Pile>(number)}; isLegal(board, move))
                moves.push_back(move);
    return moves;
}

} // namespace tablebright::test
