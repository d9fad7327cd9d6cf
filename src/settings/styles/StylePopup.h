// The popup in which the player chooses the table's background, the card back and the deck.
#pragma once

#include "settings/styles/StyleTab.h"
#include "ui/Engine.h"

#include <array>

namespace tablebright {

class StyleScrollView;

namespace ui {
class ListMask;
}

/// Modal: only its "done" button and the back key close it.
class StylePopup : public Layer, public LiveInstance<StylePopup> {
public:
    StylePopup();
    static std::unique_ptr<StylePopup> createScene();

    /// Asking for the tab that is shown scrolls its grid back to the current choice.
    void openStyle(StyleTab tab);
    void openStyleA() { openStyle(StyleTab::Backgrounds); }
    void openStyleB() { openStyle(StyleTab::CardBacks); }
    void openStyleC() { openStyle(StyleTab::CardFaces); }
    /// Ignored while a tab still fades in.
    void pushCloseStyle();
    bool isOpen() const { return panel_.isVisible(); }
    void updateRotation();

private:
    struct TabButton {
        StyleTab tab;
        MenuItem& button;
        Label& caption;
    };

    MenuItem& addDoneButton(std::string_view picture, float captionLift);
    TabButton addTab(StyleTab tab, std::string_view captionKey, void (StylePopup::*open)());
    void replaceGrid();
    void markCurrentTab();
    void placeHeaderAndButtons(bool portrait);
    void placeWindow(bool portrait);

    /// Never seen; it carries everything else.
    Sprite& panel_;
    MenuItem& touchBlocker_;
    Sprite& header_;
    Label& title_;
    Sprite& divider_;
    Label& moreHint_;
    MenuItem& largeDoneButton_;
    MenuItem& smallDoneButton_;
    std::array<TabButton, 3> tabs_;
    Ref<StyleScrollView> grid_;
    Ref<ui::ListMask> upperMask_;
    Ref<ui::ListMask> lowerMask_;
    StyleTab currentTab_ = StyleTab::Backgrounds;
};

} // namespace tablebright
