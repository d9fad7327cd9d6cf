// The main menu: new game, statistics, daily challenge, replay and cancel, with the event tile and the
// update notice beside them. It is a child of the bottom bar, and hidden while closed.
#pragma once

#include "screen/layout/ScreenLayout.h"
#include "screen/menu/EventTile.h"
#include "ui/Engine.h"

#include <array>

namespace tablebright {

class MenuController;
class PlayMenuButton;

class PlayMenu : public Node {
public:
    explicit PlayMenu(MenuController& screen);

    bool isOpen() const { return isVisible(); }
    void open(bool eventRuns, bool updateAvailable);
    void close() { setVisible(false); }
    void place();

    void setEnabled(bool enabled) { menu.setEnabled(enabled); }
    void showChallengeDot(bool shown) { challengeDot.setVisible(shown); }

    Menu& menu;
    PlayMenuButton& newGameButton;
    PlayMenuButton& replayButton;
    /// In the Klondike edition this one starts a winnable deal.
    PlayMenuButton& statisticsButton;
    PlayMenuButton& challengeButton;
    PlayMenuButton& cancelButton;
    EventTile eventTile;
    MenuItem& updateButton;
    Sprite& challengeDot;

private:
    std::array<PlayMenuButton*, 5> buttonsFromTop() const;
    void refreshWinnableItem();
    void fadeItemsIn();
    void showTitle();
    /// Moves the notice right of its place as far as the title needs.
    Vec2 besideTheTitle(Vec2 place) const;

    const ScreenLayout& layout_;
    Label& playMenuTitle_;
    Sprite& headlineGraphic_;
};

} // namespace tablebright
