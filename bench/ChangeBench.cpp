// The frames in which the whole table changes, and what game after game leaves behind.
#include "engine/graphics/Texture.h"
#include "harness/ScreenGame.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace tablebright::test {
namespace {

/// Times `change` and the draw list after it. Between the changes frames are really drawn, which is when
/// pictures are decoded.
void measureChange(benchmark::State& state, const std::function<void(ScreenGame&)>& change) {
    ScreenGame game({.device = devices::tablet, .landscape = true});
    const auto playOn = [&] {
        game.render(0.25f);
        game.wait(4);
        game.render(0.25f);
    };
    change(game);
    playOn();
    const int decodedBefore = pictures().decodeCount();
    for (auto _ : state) {
        change(game);
        game.engine().draw();
        state.PauseTiming();
        playOn();
        state.ResumeTiming();
    }
    state.counters["picturesDecoded"] = pictures().decodeCount() - decodedBefore;
}

void newDeal(benchmark::State& state) {
    measureChange(state, [](ScreenGame& game) {
        game.screen().pushNewGameWithoutChallenge();
        game.step();
    });
}

void turnOfTheDevice(benchmark::State& state) {
    measureChange(state, [](ScreenGame& game) { game.turnDevice(); });
}

double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

/// Wins a nearly finished game, watches a little of the celebration and deals from the won panel.
void playOneGame(ScreenGame& game) {
    storePosition(oneMoveFromTheWin());
    game.screen().removeTable();
    game.screen().gameEngine = game.scene().addChild(GameEngine::create());
    game.screen().updateRotation();
    game.win();
    game.wait(6);
    game.tap({5, 200});
    game.wait(5);
    game.render(0.1f);
    game.screen().pushNewGameWithoutChallenge();
    game.wait(8);
    game.render(0.1f);
    game.sounds().clear();
    game.activity().calls.clear();
    game.activity().openDialogs.clear();
}

void fiveHundredGames(benchmark::State& state) {
    ScreenGame game;
    // Caches fill, and the first games' hints and prompts come and go.
    for (int warmUp = 0; warmUp < 100; ++warmUp)
        playOneGame(game);
    const int nodes = Node::liveCount();
    const auto textureBytes = Texture::liveBytes();
    const double resident = residentKilobytes();
    const int wins = store().get(keys::AllWins);
    for (auto _ : state)
        playOneGame(game);
    state.counters["wins"] = store().get(keys::AllWins) - wins;
    state.counters["moreNodes"] = Node::liveCount() - nodes;
    state.counters["moreTextureBytes"] = static_cast<double>(Texture::liveBytes() - textureBytes);
    state.counters["moreResidentKB"] = residentKilobytes() - resident;
}

BENCHMARK(newDeal)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(turnOfTheDevice)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(fiveHundredGames)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tablebright::test
