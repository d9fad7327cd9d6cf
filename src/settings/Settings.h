// The frame of the settings screen: the panel that slides in over the table, with the option list inside.
#pragma once

#include "settings/SettingsLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class ScrollHint;
class SettingsScrollView;

/// The game scene creates one for each opening and removes it when it has slid out.
class Settings : public Layer, public LiveInstance<Settings> {
public:
    Settings();
    static std::unique_ptr<Settings> createScene() { return std::make_unique<Settings>(); }

    /// Shows the list from its top and notes the options that a running game depends on.
    void openSettigs(bool instant);
    /// Slides out and, if one of those options has changed, asks whether to deal anew. On the About page it
    /// only returns to the list, and while the panel slides it does nothing.
    void pushCloseSettings();
    /// A tap on the backdrop.
    void pushCloseSettingsBig();
    /// Makes way for another screen: no question, and the overlay counts as open until it is gone.
    void pushCloseSettingsFast();
    void pushExit();

    void setState(SettingsPage page);
    /// Dismisses the scroll hint for good.
    void firstTimeScrolled();
    void updateRotation();

    bool isOpen() const { return open_; }
    /// Whether the panel has finished sliding in.
    bool getFertigOpen() const { return slide_ != Slide::In; }
    bool isLeaving() const { return slide_ == Slide::Out; }
    const SettingsLayout& layout() const { return layout_; }

private:
    enum class Slide { In, None, Out };

    void loadSettings();
    void buildPanel();
    void buildHeading();
    void buildFooter();
    MenuItem& addSideButton(std::string_view picture, MenuItem::Callback callback);
    void createList();
    void placeParts();
    void dressForPage();

    void finishOpening();
    void offerScrollHint();
    void slideOut(float easeRate);
    void finishClosing();

    Sprite& panel_;
    SettingsLayout layout_;
    Ref<MenuItem> backdrop_;
    Ref<MenuItem> closeButton_;
    Ref<MenuItem> quitButton_;
    Ref<Sprite> header_;
    Ref<Label> title_;
    Ref<Sprite> footer_;
    Ref<Label> footerLabel_;
    Ref<ScrollHint> scrollHint_;
    Ref<SettingsScrollView> list_;

    SettingsPage page_ = SettingsPage::Main;
    Slide slide_ = Slide::In;
    bool open_ = false;
    bool exitPending_ = false;
};

} // namespace tablebright
