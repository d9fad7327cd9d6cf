// A game with the screen's own controls at hand. All of them are worked by touches.
#pragma once

#include "harness/TestGame.h"
#include "screen/MenuController.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/PlayButton.h"
#include "screen/hud/QuickUndoButton.h"
#include "screen/hud/TopLabels.h"
#include "screen/menu/PlayMenu.h"
#include "screen/menu/PlayMenuButton.h"

#include <gtest/gtest.h>

namespace tablebright::test {

class ScreenGame : public TestGame {
public:
    using TestGame::TestGame;

    static BottomBar& bar() { return screen().bottomBar; }
    static PlayMenu& menu() { return screen().playMenu; }

    /// Toggles the bar, and waits for its slide.
    void tapTable() {
        tap(Vec2{visibleSize().width * 0.7f, visibleSize().height * 0.3f});
        wait(0.4f);
    }

    void openMenu() {
        if (!screen().barShown())
            tapTable();
        press(bar().playButton);
        wait(0.3f);
    }

    void chooseFromMenu(const Node& button) {
        openMenu();
        press(button);
        wait(0.3f);
    }

    /// The first moves of the first deal's winning line.
    void playOpening(int count) {
        auto line = winningLine("first");
        line.resize(static_cast<std::size_t>(count));
        play(line);
    }
};

} // namespace tablebright::test
