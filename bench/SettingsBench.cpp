// What opening the settings costs, up to the first frame with every visible text and picture. The aim: under
// 100 ms.
#include "harness/SettingsGame.h"

#include <benchmark/benchmark.h>

namespace tablebright::test {
namespace {

void openSettings(benchmark::State& state) {
    SettingsGame game;
    game.render();
    for (auto _ : state) {
        game.openSettings();
        game.render();

        state.PauseTiming();
        game.closeSettings();
        game.render();
        state.ResumeTiming();
    }
}

BENCHMARK(openSettings)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tablebright::test
