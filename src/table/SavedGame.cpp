/*
 * Keeps a game's deal and history and copies them to the store so that it can be resumed. Loading
 * checks the stored rows before it changes the object. Starting, moving and undoing change the
 * history first and then write from it. The markers about wins and solutions live in the store
 * alone, which is why their methods are static.
 */
#include "table/SavedGame.h"

#include "app/Keys.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

using engine::store;

SavedGame::Found SavedGame::load(int freeCellCount) {
    const engine::Bytes& blob = store().get(keys::KartenArray);
    if (blob.empty())
        return Found::Nothing;
    // An index of another type, or one the store could not read, would resume the wrong position.
    const auto index = store().values().find(keys::UndoCounter.name);
    if (index == store().values().end() || !std::holds_alternative<int>(index->second))
        return Found::Damaged;
    if (!markerIsSound(keys::wonGameCounted) || !markerIsSound(keys::solutionShown) ||
        !markerIsSound(keys::solutionNotFound))
        return Found::Damaged;
    auto history = History::decode(blob, std::get<int>(index->second), freeCellCount);
    if (!history)
        return Found::Damaged;
    // From here on nothing can fail. A deal order that does not parse is replaced by the deal read
    // from the oldest position, so it does not cost the game.
    history_ = std::move(*history);
    deal_ = parseDeal(store().get(keys::dealOrder)).value_or(history_.oldestAsDeal());
    return Found::Game;
}

bool SavedGame::markerIsSound(const engine::Key<bool>& marker) {
    // This comes before the look-up, because a row that is merely absent counts as sound.
    if (store().holdsUnreadable(marker.name))
        return false;
    const auto row = store().values().find(marker.name);
    if (row == store().values().end())
        return true;
    const int* value = std::get_if<int>(&row->second);
    // The flag is stored as a number: 0 and 1 pass, while 2 or a text does not.
    return value && (*value == 0 || *value == 1);
}

void SavedGame::discard() {
    // Emptying the cards is enough: load then finds nothing, whatever the index and the markers
    // hold.
    store().set(keys::KartenArray, {});
}

void SavedGame::markWinCounted() {
    store().set(keys::wonGameCounted, true);
}

bool SavedGame::winCounted() {
    return store().get(keys::wonGameCounted);
}

void SavedGame::markSolutionShown() {
    store().set(keys::solutionShown, true);
    store().set(keys::solutionNotFound, false);
}

bool SavedGame::solutionShown() {
    return store().get(keys::solutionShown);
}

void SavedGame::markSolutionNotFound() {
    store().set(keys::solutionNotFound, true);
}

bool SavedGame::solutionNotFound() {
    return store().get(keys::solutionNotFound);
}

bool SavedGame::holdsCountedWin() {
    // The marker outlasts discard, so the cards must be there as well.
    return winCounted() && !store().get(keys::KartenArray).empty();
}

void SavedGame::begin(const Deal& deal, const Snapshot& dealt) {
    deal_ = deal;
    store().set(keys::wonGameCounted, false);
    store().set(keys::solutionShown, false);
    store().set(keys::solutionNotFound, false);
    // The restart must come before saveCards, which writes whatever the history holds.
    history_.restart(dealt);
    store().set(keys::dealOrder, toText(deal));
    // No flush: the deal must reach the disk together with the statistics that count it, as the frame ends.
    saveCards();
}

void SavedGame::addMove(const Snapshot& after) {
    history_.push(after);
    saveCards();
    store().flush();
}

void SavedGame::undo() {
    history_.stepBack();
    // Only the index changes in the store; the cards stay as saveCards last wrote them.
    store().set(keys::UndoCounter, snapshotIndex());
}

std::vector<Board> SavedGame::positions(int freeCellCount) const {
    std::vector<Board> boards;
    // The current position is included, so index 3 gives four boards. One bad snapshot voids the
    // list, as a gap would shift the places from which the solution counts its steps back.
    for (int index = 0; index <= snapshotIndex(); ++index) {
        auto board = toBoard(history_.at(index), freeCellCount);
        if (!board)
            return {};
        boards.push_back(std::move(*board));
    }
    return boards;
}

void SavedGame::saveCards() const {
    // Cards and index belong together: an index beside another history would resume the wrong
    // position.
    store().set(keys::KartenArray, {history_.blob().begin(), history_.blob().end()});
    store().set(keys::UndoCounter, snapshotIndex());
}

} // namespace tablebright
