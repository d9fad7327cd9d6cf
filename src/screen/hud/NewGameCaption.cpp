/*
 * Shows a fading line of text above the bar for a newly started game. announce only stores the
 * occasion; refresh later picks the words from the running game's state, shows them and forgets
 * the occasion, so one announcement gives one caption. A second announcement before the refresh
 * replaces the first.
 */
#include "screen/hud/NewGameCaption.h"

#include "app/PlatformBridge.h"
#include "ui/Fonts.h"

namespace tablebright {

namespace {

// The order of the tests decides: an event wins over a daily challenge, and that over a winnable
// game. AppStart with a table already shown falls through and is named like any other game.
std::string captionText(NewGameCaption::Occasion occasion, const RunningGame& game, bool tableShown) {
    if (occasion == NewGameCaption::Occasion::AppStart && !tableShown)
        return localized("newGamebyStart");
    // An event game is marked as one only after its deal.
    if (occasion == NewGameCaption::Occasion::EventGame || game.eventGameActive)
        return localized("eventName");
    // Without a selected date the caption is empty.
    if (game.dailyChallengeActive)
        return bridge().isSelectedDateNil() ? "" : bridge().getSelectedDateString();
    return localized(game.winnableGameActive ? "WinableGame" : "new game #2");
}

} // namespace

// The old label goes even when nothing is pending, so captions can't overlap.
void NewGameCaption::refresh(const RunningGame& game, bool tableShown, bool besideEventButton) {
    label_.remove();
    if (pending_)
        show(captionText(*pending_, game, tableShown), besideEventButton);
    pending_.reset();
}

void NewGameCaption::show(std::string_view text, bool besideEventButton) {
    // Dividing by the bar's scale keeps the distance fixed on screen: at a scale of 1.1, 77
    // becomes 70 units of the bar.
    const Vec2 onPhone{(besideEventButton ? 77 : 115) / layout_.barScale(), 50};
    const Vec2 start = layout_.tablet ? Vec2{118 / 1.1f, 51} : onPhone;
    const TextStyle style{.font = ui::boldFont(),
                          .size = layout_.captionSize(layout_.tablet ? 9 : 7.5f),
                          .color = {13, 13, 13}};
    // A negative handSign mirrors the caption to the right of the middle and anchors it by its
    // right end, so the text runs inwards from either side.
    label_ = bar_.add<Label>({.at = Vec2{bar_.width() / 2 - start.x * layout_.handSign, start.y},
                              .z = 1,
                              .anchor = layout_.handSign < 0 ? anchors::right : anchors::left,
                              .opacity = 0,
                              .name = "testName"},
                             text, style);
    label_->multiplyScale(1 / layout_.barScale());
    // Gone after 0.25 + 0.75 + 2.4 + 0.75 = 4.15 seconds, but the transparent label stays in the
    // bar until the next refresh.
    label_->run(sequence(delay(0.25f), fadeTo(0.75f, 114), delay(2.4f), fadeOut(0.75f)));
}

} // namespace tablebright
