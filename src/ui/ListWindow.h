// The edges of the window through which a popup shows its scrolling list.
#pragma once

#include "ui/ScrollList.h"

namespace tablebright::ui {

/// Hides the rows that have left the window. A touch at its height drags the list, but presses none of the
/// buttons that lie out of sight.
class ListMask : public ColorLayer {
public:
    /// As wide as the popups are in portrait.
    static constexpr Size standardSize{234, 250};
    static constexpr float standardX = 43;

    explicit ListMask(ScrollList& list);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Ref<ScrollList> list_;
};

/// The masks are not quite opaque, so the list is also cut off where they begin.
void clipBetween(ScrollList& list, const ListMask& lower, const ListMask& upper);

/// The line along the window's lower edge.
Sprite& addListDivider(Node& panel, Vec2 at = {});

/// The pulsing note under that line, which says that the list goes on.
Label& addMoreHint(Node& panel, Vec2 at = {});

/// The masks and the divider of a popup whose window is the same in both orientations. Answers the middle of
/// the window's lower edge.
Vec2 addFixedWindow(Node& frame, ScrollList& list);

} // namespace tablebright::ui
