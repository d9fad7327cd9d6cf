/*
 * Checks the motion of a scrolling list frame by frame, with no window or engine. Touches only
 * tell the scroller what the finger did; the content moves when step is called with the current
 * position and range, and the caller keeps the position it returns. The tests cover following the
 * finger, coasting, the spring at the ends and the fade of the scroll bar.
 */
#include "ui/KineticScroller.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

using TouchDuringBounce = ui::KineticScroller::TouchDuringBounce;

struct List {
    float y = 0;
    ui::ScrollRange range{0, 1000};
    ui::KineticScroller scroller{};

    /// Runs one frame and answers how far the content rose.
    float frame() {
        const float before = y;
        y = scroller.step(y, range);
        return y - before;
    }
    void settle() {
        // Five seconds at 60 frames a second, enough for the motions here to come to rest.
        for (int i = 0; i < 300; ++i)
            frame();
    }
    void fling(float speed) {
        // The finger is lifted before a frame has run, so the next step has to deal with both the
        // move and the release.
        scroller.touchBegan(0);
        scroller.touchMoved(speed);
        scroller.touchEnded();
    }
};

TEST(KineticScroller, FollowsOneMoveAFrameAndStopsUnderAStillFinger) {
    List list;
    list.scroller.touchBegan(100);
    list.scroller.touchMoved(110);
    list.scroller.touchMoved(125);
    EXPECT_EQ(list.frame(), 10);
    list.scroller.touchMoved(130);
    EXPECT_EQ(list.frame(), 20);
    EXPECT_EQ(list.frame(), 20);
    // The speed is gone before the finger lifts, so the release starts no coasting and the list
    // rests near 10 + 20 + 20 = 50.
    EXPECT_EQ(list.frame(), 0);

    list.scroller.touchEnded();
    list.settle();
    EXPECT_NEAR(list.y, 50, 0.2);
}

TEST(KineticScroller, AFlingCoastsWithFriction) {
    List list;
    list.fling(20);
    EXPECT_FLOAT_EQ(list.frame(), 20);
    EXPECT_FLOAT_EQ(list.frame(), 19.2f);
    list.settle();
    // Each frame keeps 0.96 of the speed, which would add up to 20 / 0.04 = 500. The list rests
    // about 6 points short because the slow tail is cut off.
    EXPECT_NEAR(list.y, 494, 1);
    EXPECT_EQ(list.frame(), 0);
}

TEST(KineticScroller, BeyondAnEndItDragsAtAQuarterAndSpringsBackEverFaster) {
    List list{.y = -100};
    list.scroller.touchBegan(0);
    list.scroller.touchMoved(-40);
    EXPECT_EQ(list.frame(), -10);
    list.settle();
    list.scroller.touchEnded();
    list.frame();
    // The speed grows by half each frame up to 30, and a quarter of it reaches the content. The
    // eight steps add up to under 31 points, so the end is too far away to cut one short.
    for (float speed : {3.f, 4.5f, 6.75f, 10.125f, 15.1875f, 22.78125f, 30.f, 30.f})
        EXPECT_NEAR(list.frame(), speed / 4, 1e-4);
}

TEST(KineticScroller, AFlingPastAnEndLandsExactlyOnIt) {
    const struct {
        ui::ScrollRange range;
        float speed;
        float rest;
    } cases[] = {{{-50, 200}, 60, 200}, {{-50, 200}, -60, -50}, {{0, 2}, 60, 2}, {{0, -80}, 60, 0}};
    // In the last case the upper end is below the lower one; the list then rests at the lower end.
    for (const auto& [range, speed, rest] : cases) {
        List list{.range = range};
        list.fling(speed);
        list.settle();
        EXPECT_EQ(list.y, rest) << "up to " << range.upper << " at " << speed;
        EXPECT_EQ(list.frame(), 0);
    }
}

TEST(KineticScroller, OnlySomeListsLetATouchStopTheBounce) {
    for (auto rule : {TouchDuringBounce::LetsItRun, TouchDuringBounce::StopsIt}) {
        List list{.y = -100, .scroller = ui::KineticScroller(rule)};
        // Lifting the finger without speed at -100 starts the bounce, and two frames get it under
        // way before the new touch.
        list.fling(0);
        list.frame();
        list.frame();
        list.scroller.touchBegan(0);
        list.settle();
        EXPECT_EQ(list.y == 0, rule == TouchDuringBounce::LetsItRun);
    }
}

TEST(ScrollBarFade, StaysASecondAfterTheListRestsAndReturnsWhenItMoves) {
    ui::ScrollBarFade fade;
    const auto run = [&](int frames, bool moving) {
        for (int i = 0; i < frames; ++i)
            fade.step(moving);
        return fade.opacity();
    };
    fade.show(190);
    EXPECT_EQ(run(1, true), 229);
    // Sixty still frames pass before the fade begins. It then takes 13 frames, about 17.6 a frame:
    // 229, 211 and so on down to 0.
    EXPECT_EQ(run(60, false), 229);
    EXPECT_EQ(run(1, false), 211);
    EXPECT_EQ(run(12, false), 0);
    EXPECT_EQ(run(1, true), 17);
    EXPECT_EQ(run(13, true), 229);
}

} // namespace
} // namespace tablebright::test
