/*
 * Turns positions given relative to a section into nodes in the settings list. text() and button()
 * are the base that captions, switches and wide buttons are made from, and at() converts their
 * places. The builder is a short-lived local of the method that creates a section: the nodes and
 * the redraw closures stay with the list, so no callback may refer to the builder itself.
 */
#include "settings/sections/SectionBuilder.h"

#include "ui/Buttons.h"
#include "ui/Fonts.h"

namespace tablebright {

// The menu is made through content(), which reads list_, so list_ has to stay declared before
// menu_ in the class.
SectionBuilder::SectionBuilder(SettingsScrollView& list, float top, std::string_view titleKey, Size titleBox)
    : list_(list), top_(top), menu_(content().add<Menu>({.z = 6})) {
    content().add<Sprite>({.at = at({-5 * list.layout_.side(), 8}), .z = 7}, "SettingsHeadlinesBG.webp");
    content().add<ui::ShadowLabel>({.at = at({0, 7.5f}), .z = 8}, localized(titleKey),
                                   ui::captionStyle(ui::boldFont(), 17, titleBox));
}

// Heights count downwards from the section's top, while the list's y axis points up: with a top of
// 500, a row 44 down lies at y 456. A `right` of 0 is the middle of the list.
Vec2 SectionBuilder::at(Spot spot) const {
    return {SettingsLayout::listWidth / 2 + spot.right, top_ - spot.down};
}

Label& SectionBuilder::text(std::string_view text, float size, Spot spot, Vec2 anchor, Size box) {
    const TextStyle style = ui::leftCaptionStyle(ui::normalFont(), size, box);
    return content().add<Label>({.at = at(spot), .z = 1, .anchor = anchor}, text, style);
}

Label& SectionBuilder::caption(std::string_view text, float down, Size box) {
    return this->text(text, 13, {-90, down}, anchors::left, box);
}

void SectionBuilder::footnote(float down) {
    text("* " + localized("starInfo"), 8, {97, down}, anchors::right);
}

MenuItem& SectionBuilder::button(std::string_view picture, Spot spot, float scale, RowHandler handler) {
    auto& item = menu_.add<MenuItem>({.at = at(spot), .scale = scale}, picture);
    item.setScrollTarget(ScrollTarget::SettingsList);
    // Without a handler the button has no callback yet, and the caller sets one, as
    // guardedButton() does.
    if (handler)
        item.setCallback(std::bind_front(handler, &list_));
    return item;
}

MenuItem& SectionBuilder::guardedButton(std::string_view picture, Spot spot, float scale,
                                        RowHandler handler) {
    auto& item = button(picture, spot, scale);
    // Captures the list and not `this`, because the builder is gone by the time of a tap. The lock
    // comes before the handler, so it already holds while the handler runs.
    item.setCallback([&item, &list = list_, handler] {
        ui::lockBriefly(item, list.content());
        (list.*handler)();
    });
    return item;
}

void SectionBuilder::wideButton(std::string_view textKey, std::string_view icon, float down, float scale,
                                RowHandler handler) {
    auto& item = button("ButtonBackgroundGreenSettings.webp", {2, down}, scale, handler);
    auto& label = ui::addCaption(item, localized(textKey), ui::captionStyle(ui::normalFont(), 24));
    label.shift({14, 0});
    addCaptionIcon(label, icon, 47, 1.3f);
}

MenuItem& SectionBuilder::toggle(float down, RowHandler handler,
                                 const std::function<const char*()>& picture) {
    auto& item = button(picture(), {70, down}, 0.7f, handler);
    // The function is copied into the closure, since the parameter may refer to a temporary, as it
    // does when called from the overload below.
    keepCurrent([&item, picture] { item.setPicture(picture()); });
    return item;
}

MenuItem& SectionBuilder::toggle(float down, RowHandler handler, Key<bool> option) {
    return toggle(down, handler,
                  [option] { return store().get(option) ? "ButtonEnabled.webp" : "ButtonDisabled.webp"; });
}

MenuItem& SectionBuilder::toggleRow(const ToggleRow& row, float down) {
    caption(localized(row.textKey), down, row.box);
    return toggle(down, row.handler, row.option);
}

void SectionBuilder::toggleRows(std::span<const ToggleRow> rows, float firstDown) {
    float down = firstDown;
    for (const ToggleRow& row : rows) {
        toggleRow(row, down);
        down += rowHeight;
    }
}

// The call comes before the move, which may leave `show` empty. The list keeps the closure and
// runs it again later, so what it captures by reference must live on: nodes and constants do,
// locals of the calling method do not.
void SectionBuilder::keepCurrent(std::function<void()> show) {
    show();
    list_.refreshers_.push_back(std::move(show));
}

// The icon is a child of the caption, so its place counts from the caption's own corner and it
// moves along when the caption is shifted. Half the height centres it on the text.
void addCaptionIcon(Label& caption, std::string_view icon, float distance, float scale) {
    caption.add<Sprite>({.at = Vec2{-distance, caption.height() / 2}, .scale = scale}, icon);
}

} // namespace tablebright
