// The panel that follows a win: the results, a fun fact, and the buttons that lead on.
#pragma once

#include "results/Records.h"
#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class FunFactBox;
class MenuController;
class PromoRow;

class WonPanel : public Sprite {
public:
    WonPanel(MenuController& screen, const BestRow& best);

    void place(const ScreenLayout& layout);
    /// The two large buttons start disabled, so that a tap meant for the table does not close the panel.
    void setButtonsEnabled(bool enabled);
    /// Fades the panel out and removes it with its backdrop.
    void dismiss();

private:
    void addFunFact();
    void addNewGameButton();
    void addMenuButton();
    void addHighscoreButton();
    void arrangeButtons();
    MenuItem& addButton(std::string_view picture, float scale, MenuItem::Callback callback);
    bool afterChallenge() const;

    MenuController& screen_;
    PromoRow& promoRow_;
    Ref<FunFactBox> funFactBox_;
    Ref<MenuItem> newGameButton_;
    Ref<MenuItem> wonMenuButton_;
};

} // namespace tablebright
