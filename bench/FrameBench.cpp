// Our own share of a frame: the logic step and the draw list, without the GL driver.
#include "engine/graphics/DrawList.h"
#include "harness/Celebrations.h"
#include "harness/ScreenGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace tablebright::test {
namespace {

const AppSetup tablet{.device = devices::tablet, .landscape = true};

/// This thread's own time, which the other programs on the machine do not lengthen.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// One iteration is one frame; `input` is given its number.
void measureFrames(benchmark::State& state, TestApp& app, const std::function<void(int)>& input) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    double worstThreadMilliseconds = 0;
    std::size_t drawCalls = 0;
    app.engine().draw();
    for (auto _ : state) {
        const auto start = Clock::now();
        const double threadStart = threadMilliseconds();
        input(static_cast<int>(milliseconds.size()));
        app.step();
        drawCalls = std::max(drawCalls, app.engine().draw().batches.size());
        worstThreadMilliseconds = std::max(worstThreadMilliseconds, threadMilliseconds() - threadStart);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["worst_cpu_ms"] = worstThreadMilliseconds;
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}

/// From 0 to 1 and back every two seconds.
float sweep(int frame) {
    return 1 - std::abs(static_cast<float>(frame % 120) / 60 - 1);
}

void frameAtRest(benchmark::State& state) {
    TestGame game(tablet);
    measureFrames(state, game, [](int) {});
}

void frameWhileDragging(benchmark::State& state) {
    TestGame game(tablet);
    const Vec2 grip = game.grip("7D");
    game.touchDown(grip);
    measureFrames(state, game, [&](int frame) {
        director().touchMoved(grip - Vec2{300, 80} * sweep(frame));
    });
}

void frameWhileScrolling(benchmark::State& state) {
    ScreenGame game(tablet);
    game.press(game.bar().settingsButton);
    game.wait(1);
    const Vec2 start{100, 20};
    game.touchDown(start);
    measureFrames(state, game, [&](int frame) {
        director().touchMoved(start + Vec2{0, 1200} * sweep(frame));
    });
}

void frameOfTheCascade(benchmark::State& state) {
    Celebrating game(CelebrationType::SpinningCascade, tablet);
    game.wait(4.5f);
    measureFrames(state, game, [](int) {});
}

/// Slower cards on a narrower, taller screen.
void frameOfTheCascadeOnAPhone(benchmark::State& state) {
    Celebrating game(CelebrationType::SpinningCascade, {.device = devices::phone});
    game.wait(4.5f);
    measureFrames(state, game, [](int) {});
}

BENCHMARK(frameAtRest)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(frameWhileDragging)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(frameWhileScrolling)->Iterations(3000)->Unit(benchmark::kMillisecond);
// From the first bounce until just before the won flow.
BENCHMARK(frameOfTheCascade)->Iterations(675)->Unit(benchmark::kMillisecond);
BENCHMARK(frameOfTheCascadeOnAPhone)->Iterations(675)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tablebright::test
