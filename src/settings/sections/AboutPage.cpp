/*
 * Shows the credits on a page that is a child of the option list, one list width beside the rows.
 * Opening it slides the whole list sideways so that the rows leave and the page arrives, and going
 * back reverses the move. Both ways tell the Settings overlay which page is current, so that it
 * can change its heading and footer.
 */
#include "app/Config.h"
#include "screen/LayerState.h"
#include "settings/SettingsScrollView.h"
#include "settings/sections/Hooks.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"
#include "ui/Sounds.h"

#include <algorithm>

namespace tablebright {
namespace {

struct Line {
    // Distance below the page's first reference height, before lineSpread shrinks it.
    float down;
    std::string text;
    bool heading;
    bool minor = false;
};

std::vector<Line> creditLines() {
    // Entries 0 to 4 are read, so the configuration must supply at least five.
    const auto& names = config::creditLines;
    return {
        {80, localized("Development"), true},
        {105, names[0], false},
        {130, names[1], false, true},
        {170, localized("Android"), true},
        {195, names[2], false},
        {235, localized("SoundDesign"), true},
        {260, names[3], false},
        {300, "Special Thanks", true},
        {325, names[4], false, true},
    };
}

/// The lines move closer together on a screen that is small either way.
float lineSpread(Size screen) {
    constexpr float roomy = 384;
    // A width of 320 gives 0.83, a screen of 800 by 360 gives 0.94, and one of 600 by 900 keeps
    // the full spacing.
    return (screen.width < roomy ? screen.width : std::min(screen.height, roomy)) / roomy;
}

/// Headings stand where reading starts and names where it ends, one list width beside the rows.
void addLine(Node& page, const Line& line, const SettingsLayout& layout) {
    // This is 318.75. Reading from the left, headings start at 238.75 and names end at 408.75,
    // which the slide of 212.5 brings to 26.25 and 196.25.
    constexpr float beside = 1.5f * SettingsLayout::listWidth;
    const float x =
        layout.rightToLeft ? (line.heading ? 280 : 130) - beside : beside + (line.heading ? -80 : 90);
    const float y = layout.listTop() + (layout.tall() ? -30 : 20) - line.down * lineSpread(layout.screen);
    const float nameSize = line.minor ? 12.5f : 13.5f;
    page.add<Label>({.at = Vec2{x, y},
                     .anchor = line.heading == layout.rightToLeft ? anchors::right : anchors::left,
                     .opacity = line.minor ? 240 : 255},
                    line.text, ui::captionStyle(ui::normalFont(), line.heading ? 11 : nameSize));
}

} // namespace

void SettingsScrollView::pushAbout() {
    // A second tap would move the list another width.
    if (aboutPage_)
        return;
    ui::playClick();
    // The previews' buttons would open the style picker from under the arriving page.
    enablePreviewButtons(false);
    slideSideways(-layout_.side(), TouchMode::Off, [this] { enablePreviewButtons(true); });

    aboutPage_ = add<Node>({.z = 7, .opacity = 0});
    aboutPage_->setCascadeOpacity(true);
    for (const Line& line : creditLines())
        addLine(*aboutPage_, line, layout_);
    aboutPage_->run(fadeIn(0.75f));

    tell(&Settings::setState, SettingsPage::About);
    recordLayer(LayerState::SettingsSubPage);
}

void SettingsScrollView::pushBack() {
    if (!aboutPage_)
        return;
    // Nothing is left to do at the end, because the slide to the page wakes the preview buttons
    // itself, even when this one starts before it is over.
    slideSideways(layout_.side(), TouchMode::Swallowing, [] {});
    // Ends a fade-in that is still running, which would otherwise work against the fade-out.
    aboutPage_->stopAllActions();
    aboutPage_->run(sequence(fadeOut(0.1f), removeSelf()));
    // Cleared at once, though the node lives on until its fade-out is over, so that pushAbout can
    // build a new page.
    aboutPage_ = nullptr;
    tell(&Settings::setState, SettingsPage::Main);
}

void SettingsScrollView::slideSideways(float direction, TouchMode touchMode, std::function<void()> ended) {
    setTouchMode(touchMode);
    // The move is relative, so both directions must cover the same distance: 212.5, or 217.5 on a
    // long phone.
    run(sequence(moveBy(0.2f, {direction * (SettingsLayout::listWidth + (layout_.longPhone ? 5 : 0)), 0}),
                 call([this, touchMode, ended = std::move(ended)] {
                     // Going back during the slide to the page makes two slides overlap. The first
                     // one's end switches touches off again, and the second one's end restores
                     // them.
                     setTouchMode(touchMode);
                     ended();
                 })));
}

} // namespace tablebright
