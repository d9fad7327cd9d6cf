/*
 * Frames a scrolling list with masks that cover it below and above, and makes the divider and the
 * hint that go with it. The masks pass their touches on to the list, so a drag may start on one.
 * The list's clip is derived from where the masks stand, so they have to be placed first.
 */
#include "ui/ListWindow.h"

#include "ui/Effects.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright::ui {

ListMask::ListMask(ScrollList& list) : ColorLayer(colors::black, 250, standardSize), list_(list) {
    setTouchMode(TouchMode::Swallowing);
}

bool ListMask::touchBegan(const Touch& touch) {
    const float y = convertToNodeSpace(touch.location).y;
    // Only the height of the touch is tested against the mask; the list has the last word on
    // whether it is taken.
    return list_ && isShown() && y >= 0 && y <= height() && list_->touchBegan(touch);
}

void ListMask::touchMoved(const Touch& touch) {
    if (list_)
        list_->touchMoved(touch);
}

void ListMask::touchEnded(const Touch& touch) {
    if (list_)
        list_->touchEnded(touch);
}

void clipBetween(ScrollList& list, const ListMask& lower, const ListMask& upper) {
    // With the lower mask at 50 and 80 high and the upper one at 300, the clip starts at 130 and
    // is 170 high.
    const float bottom = lower.y() + lower.height();
    list.setClip({{lower.x(), bottom}, {lower.width(), upper.y() - bottom}});
}

Sprite& addListDivider(Node& panel, Vec2 at) {
    auto& divider = panel.add<Sprite>({.at = at, .z = 6, .opacity = 127}, "trennlinie.webp");
    divider.setScale(0.77f, 0.5f);
    return divider;
}

Label& addMoreHint(Node& panel, Vec2 at) {
    auto& hint = panel.add<Label>({.at = at, .z = 6, .opacity = 191}, localized("seemore"),
                                  lightStyle(normalFont(), 9.5f));
    hint.run(hintPulse());
    return hint;
}

Vec2 addFixedWindow(Node& frame, ScrollList& list) {
    const auto addMask = [&](float y) -> ListMask& {
        return frame.add<ListMask>({.at = Vec2{ListMask::standardX, y}}, list);
    };
    const Vec2 bottom = frame.center() - Vec2{0, 100};
    // The lower mask's top meets the divider, 100 below the middle, and the upper mask starts 132
    // above the middle: a window 232 points high.
    clipBetween(list, addMask(bottom.y - ListMask::standardSize.height), addMask(frame.center().y + 132));
    addListDivider(frame, bottom);
    return bottom;
}

} // namespace tablebright::ui
