/*
 * Stacks paragraphs and links downwards in one column. bottom_ is the lower edge of what has been
 * added, and each addition starts its gap below it, so the calls must come in reading order.
 */
#include "consent/ConsentText.h"

#include "app/Keys.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {
namespace {

constexpr float columnWidth = 210;
constexpr Color linkBlue{25, 65, 236};

TextStyle styleOf(ConsentText::Print print) {
    const bool small = print == ConsentText::Print::Small;
    return {.font = small ? ui::italicFont() : ui::normalFont(),
            .size = small ? 12.0f : 14.0f,
            .color = print == ConsentText::Print::Normal ? ui::lightText : Color{221, 221, 221}};
}

} // namespace

ConsentText::ConsentText() : links_(add<Menu>({.z = 1})) {}

Label& ConsentText::addParagraph(float gap, std::string_view key, Print print) {
    const float indent = print == Print::Small ? 10 : 0;
    auto& text = add<Label>({.at = Vec2{indent - columnWidth / 2, bottom_ - gap}, .anchor = anchors::topLeft},
                            localized(key), styleOf(print));
    // The box settles the height that the lines below read, so it must be set first.
    text.setBox({columnWidth - indent, 0});
    if (store().get(keys::LeftLanguage))
        text.setAlignment(Align::Right, VerticalAlign::Top);
    bottom_ = text.y() - text.height() / 2;
    // Half the height is taken both here and for bottom_, so a change to one needs the other.
    // Links move bottom_ only.
    textHeight_ += text.height() / 2;
    return text;
}

void ConsentText::addLink(float gap, Link link) {
    TextStyle style = styleOf(link.print);
    style.color = linkBlue;
    // The text fills the lower left quarter of its button.
    auto& button = links_.add<MenuItem>({.at = Vec2{link.x, bottom_ - gap}, .anchor = Vec2{0.25f, 0.25f}},
                                        std::make_unique<Label>(link.text, style), std::move(link.callback));
    button.setScrollTarget(ScrollTarget::ConsentText);
    // The text is centred on the button's position and half as tall as the button, so its lower
    // edge lies a quarter of the height down: 10 for a height of 40.
    bottom_ = button.y() - button.height() / 4;

    const Underline& line = link.underline;
    add<ColorLayer>({.at = button.position() - Vec2{0, 9}, .anchor = line.anchor, .visible = line.shown},
                    linkBlue, line.opacity, Size{button.width() / 2 * line.length, 1.25f})
        .setAnchorAppliesToPosition(true);
}

} // namespace tablebright
