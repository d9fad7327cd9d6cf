/*
 * Builds the section of general switches and handles their taps. rowsOf() picks the rows and their
 * order for an edition, and createGeneral() stacks them below the effects row, which is built
 * apart because it steps through three levels instead of two. A handler flips its stored option
 * and, where something else depends on it, passes the change on to the game, the menu, the bridge
 * or the music.
 */
#include "app/Keys.h"
#include "app/Music.h"
#include "app/PlatformBridge.h"
#include "settings/sections/EffectsLevel.h"
#include "settings/sections/Hooks.h"
#include "settings/sections/SectionBuilder.h"

namespace tablebright {
namespace {

using List = SettingsScrollView;

constexpr Size lowBox{70, 10};
// An empty box means that the caption is not shrunk to fit.
constexpr Size noBox{};

constexpr ToggleRow music{"Sound", keys::SettingMusik, &List::pushMusic};
constexpr ToggleRow autoComplete{"autoComplete", keys::SettingAutoComplete, &List::pushAutoComplete};
constexpr ToggleRow autoHint{"AutoHint", keys::SettingAutoHint, &List::pushAutoHint, lowBox};
constexpr ToggleRow tapToMove{"TapToMove", keys::SettingTapToMove, &List::pushTapToMove};
constexpr ToggleRow reminders{"localNot", keys::SettingLocalNoti, &List::pushLocalNotification, lowBox};
constexpr ToggleRow flyingHint{"expandetLabel", keys::SettingExpandetHint, &List::pushexpandetButton};
constexpr ToggleRow darken{"darkenRow", keys::SettingDarkenRow, &List::pushedarkenRowButton};
constexpr ToggleRow showMoves{"showMoves", keys::SettingShowMoves, &List::pusheShowMoves, noBox};
constexpr ToggleRow skipWin{"wonDisable", keys::SettingNoWonAnimation, &List::pushWonAniDisable};
constexpr ToggleRow quickUndo{"quickUndo", keys::SettingQuickUndo, &List::pushQuickUndo};
constexpr ToggleRow autoPopup{"autocomplete Popup", keys::SettingAutoCompletePopup, &List::pushAutoPopup};

// The order here is the order on screen. Klondike has no `darken` row, because its game mode
// section already shows SettingDarkenRow as the Vegas option, and a second switch would change the
// same key.
std::vector<ToggleRow> rowsOf(Edition edition) {
    switch (edition) {
        case Edition::Klondike:
            return {music,      autoComplete, autoHint,  tapToMove, reminders,
                    flyingHint, skipWin,      quickUndo, autoPopup};
        case Edition::Spider:
            return {music, darken, autoHint, tapToMove, reminders, flyingHint, skipWin, quickUndo, autoPopup};
        case Edition::Pyramid: return {music, autoHint, reminders, skipWin, quickUndo, autoPopup};
        case Edition::FreeCell: break;
    }
    return {music,      autoComplete, autoHint,  tapToMove, reminders,
            flyingHint, darken,       showMoves, skipWin,   autoPopup};
}

void addEffectsRow(SectionBuilder& section, float down) {
    auto& caption = section.caption("", down);
    section.toggle(down, &List::pushSound, effectsTogglePicture);
    // The caption is created empty and gets its text here, at once and at each redraw, because the
    // word for the reduced level comes and goes with the stored level.
    section.keepCurrent([&caption] {
        const bool reduced = storedEffectsLevel() == EffectsLevel::Reduced;
        caption.setText(localized("Effects") + (reduced ? " " + localized("Reduced") : ""));
    });
}

} // namespace

float SettingsScrollView::createGeneral(float top) {
    constexpr float firstRow = 44;
    SectionBuilder section(*this, top, "GENERAL");
    const std::vector<ToggleRow> rows = rowsOf(edition_);
    addEffectsRow(section, firstRow);
    section.toggleRows(rows, firstRow + SectionBuilder::rowHeight);
    // The effects row takes the first place, so the last switch lies as many row heights below it
    // as there are switches. Klondike has 9: 44 + 30 * 9 = 314, and the section ends at 343.
    // FreeCell has 10 and ends at 344 + 27 = 371.
    const float lastRow = firstRow + SectionBuilder::rowHeight * rows.size();
    return section.end(lastRow + (edition_ == Edition::FreeCell ? 27 : 29));
}

// applyMusicOption() takes no argument, so the new value has to be in the store before the call.
void SettingsScrollView::pushMusic() {
    flip(keys::SettingMusik);
    applyMusicOption();
}

void SettingsScrollView::pushAutoComplete() {
    flip(keys::SettingAutoComplete);
    tell(&GameEngine::pushAutoComplete);
}

void SettingsScrollView::pushAutoHint() {
    flip(keys::SettingAutoHint);
    tell(&GameEngine::pushAutoHint);
}

// The flip is an argument of tell() and is evaluated before tell() looks for a game, so the option
// changes even when no game is live.
void SettingsScrollView::pushTapToMove() {
    tell(&GameEngine::pushTapToMove, flip(keys::SettingTapToMove));
}

// Registers when the option is switched on; switching it off just stores the value.
void SettingsScrollView::pushLocalNotification() {
    if (flip(keys::SettingLocalNoti))
        bridge().registerNotifications();
}

void SettingsScrollView::pushexpandetButton() {
    tell(&GameEngine::pushExpandetHint, flip(keys::SettingExpandetHint));
}

// Used by the Spider and FreeCell rows; in Klondike the same key goes through pushVegas(), which
// keeps the Vegas total consistent with it.
void SettingsScrollView::pushedarkenRowButton() {
    flip(keys::SettingDarkenRow);
    tell(&GameEngine::pushDarkenRow);
}

void SettingsScrollView::pusheShowMoves() {
    flip(keys::SettingShowMoves);
    tell(&GameEngine::pushShowMoves);
}

void SettingsScrollView::pushWonAniDisable() {
    flip(keys::SettingNoWonAnimation);
}

void SettingsScrollView::pushQuickUndo() {
    flip(keys::SettingQuickUndo);
    tell(&MenuController::pushQuickUndo);
}

void SettingsScrollView::pushAutoPopup() {
    flip(keys::SettingAutoCompletePopup);
    tell(&MenuController::pushAutoPopup);
}

} // namespace tablebright
