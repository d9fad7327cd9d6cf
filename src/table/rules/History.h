// The saved game: up to 350 positions, held in memory exactly as they are stored.
#pragma once

#include "table/rules/Board.h"

#include <cstddef>
#include <cstdint>

namespace tablebright {

/// One card of one position. The layout is the stored format and must not change.
struct CardRecord {
    struct Point {
        float x = 0;
        float y = 0;
    };

    Point position;
    Point homeLandscape;
    Point homePortrait;
    std::int16_t rank = 0;
    std::int16_t suit = 0;
    std::int16_t selectionIndex = 0;
    std::int16_t faceDown = 0;
    std::int16_t black = 0;
    std::int16_t pile = 0;
    std::int16_t row = 0;
    std::int16_t reserved1 = 0;
    std::int16_t cardId = 0;
    /// The card took part in the move that led to this position.
    std::int16_t moved = 0;
    std::int16_t reserved2 = 0;
    /// The score before that move minus the score after it; the same in all records of a position.
    std::int16_t pointsChange = 0;

    static CardRecord of(Face face, Spot spot, int cardId);
    Face face() const { return {rank, toSuit(suit)}; }
    Spot spot() const { return {static_cast<Pile>(pile), row}; }
};

using Snapshot = std::array<CardRecord, deckSize>;

/// Empty unless the snapshot is a legal position of the 52 cards.
std::optional<Board> toBoard(const Snapshot& snapshot, int freeCellCount);

class History {
public:
    static constexpr int capacity = 350;

    /// Empty unless the blob has the full size and every snapshot up to `index` is a legal position.
    static std::optional<History> decode(std::span<const std::byte> blob, int index, int freeCellCount);
    std::span<const std::byte> blob() const { return std::as_bytes(std::span(snapshots_)); }

    /// 0 at the oldest position, where there is nothing to undo.
    int snapshotIndex() const { return snapshotIndex_; }
    const Snapshot& current() const { return snapshots_[snapshotIndex_]; }
    /// Up to the current one.
    const Snapshot& at(int index) const { return snapshots_[index]; }
    /// The cards of the oldest position, row by row: the deal, unless it has been dropped.
    Deal oldestAsDeal() const;

    void restart(const Snapshot& deal);
    /// When the history is full, the oldest position is dropped.
    void push(const Snapshot& snapshot);
    /// Needs an index above 0.
    void stepBack() { --snapshotIndex_; }

private:
    std::vector<Snapshot> snapshots_ = std::vector<Snapshot>(capacity);
    int snapshotIndex_ = 0;
};

} // namespace tablebright
