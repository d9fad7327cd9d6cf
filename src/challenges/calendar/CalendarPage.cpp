/*
 * Puts together one month's page from a heading with arrows, the day grid, a bar and a date label.
 * The constructor creates these with their callbacks, `placeContent` positions heading and grid
 * for the arrangement, and the date label stays empty until `showPick`. The callbacks hold `owner`
 * by reference, so it must outlive the page.
 */
#include "challenges/calendar/CalendarPage.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "challenges/DailyChallenge.h"
#include "challenges/DateText.h"
#include "challenges/calendar/MonthBar.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"

namespace tablebright {

CalendarPage::CalendarPage(DailyChallenge& owner, const MonthGrid& month)
    : ChallengePage({.veil = [&owner] { owner.pushCloseDailyChallenge(); },
                     .play = [&owner] { owner.pushPlay(); },
                     .close = [&owner] { owner.pushCloseDailyChallenge(); }},
                    {keys::dailyReminderEnabled, "DailyNotiChall", -71.5f, {36, 17}}),
      touchGuardItem_(ui::addButton(*this, {.at = center(), .z = -1, .rotation = 90}, "noTouchBG.webp", {})),
      heading_(header_.add<Node>({})),
      gridBackground_(add<DayGrid>({.z = 11, .scale = contentZoom}, month,
                                   bridge().getChallengesCompleteCount(),
                                   [&owner](const CalendarDay& day) { owner.pushDayFeld(day); })),
      bar_(panel_.add<MonthBar>({.at = panel_.center(), .z = 7}, month, store().get(keys::totalTrophies),
                                [&owner] { owner.pushTrophy(); })),
      dateLabel_(panel_.add<Label>({.at = offCenter(panel_, -101, -84), .z = 7, .anchor = anchors::left}, "",
                                   ui::captionStyle(ui::boldFont(), 16))) {
    heading_
        .add<ui::ShadowLabel>({.at = Vec2{0, 2}, .z = 7}, bridge().getMonthName(month.firstDate().month),
                              ui::captionStyle(ui::boldFont(), 26, {65, 15}))
        .multiplyScale(contentZoom);
    // The arrows are children of `heading_`, like the month's name, so `placeContent` moves all
    // three by setting one position.
    addArrow(-1, month.hasMonthBefore(), [&owner] { owner.pushMonthBack(); });
    addArrow(1, month.hasMonthAfter(), [&owner] { owner.pushMonthForward(); });
}

void CalendarPage::showPick(const Date& date, std::string_view playCaptionKey) {
    dateLabel_.setText(dayAndMonthText(date.day, bridge().getMonthName(date.month), device().languageCode));
    playLabel_.setText(localized(playCaptionKey));
}

void CalendarPage::pulseDate() {
    // The scales are absolute, so the label ends at 0.5 whatever scale the pulse found it at.
    dateLabel_.run(sequence(scaleTo(0.2f, 0.525f), delay(0.1f), scaleTo(0.2f, 0.5f)));
}

void CalendarPage::sendCrownToBar(bool big, std::function<void()> then) {
    // The arrangement is asked for at the call, not remembered from construction. The crown jumps
    // 50 high with the parts side by side and 75 otherwise.
    gridBackground_.sendCrown(big, bar_.glow(), arrangement().sideBySide ? 50 : 75, std::move(then));
}

void CalendarPage::addArrow(float side, bool enabled, MenuItem::Callback onTap) {
    // An arrow that leads nowhere keeps its place at about half opacity and is disabled below.
    auto& arrow = ui::addButton(heading_,
                                {.at = Vec2{85 * side, 0},
                                 .z = 6,
                                 .scale = contentZoom / 2,
                                 .opacity = enabled ? 255 : 127,
                                 .name = side < 0 ? "monthBack" : "monthForward"},
                                "nextMonth.webp", std::move(onTap));
    // `side` is -1 or 1: the back arrow shows the picture as it is, and the forward arrow mirrors
    // it. Multiplying keeps the size set above.
    arrow.multiplyScale(-side, 1);
    arrow.setEnabled(enabled);
}

void CalendarPage::placeContent(Arrangement arrangement) {
    heading_.setPosition(header_.center());
    // `lift` counts only side by side; otherwise the grid has a fixed place 53 above the centre.
    // The guard is stretched to different proportions in each case.
    if (arrangement.sideBySide) {
        gridBackground_.setPosition(offCenter(*this, -106, -40 + arrangement.lift));
        touchGuardItem_.setScale(1, 2.78f);
    } else {
        gridBackground_.setPosition(offCenter(*this, 0, 53));
        touchGuardItem_.setScale(1.75f, 1.5f);
    }
}

} // namespace tablebright
