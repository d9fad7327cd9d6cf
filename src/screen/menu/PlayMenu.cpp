/*
 * Builds the play menu once, hidden, and refreshes it at each opening. Taps go to the
 * MenuController, which must outlive the menu. open first settles what is shown and enabled, then
 * place lays it out, and the fades come last. Whether statisticsButton is enabled steers both the
 * ladder of slots and the brightness of its icon.
 */
#include "screen/menu/PlayMenu.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/Decorations.h"
#include "screen/MenuController.h"
#include "screen/menu/PlayMenuButton.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

#include <algorithm>

namespace tablebright {

namespace {

using Look = PlayMenuButton::Look;

constexpr const char* green = "ButtonBackgroundGreen.webp";
constexpr Look newGameLook{green, "new game", "MenuIconNew.webp"};
constexpr Look replayLook{green, "replay", "MenuIconReplay.webp"};
constexpr Look statisticsLook{green, "statistic", "MenuIconStats.webp", 0.861f};
constexpr Look winnableLook{green, "WinableGame", "MenuIconWin.webp"};
constexpr Look challengeLook{"ButtonBackgroundBlue.webp", "challenge", "MenuIconDaily.webp"};
// Named fields let the icon keep the default scale of 0.777 while the font size is set.
constexpr Look cancelLook{.picture = "ButtonBackgroundRed.webp",
                          .captionKey = "cancel",
                          .icon = "MenuIconCancel.webp",
                          .fontSize = 22};

PlayMenuButton& addButton(Menu& menu, const Look& look, MenuController& screen,
                          void (MenuController::*handler)()) {
    return menu.add<PlayMenuButton>({}, look, [&screen, handler] { (screen.*handler)(); });
}

/// How far left of its middle the update notice reaches as it wobbles, in its own points: its plate hangs 42
/// below the middle and 27.5 to either side, so turned by 8 degrees it reaches 33; the last point keeps the
/// title's letters in the clear.
constexpr float noticeReach = 34;

// `easy` picks the second game of the stored edition. With no edition stored none of the
// comparisons holds, and the general headline is returned.
std::string gameName(bool easy) {
    const auto edition = storedEdition();
    if (edition == Edition::Spider)
        return easy ? "Spiderette" : "Spider";
    if (edition == Edition::Pyramid)
        return easy ? "Tri-Peaks" : "Pyramid";
    if (edition == Edition::Klondike)
        return easy ? "Yukon" : localized("FirstStartHeadKlondik");
    if (edition == Edition::FreeCell)
        return easy ? "FreeCell Easy" : localized("FirstStartHeadFreecell");
    return localized("FirstStartHead");
}

} // namespace

// The menu joins this node before the event tile is built, because the tile adds its shade to the
// menu's parent. `layout_` refers to the controller's own layout, so place sees later changes to
// it.
PlayMenu::PlayMenu(MenuController& screen)
    : menu(add<Menu>({.z = 1})),
      newGameButton(addButton(menu, newGameLook, screen, &MenuController::pushNewGameWithoutChallenge)),
      replayButton(addButton(menu, replayLook, screen, &MenuController::pushReplayGame)),
      statisticsButton(isEdition(Edition::Klondike)
                           ? addButton(menu, winnableLook, screen, &MenuController::pushWinableGame)
                           : addButton(menu, statisticsLook, screen, &MenuController::pushStatistik)),
      challengeButton(addButton(menu, challengeLook, screen, &MenuController::pushChallenge)),
      cancelButton(addButton(menu, cancelLook, screen, &MenuController::pushCancel)),
      eventTile(menu, [&screen] { screen.pushEvents(); }),
      updateButton(menu.add<MenuItem>({}, "updateButton.webp", [&screen] { screen.pushUpdate(); })),
      challengeDot(addNotificationDot(challengeButton, 6)), layout_(screen.layout),
      playMenuTitle_(add<ui::ShadowLabel>({}, "", ui::captionStyle(ui::boldFont(), 30),
                                          ui::Shadow{.offset = {-1.5125f, -3.4375f}, .opacity = 148})),
      headlineGraphic_(playMenuTitle_.add<Sprite>(
          {.at = Vec2{playMenuTitle_.width() / 2, -7.5f}, .z = -2, .scale = 2}, "HeadlineGrafik.webp")) {
    updateButton.add<ui::ShadowLabel>(
        {.at = updateButton.center() - Vec2{0, 22}, .z = 1}, localized("Update Available!"),
        ui::captionStyle(ui::normalFont(), 20, {26, 15}), ui::Shadow{.offset = {-0.55f, -1.25f}});
    close();
}

// The index is the rung for MenuLayout::button, where 1 is the statistics item and 4 is cancel, so
// a new order here must agree with the rung constants there.
std::array<PlayMenuButton*, 5> PlayMenu::buttonsFromTop() const {
    return {&newGameButton, &statisticsButton, &challengeButton, &replayButton, &cancelButton};
}

void PlayMenu::open(bool eventRuns, bool updateAvailable) {
    showChallengeDot(store().get(keys::newNotiDot) == "TRUE" || bridge().compareDayDot());
    if (isEdition(Edition::Klondike))
        refreshWinnableItem();
    showTitle();
    updateButton.setVisible(updateAvailable);
    eventTile.enter(eventRuns && store().get(keys::eventVersionEnabled));
    // Needs the winnable item's state for the ladder, the title's text for the notice and the
    // tile's visibility for its shade, so these are settled above.
    place();
    setVisible(true);
    fadeItemsIn();
}

// One of the four settings is enough to disable the item. With either suits setting at 4, for
// instance, its caption turns grey and the next place parks it below the screen.
void PlayMenu::refreshWinnableItem() {
    statisticsButton.setAvailable(!store().get(keys::isSpiderette) && !store().get(keys::SettingDarkenRow) &&
                                  store().get(keys::SettingSuits) != 4 &&
                                  store().get(keys::oldSettingSuits) != 4);
}

void PlayMenu::showTitle() {
    // In these two editions the mode is derived anew: a TmpGameMode of 2 makes LastGameMode true,
    // another value makes it false. Otherwise LastGameMode is used as it was stored.
    if (isKlondikeOrFreeCell(storedEdition()))
        store().set(keys::LastGameMode, store().get(keys::TmpGameMode) == 2);
    playMenuTitle_.setText(gameName(store().get(keys::LastGameMode)));
    // The middle of this title's own width: the bar's middle is that only for a title as wide as the bar.
    headlineGraphic_.setPosition(playMenuTitle_.width() / 2, 76);
    playMenuTitle_.stopAllActions();
    MenuController::startButtonEffect(playMenuTitle_);
}

void PlayMenu::fadeItemsIn() {
    menu.stopAllActions();
    menu.setOpacity(0);
    menu.run(easeOut(fadeIn(0.15f), 1.5f));

    // The icons appear one after another: the delays run from 0.2 to 0.6 seconds, and with a fade
    // of 0.25 the last icon is complete after 0.85.
    float iconDelay = 0.2f;
    for (PlayMenuButton* button : buttonsFromTop()) {
        button->fadeIconIn(iconDelay);
        iconDelay += 0.1f;
    }

    // Comes before the fade, which startWaving would otherwise stop.
    startWaving(updateButton, 4);
    updateButton.setOpacity(0);
    updateButton.run(sequence(delay(0.5f), fadeIn(0.35f)));
}

void PlayMenu::place() {
    const MenuLayout ladder(layout_, statisticsButton.isEnabled());
    playMenuTitle_.setVisible(!layout_.phoneLandscape());
    playMenuTitle_.setScale(0.5f * ladder.itemScale());
    playMenuTitle_.setPosition(ladder.title());

    int rung = 0;
    for (PlayMenuButton* button : buttonsFromTop()) {
        button->setScale(ladder.itemScale());
        button->setPosition(ladder.button(rung++));
    }

    eventTile.place(ladder);
    // The scale is set before the position, since besideTheTitle reads it.
    updateButton.setScale(0.85f * ladder.itemScale());
    updateButton.setPosition(besideTheTitle(ladder.updateNotice()));
}

Vec2 PlayMenu::besideTheTitle(Vec2 place) const {
    if (!playMenuTitle_.isVisible())
        return place;
    // Where a long title ends under the notice, the notice's own caption would cover its last letters.
    const float titleEnd = playMenuTitle_.width() * playMenuTitle_.scaleX() / 2;
    // The title is centred on x = 0, so half its scaled width is its right end. On a tablet in
    // portrait the notice belongs at x = 85 and has scale 0.6885. A title 400 wide at scale 0.405
    // ends at 81 and moves the notice to about 104.4; one 200 wide leaves it at 85.
    return {std::max(place.x, titleEnd + noticeReach * updateButton.scaleX()), place.y};
}

} // namespace tablebright
