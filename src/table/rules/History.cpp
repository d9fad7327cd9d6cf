/*
 * Holds the game as a fixed array of snapshots plus the index of the current one, and turns stored
 * records back into boards. Stored bytes are copied in as they are and then checked by replaying
 * each snapshot up to the index through `toBoard`. Undo lowers the index, and the next `push`
 * overwrites the position after it.
 */
#include "table/rules/History.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tablebright {
namespace {

// `decode` and `blob` treat the snapshots as raw bytes, so byte order, field offsets and total
// size are pinned at compile time: 350 snapshots of 52 records of 48 bytes make 873,600.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(CardRecord) == 48 && offsetof(CardRecord, pointsChange) == 46);
static_assert(sizeof(Snapshot) * History::capacity == 873'600);

constexpr std::int16_t notSelected = 99;

Deal facesOf(const Snapshot& snapshot) {
    Deal faces;
    std::ranges::transform(snapshot, faces.begin(), &CardRecord::face);
    return faces;
}

/// Whether the card can be the next one up on its pile.
bool fits(const Board& board, Face face, Spot spot) {
    // The row must be the next free one, so a gap fails: after rows 1 and 2, row 4 is refused
    // because 3 is expected.
    if (!board.exists(spot.pile) || spot.row != board.height(spot.pile) + 1)
        return false;
    // On a foundation the rank equals the row, which puts the ace at the bottom, and the suit
    // follows the card below. Columns take any card, since a deal is unordered, and a free cell
    // has room for row 1 alone.
    if (isFoundation(spot.pile))
        return face.rank == spot.row && (spot.row == 1 || board[spot.pile].back().suit == face.suit);
    return isColumn(spot.pile) || spot.row == 1;
}

} // namespace

CardRecord CardRecord::of(Face face, Spot spot, int cardId) {
    CardRecord record;
    record.rank = static_cast<std::int16_t>(face.rank);
    record.suit = static_cast<std::int16_t>(face.suit);
    record.selectionIndex = notSelected;
    record.black = isBlack(face.suit);
    record.pile = static_cast<std::int16_t>(spot.pile);
    record.row = static_cast<std::int16_t>(spot.row);
    record.cardId = static_cast<std::int16_t>(cardId);
    return record;
}

std::optional<Board> toBoard(const Snapshot& snapshot, int freeCellCount) {
    if (!isWholeDeck(facesOf(snapshot)))
        return std::nullopt;
    Snapshot sorted = snapshot;
    // Sorting by pile, then row, lets each pile grow from its bottom card, as `fits` requires.
    std::ranges::sort(sorted, {}, &CardRecord::spot);
    Board board(freeCellCount);
    for (const CardRecord& record : sorted) {
        if (!fits(board, record.face(), record.spot()))
            return std::nullopt;
        board.add(record.spot().pile, record.face());
    }
    return board;
}

std::optional<History> History::decode(std::span<const std::byte> blob, int index, int freeCellCount) {
    if (blob.size() != sizeof(Snapshot) * capacity || index < 0 || index >= capacity)
        return std::nullopt;
    History history;
    std::memcpy(history.snapshots_.data(), blob.data(), blob.size());
    history.snapshotIndex_ = index;
    // Snapshots after the index are not checked; `push` replaces each one before it becomes
    // current. The range test on `index` above keeps this span within the array.
    for (const Snapshot& snapshot : std::span(history.snapshots_).first(index + 1))
        if (!toBoard(snapshot, freeCellCount))
            return std::nullopt;
    return history;
}

Deal History::oldestAsDeal() const {
    // Works on a copy, because the sort by row, then pile, would otherwise reorder the stored
    // records. That order is the reverse of `dealtSpot`.
    Snapshot oldest = snapshots_.front();
    std::ranges::sort(oldest, {},
                      [](const CardRecord& record) { return std::pair(record.row, record.pile); });
    return facesOf(oldest);
}

// Older snapshots stay in the array, and so in `blob`, but lie beyond the index.
void History::restart(const Snapshot& deal) {
    snapshotIndex_ = 0;
    snapshots_.front() = deal;
}

void History::push(const Snapshot& snapshot) {
    // At index 349 the snapshots move down one slot and the index stays, so the new position takes
    // the last slot.
    if (snapshotIndex_ == capacity - 1)
        std::shift_left(snapshots_.begin(), snapshots_.end(), 1);
    else
        ++snapshotIndex_;
    snapshots_[snapshotIndex_] = snapshot;
}

} // namespace tablebright
