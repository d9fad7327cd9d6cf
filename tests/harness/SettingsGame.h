// A game whose settings are opened, scrolled and changed by touches.
#pragma once

#include "harness/TestGame.h"
#include "screen/MenuController.h"
#include "settings/Settings.h"
#include "settings/SettingsScrollView.h"

#include <gtest/gtest.h>

namespace tablebright::test {

class SettingsGame : public TestGame {
public:
    using TestGame::TestGame;

    static SettingsScrollView& list() { return *SettingsScrollView::sharedInstance(); }
    static bool settingsOpen() { return screen().overlays.settingsOpen(); }
    static Vec2 middleOf(const Node& node) { return node.worldBoundingBox().center(); }

    void openSettings() {
        pressPicture("settingsButton.webp");
        wait(0.4f);
    }

    /// Waits out the slide and the lock of the back key.
    void closeSettings() {
        pressPicture("ButtonCloseX.webp");
        wait(0.6f);
    }

    void goBack() {
        pressBack();
        wait(0.6f);
    }

    /// Brings the node as near to the middle of the screen as the list allows.
    static void scrollTo(const Node& node) {
        const float below = visibleSize().height / 2 - middleOf(node).y;
        list().scrollTo(list().content().y() + below / Settings::sharedInstance()->scale());
    }

    /// The lowest text in the list with this wording.
    static Label& label(std::string_view text) {
        Label* found = nullptr;
        list().forEachInDrawingOrder([&](Node& node) {
            auto* match = dynamic_cast<Label*>(&node);
            if (match && match->text() == text && (!found || middleOf(*match).y < middleOf(*found).y))
                found = match;
        });
        if (!found)
            throw std::runtime_error("The settings have no text " + std::string(text));
        return *found;
    }

    /// The switch or button at the right end of the row with this caption.
    static MenuItem& control(std::string_view textKey) {
        const float rowY = label(localized(textKey)).y();
        MenuItem* found = nullptr;
        list().forEachInDrawingOrder([&](Node& node) {
            if (auto* item = dynamic_cast<MenuItem*>(&node); item && item->y() == rowY)
                found = item;
        });
        if (!found)
            throw std::runtime_error("The row has no control: " + std::string(textKey));
        return *found;
    }

    static bool showsOn(std::string_view textKey) {
        return control(textKey).picture() == "ButtonEnabled.webp";
    }

    void pressInList(const Node& node) {
        scrollTo(node);
        press(node);
    }

    void pressRow(std::string_view textKey) { pressInList(control(textKey)); }
};

} // namespace tablebright::test
