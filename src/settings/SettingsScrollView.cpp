/*
 * Builds the option list section by section, sets how far it scrolls and keeps its rows in step
 * with the stored values. Each section starts at the y the previous one returned, and the last
 * line built bounds the scrolling. Rows register refreshers, which run whenever the list is opened
 * or an option is flipped. Turns, taps beside the panel and scrolling are passed on to the
 * Settings overlay if there is one.
 */
#include "settings/SettingsScrollView.h"

#include "app/Keys.h"
#include "settings/Settings.h"
#include "settings/sections/StylePreviews.h"
#include "ui/CardSheets.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

/// The y of the list's content when it is scrolled to its end.
float listEnd(Edition edition) {
    // Indexed by the Edition value, so the order must match that enum. An entry of 1597 becomes
    // 1767 when consent is not given (50) and events are enabled (120).
    constexpr float byEdition[] = {1697, 1667, 1597, 1677};
    return byEdition[static_cast<int>(edition)] + (store().get(keys::SettingGDPROptIn) ? 0 : 50) +
           (store().get(keys::eventVersionEnabled) ? 120 : 0);
}

} // namespace

SettingsScrollView::SettingsScrollView()
    : ScrollList({.buttons = ScrollTarget::SettingsList, .fingerScale = SettingsLayout::measure().scale}),
      edition_(storedEdition().value_or(Edition::Spider)), layout_(SettingsLayout::measure()) {
    ui::loadCardSheets();
    setAnchor(anchors::bottomLeft);

    float y = createGames(layout_.tall() ? -22 : 3);
    y = createGameMode(y);
    y = createGrafik(y);
    y = createGeneral(y);
    y = createEvent(y);
    lastLine_ = &createInfo(y);

    // The range needs the last line, and the scroll bar's track needs the range, so this order
    // matters.
    setRange(scrollRange());
    scrollTo(range().lower);
    addScrollBar(scrollBarTrack(), 90);
}

ui::ScrollRange SettingsScrollView::scrollRange() const {
    // Where the list is, the middle of the screen lies half the screen's height up.
    const float middle = layout_.screen.height / 2;
    // Subtracting the content's y makes the result independent of the current scroll position, so
    // the range can be measured at any time.
    const float lastLineTop =
        convertToNodeSpace(lastLine_->convertToWorldSpace({0, lastLine_->height()})).y - content().y();
    // A low screen would see the last line pass out of sight at its top.
    return {layout_.listTop(), std::min(listEnd(edition_), middle - lastLineTop)};
}

ui::ScrollBarTrack SettingsScrollView::scrollBarTrack() const {
    constexpr float inset = 3.5f;
    const float drop = layout_.tall() ? 25 : 0;
    const float travel = layout_.screen.height / layout_.scale - 60;
    // Maps the whole scroll range onto the bar's travel. On a screen 600 high with scale 1.2 the
    // travel is 440, so a range of 1100 gives a factor of 0.4.
    return {.start = {layout_.rightToLeft ? inset : SettingsLayout::listWidth - inset, -42 - drop},
            .factor = travel / (range().upper - range().lower + drop),
            .contentStart = range().lower};
}

void SettingsScrollView::reCalculateAllVars() {
    layout_ = SettingsLayout::measure();
    setRange(scrollRange());
    scrollTo(range().lower);
    setScrollBarTrack(scrollBarTrack());
    showScrollBar(ui::ScrollBarFade::restingHold);
}

void SettingsScrollView::updateLabels() {
    showStoredValues();
    showVegasTotal();
    previews_->refresh();
}

void SettingsScrollView::updateRotation() {
    // A list already measured at this width has nothing to do, such as one that Settings has just
    // rebuilt for the turn.
    if (std::trunc(visibleSize().width) == std::trunc(layout_.screen.width))
        return;
    // Stopping a slide to the credits also drops the call that would have woken the previews' buttons.
    stopAllActions();
    enablePreviewButtons(true);
    aboutPage_.remove();
    // openSettigs measures the list itself, so reCalculateAllVars is called directly only without
    // an open overlay.
    if (auto* overlay = Settings::sharedInstance(); overlay && overlay->isOpen())
        overlay->openSettigs(true);
    reCalculateAllVars();
}

void SettingsScrollView::setvisibileChildren(bool visible) {
    for (Node* child : children())
        child->setVisible(visible);
}

void SettingsScrollView::pushAlertView(int button, DialogTag tag) {
    ui::playClick();
    if (tag == DialogTag::WithdrawConsent) {
        if (button != 1)
            pushGDPRDisableCallBack();
    } else if (tag == DialogTag::NotificationPermission) {
        // The application has switched every reminder off.
        showStoredValues();
    } else if (button == 1) {
        resetVegasTotal();
    }
}

void SettingsScrollView::touchEnded(const Touch& touch) {
    ScrollList::touchEnded(touch);
    auto* overlay = Settings::sharedInstance();
    // Less than 10 units between start and end counts as a tap, so a drag that ends beside the
    // panel does not close it.
    const bool tap = (touch.location - touch.start).length() < 10;
    if (tap && overlay && overlay->layout().besidePanel(touch.location.x))
        overlay->pushCloseSettings();
}

void SettingsScrollView::update() {
    ScrollList::update();
    auto* overlay = Settings::sharedInstance();
    // Runs on each update, and firstTimeScrolled returns at once when no hint is showing.
    if (overlay && content().y() > (layout_.portrait() ? 1000 : 700))
        overlay->firstTimeScrolled();
}

bool SettingsScrollView::flip(Key<bool> option) {
    ui::playClick();
    const bool on = store().toggle(option);
    showStoredValues();
    return on;
}

void SettingsScrollView::showStoredValues() {
    for (const auto& refresh : refreshers_)
        refresh();
}

} // namespace tablebright
