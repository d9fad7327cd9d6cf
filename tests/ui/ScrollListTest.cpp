/*
 * Checks a list with a button and a scroll bar inside a running test engine. The same touch may
 * press the button or scroll the list, depending on whether it moves, and the bar follows the
 * content. ButtonList counts the presses so that the tests can tell the two apart.
 */
#include "ui/ScrollList.h"

#include "harness/TestEngine.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

struct ButtonList : ui::ScrollList {
    ButtonList() : ScrollList({.range = {100, 900}, .buttons = ScrollTarget::SettingsList}) {
        button.setContentSize({200, 40});
        button.setScrollTarget(ScrollTarget::SettingsList);
        addScrollBar({.start = {200, 0}, .factor = 0.25f, .contentStart = 100}, 90);
    }

    // Set up after the base class, which supplies content(), and before the constructor body,
    // which sizes the button.
    MenuItem& button = content().add<Menu>({}).add<MenuItem>(
        {.at = Vec2{100, 0}}, std::make_unique<Label>("Go", TextStyle{}), [this] { ++presses; });
    int presses = 0;
};

TEST(ScrollList, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
    TestEngine engine;
    auto& list = engine.scene().add<ButtonList>({});
    engine.press(list.button);
    EXPECT_EQ(list.presses, 1);

    const Vec2 start = list.button.worldBoundingBox().center();
    engine.drag(start, start + Vec2{0, 80});
    EXPECT_EQ(list.presses, 1);
    // The content starts at 100 and follows the finger by 80; it may coast further after the
    // release.
    EXPECT_GE(list.content().y(), 180);
}

TEST(ScrollList, TheBarSinksAsTheContentRisesAndShowsOnlyAroundAScroll) {
    TestEngine engine;
    auto& list = engine.scene().add<ButtonList>({});
    // The bar is found as the last colour layer shown, so its place is read before anything
    // scrolls.
    const ColorLayer& bar = *engine.shown<ColorLayer>().back();
    const float top = bar.worldBoundingBox().center().y;
    engine.wait(2);
    EXPECT_EQ(bar.opacity(), 0);

    engine.drag({10, 200}, {10, 360}, 20);
    EXPECT_EQ(bar.opacity(), 229);
    list.scrollTo(5000);
    // The target is held to the upper end of 900, so the bar sinks by (900 - 100) * 0.25 = 200.
    EXPECT_FLOAT_EQ(bar.worldBoundingBox().center().y, top - 200);
}

} // namespace
} // namespace tablebright::test
