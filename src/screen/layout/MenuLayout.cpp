/*
 * Turns a screen's measures into positions and scales for the play menu. The items hang from
 * slotY, where a higher slot stands lower, and firstSlot moves the event tile and the update
 * notice along with the top button. The screen is copied in, so a change of layout or of the
 * statistics item needs a new MenuLayout.
 */
#include "screen/layout/MenuLayout.h"

namespace tablebright {

using engine::Vec2;

namespace {

constexpr int statisticsRung = 1;
constexpr int cancelRung = 4;
/// Far below the screen.
constexpr float parkingSlot = 20;

} // namespace

MenuLayout::MenuLayout(const ScreenLayout& screen, bool withStatistics)
    : screen_(screen), withStatistics_(withStatistics) {}

float MenuLayout::zoom() const {
    if (screen_.tablet)
        return 1;
    return screen_.landscape() ? 1.35f : 1.51f * 0.9f;
}

float MenuLayout::slotHeight() const {
    return zoom() * screen_.buttonSpacing() * (screen_.tablet ? 0.65f / 1.3f : 0.495f);
}

float MenuLayout::slotY(float slot) const {
    // Dividing by barScale turns the screen's points into the bar's coordinates.
    return landscapeLift() + 0.67f * screen_.visible.height / screen_.barScale() - slot * slotHeight();
}

float MenuLayout::itemScale() const {
    return zoom() * screen_.menuScale() * screen_.barItemScale();
}

Vec2 MenuLayout::title() const {
    return {0, slotY(withStatistics_ ? -3 : -2.3f) + 62 + landscapeLift() - longPhoneDrop()};
}

Vec2 MenuLayout::button(int rung) const {
    float slot = 2 * static_cast<float>(rung);
    // Without statistics the other four buttons close up around the same middle: slots 0, 4, 6 and
    // 8 become 1, 3, 5 and 7, while rung 1 goes to slot 20.
    if (!withStatistics_)
        slot = rung == statisticsRung ? parkingSlot : slot + (rung < statisticsRung ? 1.0f : -1.0f);
    const float gap = rung == cancelRung && !screen_.largeTablet ? 8 : 0;
    return {0, slotY(slot) + 57 - 2 * longPhoneDrop() - gap};
}

Vec2 MenuLayout::updateNotice() const {
    return Vec2{0, slotY(firstSlot())} + (screen_.landscape() ? Vec2{135, 37} : Vec2{85, 120});
}

Vec2 MenuLayout::eventTile() const {
    if (screen_.landscape())
        return {-165, slotY(firstSlot()) + 37};
    const float shortPhoneLift = screen_.tablet || screen_.longPhone ? 0 : 40;
    return {-35, slotY(firstSlot()) - 196 + shortPhoneLift};
}

Vec2 MenuLayout::eventPlayButton() const {
    return eventTile() + (screen_.landscape() ? Vec2{0, -54} : Vec2{65, 0});
}

float panelStretch(const ScreenLayout& screen, PanelContent content) {
    constexpr float phoneNarrowing = 1.2f;
    // Asked before the tablet case, so the style picker in landscape gets 1.6 on tablets too.
    if (content == PanelContent::StylePicker && screen.landscape())
        return 1.6f;
    if (screen.tablet)
        return content == PanelContent::Challenges ? 1.07f : 1;
    if (screen.portrait())
        return 1.22f / phoneNarrowing;
    if (content == PanelContent::Challenges)
        return 2.42f / phoneNarrowing;
    return content == PanelContent::Statistics ? 1 / phoneNarrowing : 1;
}

} // namespace tablebright
