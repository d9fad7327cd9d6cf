/*
 * Builds a tile and a play button that run the same callback, plus a shade behind the menu, and
 * keeps the three in step. On opening, enter sets the visibility and starts the fades, then place
 * sets scales and positions and corrects the shade. showEvent swaps the icon's picture and the
 * check mark without touching either.
 */
#include "screen/menu/EventTile.h"

#include "challenges/EventCode.h"
#include "screen/Decorations.h"
#include "ui/Effects.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {

namespace {

constexpr Size buttonTextBox{32, 13};

Label& addLine(Node& button, float aboveMiddle, std::string_view text, float size, Size box) {
    return button.add<ui::ShadowLabel>({.at = button.center() + Vec2{0, aboveMiddle}, .z = 2}, text,
                                       ui::captionStyle(ui::normalFont(), size, box));
}

} // namespace

// The shade goes to menu.parent(), so the menu must already have a parent here. The icon, the time
// label and the check mark are added to the two buttons, which therefore have to be declared
// before them.
EventTile::EventTile(Menu& menu, const MenuItem::Callback& openEvents)
    : eventButton(menu.add<MenuItem>({}, "eventButton.webp", openEvents)),
      eventPlayButton(menu.add<MenuItem>({}, "ButtonBackgroundGreenEvent.webp", openEvents)),
      eventTileIcon(eventButton.add<Sprite>(
          {.at = eventButton.center() + Vec2{0, 12}, .z = 10, .scale = 0.75f}, eventIconPicture(1))),
      eventTimeLabel(addLine(eventPlayButton, -10.5f, "00:00", 9, buttonTextBox)),
      eventTileCheck_(addEventCheck(eventButton, 10)),
      eventTileShade_(menu.parent()->add<Sprite>({.z = -1}, "eventBlackBG.webp")) {
    ui::addRays(eventButton, {.z = -5, .scales = {0.85f, 0.81f}});
    addLine(eventButton, -23, localized("eventName"), 20, {20, 9});
    addLine(eventPlayButton, 6, localized("eventPlayButton"), 18, buttonTextBox);
}

void EventTile::place(const MenuLayout& layout) {
    eventButton.setScale(0.95f * layout.itemScale());
    eventPlayButton.setScale(eventButton.scale());
    eventButton.setPosition(layout.eventTile());
    eventPlayButton.setPosition(layout.eventPlayButton());
    // In portrait the tile stands on the menu's dark panel, which is shade enough.
    eventTileShade_.setVisible(eventButton.isVisible() && layout.landscape());
    eventTileShade_.setPosition(layout.eventTile() - Vec2{0, 19});
}

void EventTile::enter(bool shown) {
    for (Node* part : std::initializer_list<Node*>{&eventButton, &eventPlayButton, &eventTileShade_}) {
        // Actions left from an earlier opening would run on beside the new fade, which waits 0.65
        // seconds and is complete after 1. The shade is shown like the buttons at first; in
        // portrait place hides it again.
        part->stopAllActions();
        part->setVisible(shown);
        part->setOpacity(0);
        part->run(sequence(delay(0.65f), fadeIn(0.35f)));
    }
    startWaving(eventTileIcon, -4);
}

void EventTile::showEvent(int eventNumber, bool completed) {
    eventTileIcon.setPicture(eventIconPicture(eventNumber));
    eventTileCheck_.setVisible(completed);
}

// Stops whatever the node is running, so a caller's own fade has to start after this call. Between
// two wobbles lie 4.1 + 2.1 = 6.2 seconds.
void startWaving(Node& node, float degrees) {
    node.stopAllActions();
    node.setRotation(degrees);
    node.run(repeatForever(sequence(delay(2.1f), ui::wobble(degrees, 0.1f), delay(4.1f))));
}

} // namespace tablebright
