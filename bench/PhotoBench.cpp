// The memory that the largest photo a texture can hold takes on its way to the screen.
#include "harness/TestApp.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace tablebright::test {
namespace {

/// The process's resident memory now, or at its highest since `forgetPeak`, in megabytes.
double residentMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Picks a photo of 8192 x 8192 pixels and draws the first frame that shows it.
void outsizedPhoto(benchmark::State& state) {
    const TemporaryDirectory folder;
    const std::string path = folder.path() + "/outsized.png";
    {
        constexpr int side = maxTextureSize;
        Image photo{side, side, std::vector<std::uint8_t>(std::size_t{side} * side * 4)};
        for (std::size_t at = 0; at < photo.pixels.size(); ++at)
            photo.pixels[at] = static_cast<std::uint8_t>(at % 4 == 3 ? 255 : at / 4 % side / 32);
        savePng(std::move(photo), path);
    }
    TestApp app;
    app.wait(1);
    app.render(0.25f);
    const double atRest = residentMegabytes("VmRSS:");
    forgetPeak();
    for (auto _ : state) {
        app.pickPhoto(path);
        app.render(0.25f);
    }
    state.counters["restMB"] = atRest;
    state.counters["peakMB"] = residentMegabytes("VmHWM:");
    state.counters["afterMB"] = residentMegabytes("VmRSS:");
}

BENCHMARK(outsizedPhoto)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tablebright::test
