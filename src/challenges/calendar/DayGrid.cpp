/*
 * Draws a month as a sheet of seven columns and animates its crowns. The constructor adds the
 * frame, the weekday captions, a cell for each day and the counters; a day just won also starts
 * `coronation` and swells the counters there. `showFrameAt` moves the single frame, and
 * `sendCrown` starts from wherever that stands, so the frame has to be placed first.
 */
#include "challenges/calendar/DayGrid.h"

#include "challenges/ChallengePage.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

constexpr float zoom = ChallengePage::contentZoom;
constexpr float crownScale = 0.25f;

const char* crownPicture(bool big) {
    return big ? "BigChallengeCrown.webp" : "ChallengeCrown.webp";
}

TextStyle smallText(Size box = {}) {
    return ui::captionStyle(ui::boldFont(), 9.5f, box);
}

/// The crown looms over the sheet, sinks onto its day and spins twice.
Action coronation() {
    const Action spin = sequence(easeInOut(scaleTo(0.15f, 0.375f)), easeInOut(rotateBy(0.75f, 360)),
                                 easeInOut(scaleTo(0.15f, crownScale)));
    // 2 seconds up to the landing and two spins of 1.05 seconds make 4.1, which the first delay of
    // 4.5 in `sendCrown` outlasts.
    return sequence(delay(0.1f), easeInOut(spawn(fadeIn(0.65f), scaleTo(0.65f, 1.25f))),
                    easeInOut(scaleTo(1.25f, crownScale)), spin, spin);
}

void swell(Node& counter) {
    // The counters already carry `zoom` in their scale, so the swelling is relative to this value
    // and returns to it, not to 1.
    const float rest = counter.scale();
    counter.run(sequence(delay(0.5f), scaleTo(0.75f, 1.5f * rest), delay(1.5f), scaleTo(0.75f, rest)));
}

} // namespace

DayGrid::DayGrid(const MonthGrid& month, int allTimeSolvedCount, const DayCallback& onTap)
    : Sprite("ChallengeBG.webp"),
      selectionFrame_(
          add<Sprite>({.z = 2, .scale = 1.5f * zoom, .visible = false}, "SelectedChallengeFrame.webp")) {
    selectionFrame_.run(repeatForever(sequence(scaleTo(0.4f, 0.97f * zoom), scaleTo(0.4f, 1.03f * zoom))));
    addWeekdays();
    for (const CalendarDay& day : month.days())
        addDay(day, onTap);
    addCounters(month, allTimeSolvedCount);
}

void DayGrid::showFrameAt(const CalendarDay& day) {
    selectionFrame_.setPosition(cellPosition(day.column, day.row));
    selectionFrame_.setVisible(true);
}

void DayGrid::sendCrown(bool big, const Node& target, float jumpHeight, std::function<void()> then) {
    // Without a framed day the crown is added invisible, but the sequence that leads to `then` is
    // run all the same.
    auto& crown = add<Sprite>({.at = selectionFrame_.position(),
                               .z = 20,
                               .scale = crownScale,
                               .opacity = 0,
                               .visible = selectionFrame_.isVisible()},
                              crownPicture(big));
    // The device may have been turned since the page was built.
    const auto jump = [this, &target, jumpHeight](Node& flying) {
        // The crown is placed in the grid's own space and the target may have another parent, so
        // its centre goes through world space. This is worked out when the jump starts.
        flying.run(jumpTo(1.5f, convertToNodeSpace(target.convertToWorldSpace(target.center())), jumpHeight));
    };
    const auto blink = [this] { selectionFrame_.run(sequence(fadeOut(0.2f), delay(0.3f), fadeIn(0.2f))); };
    // The jump runs beside this sequence, from 4.7 to 6.2 seconds, and the crown has faded by 6.3.
    // `then` follows at 7.5 seconds, during the frame's blink.
    crown.run(sequence(delay(4.5f), fadeIn(0.2f), callWithNode(jump), delay(1.1f), fadeOut(0.5f), delay(0.7f),
                       call(blink), delay(0.5f), call(std::move(then)), removeSelf()));
}

Vec2 DayGrid::cellPosition(int column, int row) const {
    // Columns count from 1: column 1 is at x -81 and column 4 in the middle. Row 1 holds the
    // weekdays at 73, which is 4.5 above where the even spacing would put it.
    return center() + Vec2{-108 + 27 * column, row == 1 ? 73 : 88 - 19.5 * row};
}

Label& DayGrid::addText(Vec2 at, std::string_view text, const TextStyle& style, Vec2 anchor) {
    auto& label = add<Label>({.at = at, .z = 7, .anchor = anchor}, text, style);
    label.multiplyScale(zoom);
    return label;
}

void DayGrid::addWeekdays() {
    int column = 0;
    for (const char* key : {"SO", "MO", "DI", "MI", "DO", "FR", "SA"})
        addText(cellPosition(++column, 1), localized(key), smallText({11, 6}));
}

void DayGrid::addDay(const CalendarDay& day, const DayCallback& onTap) {
    const Vec2 at = cellPosition(day.column, day.row);
    const std::string number = std::to_string(day.date.day);
    // The callback keeps its own copies of `onTap` and `day`, so it does not depend on the
    // constructor's arguments later.
    auto& cell = ui::addButton(
        *this, {.at = at, .z = 1, .scale = zoom, .opacity = day.playable ? 255 : 63, .name = number},
        "NotSelectedChallenge.webp", [onTap, day] { onTap(day); });
    cell.setEnabled(day.playable);
    // The crown takes the place of the number; the cell's button stays, and can be tapped if the
    // day is playable.
    if (day.solved) {
        addCrown(day);
        return;
    }
    TextStyle style = ui::captionStyle(ui::boldFont(), 10);
    if (!day.playable)
        style.color = {55, 55, 55};
    addText(at, number, style);
}

void DayGrid::addCrown(const CalendarDay& day) {
    auto& crown = add<Sprite>({.at = cellPosition(day.column, day.row), .z = 6, .scale = crownScale},
                              crownPicture(day.solvedOnItsDay));
    if (!day.justWon)
        return;
    // Lifts the crown above the other crowns at 6 and the texts at 7 while it is large.
    // `coronation` fades it in and sets its final scale, so it must run after these values are
    // set.
    crown.setZOrder(16);
    crown.setScale(0.875f);
    crown.setOpacity(0);
    crown.run(coronation());
    ui::playUnlessReduced("Krone.caf");
}

void DayGrid::addCounters(const MonthGrid& month, int allTimeSolvedCount) {
    constexpr float y = -54;
    auto& solved = addText(offCenter(*this, -33, y), std::to_string(month.monthSolvedCount()), smallText(),
                           anchors::left);
    // Placed by the width of the count before it, so a second digit pushes it along.
    addText(offCenter(*this, -33 + solved.width() / 2, y), format(" / %d", month.length()), smallText(),
            anchors::left);
    auto& allTime = addText(offCenter(*this, 65, y), format(" %d ", allTimeSolvedCount), smallText());
    TextStyle captionStyle = smallText({25, 8});
    captionStyle.align = Align::Right;
    addText(offCenter(*this, 52, y), localized("Ewig"), captionStyle, anchors::right);

    if (month.justWon()) {
        swell(solved);
        swell(allTime);
    }
}

} // namespace tablebright
