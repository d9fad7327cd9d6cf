// The play menu's entry for a seasonal event: a glowing tile, and a Play button with the time that is left.
#pragma once

#include "screen/layout/MenuLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class EventTile {
public:
    /// The two buttons join `menu`; the shade lies behind it, in the menu's parent.
    EventTile(Menu& menu, const MenuItem::Callback& openEvents);

    void place(const MenuLayout& layout);
    /// With the menu's opening: fades in when `shown`. To be followed by `place`.
    void enter(bool shown);
    void showEvent(int eventNumber, bool completed);

    MenuItem& eventButton;
    MenuItem& eventPlayButton;
    Sprite& eventTileIcon;
    Label& eventTimeLabel;

private:
    Sprite& eventTileCheck_;
    Sprite& eventTileShade_;
};

/// The tile's icon and the update notice both wave now and then, starting from a slant of `degrees`.
void startWaving(Node& node, float degrees);

} // namespace tablebright
