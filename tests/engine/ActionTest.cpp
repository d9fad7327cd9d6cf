/*
 * Drives actions and timers frame by frame on a test engine and compares where nodes end up and
 * which callbacks ran. Callbacks append letters to a shared log, so one string shows both their
 * order and their number. The letter '!' marks a callback that must not run.
 */
#include "harness/TestEngine.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

struct Actions : testing::Test {
    Action note(char letter) {
        return call([this, letter] { log += letter; });
    }

    TestEngine app;
    // Needs the engine's scene, so it must stay declared after app.
    Node& node = app.scene().add<Node>({});
    std::string log;
};

TEST_F(Actions, MovesOnOneNodeAddUpAndALoneMoveEndsExactly) {
    node.run(moveTo(1, {100, 0}));
    node.run(easeElasticOut(moveBy(0.5f, {0, 30})));
    app.wait(1);
    EXPECT_NEAR(node.x(), 100, 1e-3);
    EXPECT_NEAR(node.y(), 30, 1e-3);

    // With no other move running there is no sum to round, so the end is compared exactly.
    node.run(easeInOut(moveTo(0.37f, {0.1f, 7.3f})));
    app.wait(1);
    EXPECT_EQ(node.position(), Vec2(0.1f, 7.3f));
    EXPECT_FALSE(node.hasRunningActions());
}

TEST_F(Actions, TurningToAnAngleTakesTheShorterWay) {
    // From 350 the short way to 10 passes 360, which is where half the time must lead; the long
    // way would be at 180.
    node.setRotation(350);
    node.run(rotateTo(1, 10));
    app.wait(0.5f);
    EXPECT_NEAR(std::remainder(node.rotation(), 360), 0, 1e-3);
    app.wait(0.5f);
    EXPECT_FLOAT_EQ(node.rotation(), 10);
}

TEST_F(Actions, AJumpPeaksHalfway) {
    node.run(jumpTo(1, {40, 0}, 75));
    app.wait(0.5f);
    EXPECT_NEAR(node.y(), 75, 1e-2);
}

TEST_F(Actions, SequencesAndRepeatsCarryLeftOverTime) {
    // Forty delays of 0.025 s make one second, or 60 frames. Rounding each delay up to whole
    // frames would take 80. After 59 frames, 0.983 s hold 39 full delays.
    node.run(repeat(sequence(delay(0.025f), note('x')), 40));
    app.step(59);
    EXPECT_EQ(log.size(), 39);
    app.step();
    EXPECT_EQ(log.size(), 40);
}

TEST_F(Actions, FinishingAllRunsEveryCallbackOnceAndInOrder) {
    Node& other = app.scene().add<Node>({});
    // In seconds, a is due at 0, b at 1, c at 2, d at 2.5, e at 3 and f at 12.5.
    node.run(
        sequence(delay(1), note('b'), spawn(moveBy(2, {5, 0}), sequence(delay(1), note('c'))), note('e')));
    other.run(sequence(note('a'), delay(2.5f), note('d'), delay(10), note('f')));
    other.run(repeatForever(rotateBy(1, 10)));

    Node::finishAllActions();
    EXPECT_EQ(log, "abcde");
    // At 10 degrees a second, 120 degrees mean that finishing advanced time by 12 seconds. That
    // leaves f for the wait that follows.
    EXPECT_NEAR(other.rotation(), 120, 1e-2);
    app.wait(1);
    EXPECT_EQ(log, "abcdef");
}

TEST_F(Actions, ACallbackMayFinishAllActionsItsOwnIncluded) {
    // The inner call comes while its own sequence is still running, yet b and the delayed c must
    // follow within this one frame.
    node.run(sequence(sequence(note('a'), call(Node::finishAllActions), note('b')), delay(5), note('c')));
    app.step();
    EXPECT_EQ(log, "abc");
}

TEST_F(Actions, AnEndlessActionMayFinishAllOthers) {
    // The first a finishes the other sequence, giving b, without repeating this one; the second a
    // comes a second later.
    node.run(repeatForever(sequence(delay(1), note('a'), call(Node::finishAllActions))));
    node.run(sequence(delay(5), note('b')));
    app.wait(2);
    EXPECT_EQ(log, "aba");
}

TEST_F(Actions, ACallbackMayStopItsActionAndStartAnother) {
    const auto restart = [&] {
        node.stopAllActions();
        node.run(note('b'));
    };
    // Stopping from inside the first branch must drop both the rest of that branch and the sibling
    // not yet started.
    node.run(spawn(sequence(note('a'), call(restart), note('!')), note('!')));
    app.step(2);
    EXPECT_EQ(log, "ab");
}

TEST_F(Actions, ActionsAndTimersEndWithTheirNode) {
    const Ref child = node.add<Node>({});
    child->run(sequence(delay(0.1f), note('a'), call([&] { node.removeFromParent(); }), note('!')));
    child->schedule("late", 0.2f, [&] { log += '!'; });
    const int nodes = Node::liveCount();
    app.wait(1);
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(child);
    // Removing the node takes its child along, hence two fewer.
    EXPECT_EQ(Node::liveCount(), nodes - 2);
}

TEST_F(Actions, NothingRunsOutsideTheRunningSceneOrWhileTheLoopIsStopped) {
    auto loose = std::make_unique<Node>();
    loose->run(sequence(delay(0.5f), note('a')));
    app.wait(1);
    node.addChild(std::move(loose));
    director().stopAnimation();
    app.wait(1);
    director().startAnimation();
    // Neither earlier second counted towards the delay, so it still needs its full 30 frames.
    app.step(29);
    EXPECT_EQ(log, "");
    app.step();
    EXPECT_EQ(log, "a");
}

TEST_F(Actions, TimersKeepExactTime) {
    int frames = 0;
    int seconds = 0;
    node.schedule("frame", 1.0f / 60, [&] { ++frames; });
    // The same name replaces the first timer; two timers would count 72,000 frames.
    node.schedule("frame", 1.0f / 60, [&] { ++frames; });
    node.schedule("second", 1, [&] { ++seconds; });
    app.step(36'000);
    EXPECT_EQ(frames, 36'000);
    EXPECT_EQ(seconds, 600);
}

TEST_F(Actions, RepeatingAnInstantForeverDoesNotHang) {
    // The repeated action takes no time, so the repeat itself has to yield to the next frame.
    node.run(repeatForever(note('x')));
    app.step(3);
    EXPECT_LE(log.size(), 4);
}

} // namespace
} // namespace tablebright::test
