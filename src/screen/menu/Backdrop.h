// What lies between the table and the play menu, the statistics, the challenges or the style picker: a veil
// over the whole screen and a dark panel from its top to its bottom. It is a child of the bottom bar.
#pragma once

#include "screen/layout/MenuLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class Backdrop : public Node {
public:
    static constexpr int veilOpacity = 127;

    /// `onTap` runs for a tap beside the play menu.
    Backdrop(const ScreenLayout& layout, Size barSize, MenuItem::Callback onTap);

    void place(PanelContent content);

    void fadeInForMenu();
    void fadeOutAfterMenu();
    /// The panel alone, at once.
    void showPanel(PanelContent content);
    void hidePanel();
    /// A fully transparent veil is also hidden.
    void setVeilOpacity(int opacity);

    MenuItem& backdropButton;
    Sprite& playMenuPanel;

private:
    const ScreenLayout& layout_;
};

} // namespace tablebright
