/*
 * Shows either the event, as a postcard with its texts, or the hall of fame, as a medal wall on a
 * blackened board. Only medalWall_ decides which: hallShown() tests it, and showSubject and
 * placeContent go by that, so it must be set or removed before they run.
 */
#include "challenges/events/EventPage.h"

#include "app/Keys.h"
#include "challenges/Events.h"
#include "challenges/events/MedalWall.h"
#include "challenges/events/Postcard.h"
#include "ui/Buttons.h"
#include "ui/Effects.h"
#include "ui/Fonts.h"

namespace tablebright {
namespace {

constexpr float boardScale = 0.66f * ChallengePage::contentZoom;
constexpr int hallMaskOpacity = 250;

Label& addDescription(Node& panel) {
    const TextStyle style = ui::leftCaptionStyle(ui::boldFont(), 12, {100, 25});
    return panel.add<Label>({.z = 7}, "", style);
}

MenuItem& addHallButton(Node& header, MenuItem::Callback onTap) {
    auto& button =
        ui::addButton(header, {.z = 10, .scale = 0.75f}, "ButtonBackgroundGreenChal.webp", std::move(onTap));
    ui::addRays(button, {.z = -5, .scales = {0.53f, 0.49f}});
    return button;
}

} // namespace

// The play callback keeps its own copy of the event, since it can run after the caller's reference
// has gone. When the event can't be played, the same button closes the screen. The hall button
// opens the hall from the event, and the leaderboard from the hall.
EventPage::EventPage(Events& owner, const EventStatus& event)
    : ChallengePage(
          {.veil = [&owner] { owner.pushCloseEventsBack(); },
           .play = [&owner, event] { event.playable() ? owner.pushPlay() : owner.pushCloseEvents(); },
           .close = [&owner] { owner.pushCloseEvents(); }},
          {keys::SettingEventNoti, "NotiEvents", -76.5f, event.playable() ? Size{40, 17} : Size{90, 17}}),
      event_(event),
      titleLabel_(header_.add<ui::ShadowLabel>({.z = 7}, "", ui::captionStyle(ui::boldFont(), 21))),
      countdownLabel_(header_.add<ui::ShadowLabel>({.z = 2, .anchor = anchors::left}, "",
                                                   ui::captionStyle(ui::normalFont(), 8, {32, 13}))),
      descriptionLabel_(addDescription(panel_)),
      hallItem_(addHallButton(
          header_, [this, &owner] { hallShown() ? owner.openLeaderboard() : owner.pushHallOfFame(); })),
      hallItemIcon_(hallItem_.add<Sprite>({.at = offCenter(hallItem_, -1, 1), .z = 1, .scale = 0.73f})),
      postcard_(add<Postcard>({.z = 11, .scale = boardScale}, event, [&owner] { owner.openLeaderboard(); })),
      hallMaskUpper_(add<ColorLayer>({.z = 1}, colors::black, hallMaskOpacity)),
      hallMaskLower_(add<ColorLayer>({.z = 1}, colors::black, hallMaskOpacity)) {
    // Fills the texts made empty above. medalWall_ is still null, so the page opens on the event.
    showEventSubject();
}

void EventPage::showHall() {
    // The first medal's place in the board is reckoned from the board's place on the page in portrait, so
    // the grid is the same whichever way the screen is held.
    const Vec2 uprightSpot = uprightBoardSpot();
    // Set before showSubject below, which would otherwise leave the postcard visible and the masks
    // hidden.
    medalWall_ = add<Sprite>({.at = uprightSpot, .scale = boardScale}, "postcard_Soon.webp");
    medalWall_->setColor(colors::black);
    const Size board = medalWall_->contentSize();
    const Vec2 firstMedal = uprightSpot + Vec2{-board.width / 2, board.height / 2 - 125};
    medalWall_->add<MedalWall>({}, parseHallOfFame(store().get(keys::eventsGewonnen)), board, firstMedal);
    showSubject("HallOfFame", "close");
    reminderLabel_.setBox({180, 34});
}

void EventPage::showEvent() {
    // Must go first, so that hallShown() is false when the event's texts and postcard return.
    medalWall_.remove();
    showEventSubject();
    // Without the red button the caption may take its room.
    reminderLabel_.setBox({event_.playable() ? 80 : 180, 34});
}

void EventPage::showEventSubject() {
    if (event_.upcoming)
        showSubject("Soon", "close");
    else
        showSubject(std::to_string(event_.eventId), event_.completed() ? "complete" : "play");
}

Vec2 EventPage::uprightBoardSpot() const {
    return offCenter(*this, 0, 51);
}

// The texts come from the arguments but the icon, postcard and masks from hallShown(), so callers
// must keep the two in agreement. Subject 12 gives the keys eventName_upcoming_12 and
// descriptionText_12.
void EventPage::showSubject(std::string_view subject, std::string_view playCaptionKey) {
    titleLabel_.setText(localized(format("eventName_upcoming_%s", subject)));
    descriptionLabel_.setText(localized(format("descriptionText_%s", subject)));
    playLabel_.setText(localized(playCaptionKey));

    const bool hall = hallShown();
    hallItemIcon_.setPicture(hall ? "MenuIconGP.webp" : "MenuIconEvents.webp");
    postcard_.setVisible(!hall);
    hallMaskUpper_.setVisible(hall);
    hallMaskLower_.setVisible(hall);

    // Wherever the green button is no Play button it closes, and the red one goes.
    const bool playable = !hall && event_.playable();
    closeItem_.setVisible(playable);
    countdownLabel_.setVisible(playable);
}

void EventPage::placeContent(Arrangement arrangement) {
    const bool wide = arrangement.sideBySide;
    // Placed even while hidden, because the medal wall takes its position from it.
    postcard_.setPosition(wide ? offCenter(*this, -108, -34 + arrangement.lift) : uprightBoardSpot());
    if (medalWall_)
        medalWall_->setPosition(postcard_.position());
    placeMasks(wide);
    descriptionLabel_.setPosition(offCenter(panel_, 0, wide ? -57 : -67));
    titleLabel_.setPosition(offCenter(header_, wide ? 0 : -13, hallShown() ? 1 : 4));
    hallItem_.setPosition(offCenter(header_, wide ? 200 : 100, 0));
    countdownLabel_.setPosition(offCenter(header_, wide ? -207 : -97, -13.5f));
}

// The masks leave a window between them for the board. Measured from the page's centre it runs
// from -38.5 to 141 in portrait and from -118.5 to 60 side by side. The lower mask is placed by
// its bottom edge, hence the subtracted height.
void EventPage::placeMasks(bool sideBySide) {
    const Size size{sideBySide ? 400 : 200, 300};
    const float left = sideBySide ? -55 : 63;
    hallMaskUpper_.setContentSize(size);
    hallMaskLower_.setContentSize(size);
    hallMaskUpper_.setPosition(left, center().y + (sideBySide ? 60 : 141));
    hallMaskLower_.setPosition(left, center().y - (sideBySide ? 118.5f : 38.5f) - size.height);
}

} // namespace tablebright
