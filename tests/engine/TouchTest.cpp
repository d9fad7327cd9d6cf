/*
 * Drives buttons and layers with simulated touches and compares what they were told, kept as
 * strings of letters. A button from addButton appends its letter to log when it fires, and a
 * RecordingLayer appends b, m or e to heard for a touch that begins, moves or ends. One comparison
 * thus checks who was reached, how often and in what order.
 */
#include "engine/TestPictures.h"
#include "ui/Buttons.h"

namespace tablebright::test {
namespace {

struct RecordingLayer : Layer {
    explicit RecordingLayer(TouchMode mode = TouchMode::Off) { setTouchMode(mode); }

    bool touchBegan(const Touch&) override {
        heard += 'b';
        return true;
    }
    void touchMoved(const Touch&) override { heard += 'm'; }
    void touchEnded(const Touch&) override { heard += 'e'; }

    std::string heard;
};

struct Touches : WithPictures {
    static constexpr Vec2 middle{100, 100};

    MenuItem& addButton(char letter, int z = 0) {
        return ui::addButton(scene, {.at = middle, .z = z}, "button.png", [this, letter] { log += letter; });
    }

    std::string log;
};

TEST_F(Touches, TheFrontmostUsableButtonTakesTheTap) {
    addButton('a');
    auto& front = addButton('b', 1);
    // A fully transparent button still takes the first tap, giving b. Disabled, and then inside a
    // hidden menu, it lets the tap through to a, and the tap at 10, 10 meets no button: "baa".
    front.setOpacity(0);
    app.tap(middle);
    front.setEnabled(false);
    app.tap(middle);
    front.setEnabled(true);
    front.parent()->setVisible(false);
    app.tap(middle);
    app.tap({10, 10});
    EXPECT_EQ(log, "baa");
}

TEST_F(Touches, SlidingOffAButtonCallsTheTapOff) {
    const auto& button = addButton('a');
    app.touchDown(middle);
    EXPECT_TRUE(button.isSelected());
    app.touchMove({10, 10});
    EXPECT_FALSE(button.isSelected());
    app.touchUp({10, 10});
    EXPECT_EQ(log, "");
}

TEST_F(Touches, ATurnOfTheDeviceCallsTheTapOff) {
    const auto& button = addButton('a');
    app.touchDown(middle);
    app.engine().resizeScreen({300, 200});
    EXPECT_FALSE(button.isSelected());
    app.touchUp(middle);
    EXPECT_EQ(log, "");
}

TEST_F(Touches, AButtonMayRemoveItsOwnMenuOrBeRemovedUnderTheFinger) {
    auto& closing = addButton('a');
    // The callback clears the scene while the tap on its own button is still being handled, so the
    // test looks only at the scene afterwards.
    closing.setCallback([&] { scene.removeAllChildren(); });
    app.tap(middle);
    EXPECT_TRUE(scene.children().empty());

    auto& removed = addButton('b');
    app.touchDown(middle);
    removed.removeFromParent();
    app.touchUp(middle);
    EXPECT_EQ(log, "");
}

TEST_F(Touches, OnlyASwallowingLayerKeepsATouchFromThoseBehindIt) {
    const auto& back = scene.add<RecordingLayer>({}, TouchMode::Sharing);
    const auto& swallowing = scene.add<RecordingLayer>({}, TouchMode::Swallowing);
    const auto& front = scene.add<RecordingLayer>({}, TouchMode::Sharing);
    app.drag(middle, {0, 0}, 1);
    EXPECT_EQ(front.heard, "bme");
    EXPECT_EQ(swallowing.heard, "bme");
    EXPECT_EQ(back.heard, "");
}

TEST_F(Touches, AListButtonScrollsItsListAndFiresOnlyForASteadyTap) {
    auto& list = scene.add<RecordingLayer>({});
    director().registerScrollList(ScrollTarget::SettingsList, list);
    addButton('a').setScrollTarget(ScrollTarget::SettingsList);

    // The finger wanders as far as stray and lets go at lift, both in points from where it began.
    // Letting go 3 away still fires and 4 does not; having strayed 8 spoils the tap even when the
    // finger returns to the start.
    const struct {
        float stray, lift;
        const char* fired;
    } cases[] = {{5, 3, "a"}, {5, 4, ""}, {8, 0, ""}, {80, 80, ""}};
    for (const auto& [stray, lift, fired] : cases) {
        log = list.heard = "";
        app.touchDown(middle);
        app.touchMove(middle + Vec2{0, stray});
        app.touchUp(middle + Vec2{0, lift});
        EXPECT_EQ(log, fired) << stray << ", " << lift;
        EXPECT_EQ(list.heard, "bme");
    }
}

} // namespace
} // namespace tablebright::test
