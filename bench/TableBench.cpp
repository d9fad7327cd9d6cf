// What one move costs, its save included. The aim: under 1 ms and under 32 KB written.
#include "harness/TestGame.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace tablebright::test {
namespace {

/// Everything this process has handed to the kernel for writing so far.
double bytesWritten() {
    std::ifstream counters("/proc/self/io");
    std::string name;
    double value = 0;
    while (counters >> name >> value && name != "wchar:") {
    }
    return value;
}

void moveAndSave(benchmark::State& state) {
    TestGame game;
    game.drag("7D", cell);
    double written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.settle();
        const Vec2 finger = game.grip("7D");
        director().touchBegan(finger);
        const double before = bytesWritten();
        state.ResumeTiming();

        director().touchEnded(finger);

        state.PauseTiming();
        written += bytesWritten() - before;
        state.ResumeTiming();
    }
    state.counters["bytesWritten"] = benchmark::Counter(written, benchmark::Counter::kAvgIterations);
}

// Stays within the 349 moves that the history holds; beyond them every snapshot shifts and is written anew.
BENCHMARK(moveAndSave)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tablebright::test
