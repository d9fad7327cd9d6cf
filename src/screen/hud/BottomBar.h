// The bar of buttons at the bottom edge, which slides away to leave the table free.
#pragma once

#include "screen/hud/NewGameCaption.h"
#include "screen/hud/SecondRow.h"
#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class MenuController;
class PlayButton;

enum class FifthButtonMode { DailyChallenge = 1, Solution = 2, Style = 3 };

class BottomBar : public Sprite {
public:
    explicit BottomBar(MenuController& screen);

    bool shown() const { return shown_; }
    /// Slides down when shown, up when collapsed.
    void toggle();
    /// Ends a slide in progress.
    void place();
    /// While a solution plays, the collapsed bar shows nothing that would bring it back.
    void setToggleOffered(bool offered);
    bool toggleOffered() const { return toggleOffered_; }

    /// The hint and the fifth button; disabled ones are dimmed.
    void setGameButtonsEnabled(bool enabled);
    void setFifthButtonEnabled(bool enabled);
    void setUndoLit(bool lit);
    bool undoLit() const;
    void setAutoFace(bool on);
    void setFifthButtonMode(FifthButtonMode mode);
    void clearStyleDot();

    Menu& barMenu;
    MenuItem& settingsButton;
    MenuItem& undoButton;
    MenuItem& hintButton;
    PlayButton& playButton;
    MenuItem& barToggleButton;
    MenuItem& fifthButton;
    SecondRow secondRow;
    NewGameCaption newGameCaption;

private:
    Label& addButtonCaption(std::string_view textKey);
    void showMainRow(bool visible);

    const ScreenLayout& layout_;
    Label& settingsLabel_;
    Label& undoLabel_;
    Label& hintLabel_;
    Label& playLabel_;
    Label& fifthLabel_;
    Sprite& fifthButtonDot_;
    /// All that is seen of the collapsed bar.
    Sprite& grip_;
    FifthButtonMode fifthButtonMode_ = FifthButtonMode::Style;
    bool shown_ = true;
    bool toggleOffered_ = true;
};

} // namespace tablebright
