/*
 * Builds the frame around a challenge page and fits it to the screen. The constructor only creates
 * the nodes; place() then chooses pictures, scale and positions, and can run again whenever the
 * screen turns. It calls the derived page's placeContent(), which is pure virtual here, so place()
 * must wait until the whole page is constructed. The reminder toggle keeps no state of its own:
 * the store holds the setting and the picture is drawn from it.
 */
#include "challenges/ChallengePage.h"

#include "app/PlatformBridge.h"
#include "screen/MenuController.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/Popups.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

/// How far above the middle of the screen the page likes to stand.
constexpr float raise = 5;

const char* headerPicture(bool wide) {
    return wide ? "HeaderBackgroundChallQuer.webp" : "HeaderBackgroundChall.webp";
}

const char* togglePicture(bool on) {
    return on ? "donotAgainEnabled.webp" : "donotAgainDisabled.webp";
}

/// Answers the button's caption.
ui::ShadowLabel& addPlayButton(Node& panel, const MenuItem::Callback& onTap) {
    auto& button =
        ui::addButton(panel, {.at = offCenter(panel, 0, -121), .z = 6}, "ButtonBackgroundGreen.webp", onTap);
    // The glow rises to 150 in half a second, sinks to 50 in another half and rests for one, so it
    // repeats every two seconds.
    button.add<Sprite>({.at = button.center()}, "ButtonBackgroundOverlay.webp")
        .run(repeatForever(sequence(fadeTo(0.5f, 150), fadeTo(0.5f, 50), delay(1))));
    return ui::addCaption(button, "", ui::captionStyle(ui::boldFont(), 23));
}

MenuItem& addCloseButton(Node& panel, const MenuItem::Callback& onTap) {
    auto& button = ui::addButton(panel, {.at = offCenter(panel, 55, -166), .z = 6, .scale = 0.85f},
                                 "ButtonBackgroundRedSmall.webp", onTap);
    ui::addCaption(button, localized("close"), ui::captionStyle(ui::boldFont(), 18));
    return button;
}

Label& addReminderCaption(Node& panel, const ChallengePage::Reminder& reminder) {
    // With its anchor at the left, the text starts at captionX and longer translations grow to the
    // right, within captionBox.
    const TextStyle style = ui::leftCaptionStyle(ui::normalFont(), 10, reminder.captionBox);
    return panel.add<Label>(
        {.at = offCenter(panel, reminder.captionX, -163), .z = 6, .anchor = anchors::left},
        localized(reminder.captionKey), style);
}

} // namespace

// Members are initialised in the order the header declares them, so panel_ has to stay ahead of
// the buttons and labels that are added to it.
ChallengePage::ChallengePage(const Buttons& buttons, const Reminder& reminder)
    : Sprite("StatisticPopUp.webp"), header_(add<Sprite>({.z = 2}, headerPicture(false))),
      panel_(add<Sprite>({.z = 10, .opacity = 0}, "ButtonPause.webp")),
      playLabel_(addPlayButton(panel_, buttons.play)), closeItem_(addCloseButton(panel_, buttons.close)),
      reminderLabel_(addReminderCaption(panel_, reminder)), reminderSetting_(reminder.setting),
      reminderItem_(ui::addButton(panel_, {.at = offCenter(panel_, -91, -163), .z = 6},
                                  togglePicture(store().get(reminder.setting)),
                                  [this] { toggleReminder(); })) {
    setOpacity(0);
    ui::addVeil(*this, -1, buttons.veil);
}

ChallengePage::Arrangement ChallengePage::arrangement() {
    const Size visible = visibleSize();
    // A phone of 2400 by 1000 is side by side and lifted by 5, as 2400 > 2000. At 1920 by 1080 it
    // is side by side without the lift, as 1920 < 2160.
    const bool sideBySide = visible.isLandscape() && !bridge().isIPad();
    return {sideBySide, sideBySide && visible.width > 2 * visible.height ? 5.0f : 0.0f};
}

void ChallengePage::place() {
    const auto [sideBySide, lift] = arrangement();
    setScale(bridge().isIPad() ? 1.0f : 1.2f);
    header_.setPicture(headerPicture(sideBySide));
    header_.setPosition(offCenter(*this, 0, sideBySide ? 85 : 168));
    panel_.setPosition(sideBySide ? offCenter(*this, 111, 73 + lift) : offCenter(*this, 0, -2));
    placeContent({sideBySide, lift});

    // A tablet in landscape has no room to raise the page.
    const float headerTop = (header_.boundingBox().maxY() - center().y) * scale();
    // headerTop is the scaled distance from the page's middle to the header's upper edge. With the
    // screen's middle at 384, a distance of 379 still allows the raise of 5, but 380 would push
    // the header past the top edge and gives 0.
    const Vec2 middle = visibleSize().center();
    setPosition(middle + Vec2{0, headerTop + raise <= middle.y ? raise : 0});
    if (auto* screen = MenuController::sharedInstance())
        shift({screen->layout.cutoutShift(), 0});
}

void ChallengePage::showReminder() {
    reminderItem_.setPicture(togglePicture(store().get(reminderSetting_)));
}

void ChallengePage::toggleReminder() {
    ui::playClick();
    // The new setting is stored first, and the picture is read back from the store last, so a
    // change made during the registration shows as well.
    if (store().toggle(reminderSetting_))
        bridge().registerNotifications();
    showReminder();
}

} // namespace tablebright
