/*
 * Sorts the result of a game being left by how it was started. Cumulative games feed the overall
 * best and the running total; others count for a best result by number of suits, provided they are
 * Vegas-scored, in game mode 1 and not at zero points.
 */
#include "screen/VegasRecords.h"

#include "app/Keys.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

using engine::store;

namespace {

void carryTotal(int points) {
    if (store().get(keys::SettingGesamtVegas))
        store().set(keys::gesamtVegas, points);
    // Comes after the total is written, so a pending reset wins over this game's points. The
    // request is then used up.
    if (store().get(keys::resetVegas))
        store().set(keys::gesamtVegas, 0);
    store().set(keys::resetVegas, false);
}

} // namespace

void recordVegasResult(const RunningGame& game) {
    if (!store().get(keys::SettingDarkenRow))
        return;
    if (game.vegasTotalStart) {
        store().raise(keys::AllVegas, game.points);
        if (game.vegasScored())
            carryTotal(game.points);
    } else if (game.vegasScored() && game.points != 0 && store().get(keys::GameMode) == 1) {
        const int suits = store().get(keys::SettingSuits);
        // One or two suits share a record; any other number goes to the second one.
        store().raise(suits == 1 || suits == 2 ? keys::OneVegas : keys::ThreeVegas, game.points);
    }
}

} // namespace tablebright
