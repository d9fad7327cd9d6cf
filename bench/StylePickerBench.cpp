// What opening a tab of the style picker costs, its first frame included. The aim: under 100 ms.
#include "harness/TestGame.h"
#include "screen/MenuController.h"
#include "settings/styles/StylePopup.h"

#include <benchmark/benchmark.h>

namespace tablebright::test {
namespace {

void pickCameraPhoto(TestGame& game) {
    const std::string path = game.dataDirectory() + "/photo.png";
    savePng({4000, 3000, std::vector<std::uint8_t>(4000 * 3000 * 4, 200)}, path);
    game.pickPhoto(path);
    game.wait(1);
}

void openStyleTab(benchmark::State& state, StyleTab tab, bool withPhoto = false) {
    TestGame game;
    if (withPhoto)
        pickCameraPhoto(game);
    game.render(1);
    for (auto _ : state) {
        TestApp::screen().pushStyle(tab);
        game.step();
        // Pictures are decoded, and texts set, when they are first drawn.
        benchmark::DoNotOptimize(game.render(1));

        state.PauseTiming();
        game.wait(0.3f);
        game.pressText(localized("done"));
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(openStyleTab, backgrounds, StyleTab::Backgrounds)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openStyleTab, withPhoto, StyleTab::Backgrounds, true)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openStyleTab, backs, StyleTab::CardBacks)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openStyleTab, faces, StyleTab::CardFaces)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tablebright::test
