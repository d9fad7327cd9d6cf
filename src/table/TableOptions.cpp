/*
 * Turns stored settings into the values that a table works with. The variant is read from copies
 * made when a new game starts, so changing the settings cannot alter a game in progress; the other
 * options come straight from the live settings.
 */
#include "table/TableOptions.h"

#include "app/Keys.h"
#include "ui/CardSheets.h"
#include "ui/Engine.h"

namespace tablebright {

Variant Variant::forNewGame() {
    // The copies must be written before the return, which reads them back.
    store().set(keys::TmpSettingSuits, store().get(keys::SettingSuits));
    store().set(keys::TmpSettingLeft, store().get(keys::SettingLeft));
    store().set(keys::TmpGameMode, store().get(keys::GameMode));
    return ofGameInProgress();
}

Variant Variant::ofGameInProgress() {
    const int cells = store().get(keys::TmpSettingSuits);
    const bool easy = store().get(keys::TmpGameMode) == static_cast<int>(GameMode::Easy);
    // Unexpected values fall back to the normal game: 0 or 3 cells become the maximum, and any
    // mode but Easy becomes FreeCell.
    return {.gameMode = easy ? GameMode::Easy : GameMode::FreeCell,
            .freeCellCount = cells == 1 || cells == 2 ? cells : maxFreeCells,
            .handSign = store().get(keys::TmpSettingLeft) ? -1 : 1};
}

PointsMode storedPointsMode() {
    return store().get(keys::SettingDarkenRow) ? PointsMode::Vegas : PointsMode::Standard;
}

TableOptions TableOptions::stored() {
    return {.cardBack = ui::storedCardBack(),
            .cardFace = ui::storedCardFace(),
            .placeholderStyle = static_cast<PlaceholderStyle>(store().get(keys::SettingAblage)),
            .darkenBlocked = store().get(keys::SettingDarkenRow),
            .showMoves = store().get(keys::SettingShowMoves),
            .dragAnimation = store().get(keys::SettingAnimation),
            .parallaxEnabled = store().get(keys::SettingParallax),
            .autoHintEnabled = store().get(keys::SettingAutoHint),
            .autoCompleteEnabled = store().get(keys::SettingAutoComplete)};
}

} // namespace tablebright
