/*
 * Puts one translated line of text on the table, which fades in, stays and removes itself. Nothing
 * keeps hold of the label, so a second message does not replace the first.
 */
#include "table/TableMessage.h"

#include "app/Keys.h"
#include "table/TableTop.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {
namespace {

/// In the order of `TableMessage`.
constexpr std::array textKeys{"notEnoughFree", "selectCell", "noMoves"};

Vec2 messagePosition(const TableLayout& layout, TableMessage message) {
    const bool portrait = layout.orientation() == TableOrientation::Portrait;
    const int lift = portrait || message == TableMessage::NoMoves ? 50 : 40;
    // In portrait with the banner on, a table 800 high puts the text at 200 + 50 + 40 = 290.
    const int banner = portrait && store().get(keys::BannerEnabled) == "TRUE" ? 40 : 0;
    return {layout.size.width / 2, layout.size.height / 4 + lift + banner};
}

} // namespace

void showTableMessage(const TableTop& top, TableMessage message) {
    // A box is seen twice as wide as given; a long translation wraps in it.
    const TextStyle style{.font = ui::normalFont(),
                          .size = 20,
                          .box = {top.layout().size.width / 2 - 8, 0},
                          .align = Align::Center,
                          .verticalAlign = VerticalAlign::Center,
                          .color = {220, 220, 220}};
    // It lies above the hint ghosts at 1 and the suit logos at 2.
    auto& label = top.layer().add<ui::ShadowLabel>(
        {.at = messagePosition(top.layout(), message), .z = 3, .opacity = 0},
        localized(textKeys[static_cast<int>(message)]), style,
        ui::Shadow{.offset = {-1.5f, -1.5f}, .opacity = 127, .color = colors::black});
    constexpr float fade = 0.2f;
    // Both fades count towards the total: 0.2 + 1.0 + 0.2 = 1.4 seconds, the time that a hint
    // waits for its message.
    label.run(sequence(fadeIn(fade), delay(tableMessageSeconds - 2 * fade), fadeOut(fade), removeSelf()));
}

} // namespace tablebright
