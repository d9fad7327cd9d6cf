/*
 * Runs work on a worker thread and checks that its answer arrives on the thread that steps the
 * engine. The cases cover a normal answer, a task destroyed while its work runs, and work that
 * throws. The callbacks write to locals of the test, which are declared before the task and so
 * outlive it.
 */
#include "engine/actions/Background.h"
#include "harness/TestEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace tablebright::test {
namespace {

using Answer = std::function<void(int)>;
using Work = std::function<int(std::stop_token)>;

TEST(BackgroundTask, TheWorkRunsOnAThreadOfItsOwnAndItsAnswerComesOnTheDrawingThreadInTheNextFrame) {
    TestEngine engine;
    std::thread::id worker;
    std::thread::id answeredOn;
    int answer = 0;
    const BackgroundTask task(Work([&](const std::stop_token&) {
                                  worker = std::this_thread::get_id();
                                  return 42;
                              }),
                              Answer([&](int value) {
                                  answeredOn = std::this_thread::get_id();
                                  answer = value;
                              }),
                              -1);
    engine.step();
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(BackgroundTask, ATaskDestroyedFirstStopsItsWorkAndItsAnswerNeverComes) {
    TestEngine engine;
    // Both threads touch this flag, so it is atomic.
    std::atomic<bool> started = false;
    bool answered = false;
    auto task =
        std::make_unique<BackgroundTask>(Work([&](const std::stop_token& stop) {
                                             started = true;
                                             // The loop ends only on a stop request, so destroying
                                             // the task has to make one.
                                             while (!stop.stop_requested())
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                             return 0;
                                         }),
                                         Answer([&](int) { answered = true; }), -1);
    // Without this wait the task could be destroyed before its work began, and stopping running
    // work would go untested.
    while (!started)
        std::this_thread::yield();
    task.reset();
    engine.step(3);
    EXPECT_FALSE(answered);
}

TEST(BackgroundTask, WorkThatThrowsAnswersWhatTheTaskWasGivenForAFailure) {
    TestEngine engine;
    int answer = 0;
    // The body only throws, so the return type must be spelled out to fit Work. An exception
    // leaving the thread's function would end the program; the last argument is answered instead.
    const BackgroundTask task(Work([](const std::stop_token&) -> int { throw std::bad_alloc(); }),
                              Answer([&](int value) { answer = value; }), -1);
    engine.step();
    EXPECT_EQ(answer, -1);
}

} // namespace
} // namespace tablebright::test
