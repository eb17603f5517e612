/*
 * Measures memory rather than speed: the peak of the resident process on a tour of the screens,
 * and the growth of the heap over eight hours of play. Both draw through a device that rasterises
 * for real but drops the uploads, so the pictures cost memory without a graphics driver adding its
 * own.
 */
#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/project_context_installer.hpp"
#include "engine/graphics/graphics_device.hpp"
#include "platform/video/pictures.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"
#include "tour.hpp"

namespace lw {
namespace {

/// The real rasteriser with no graphics driver behind it.
class DriverlessDevice final : public GraphicsDevice {
public:
    Bitmap Rasterize(const Sprite& sprite, int width, int height) override {
        return RasterizeSvg(sprite, width, height);
    }
    int PageSize() const override { return 4096; }
    void Upload(int, int, int, const Bitmap&) override {}
};

void ForgetPeakMemory() {
    // Hands free heap pages back first, as the reset peak starts from what is resident at that
    // moment.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    // The kernel gives the value in kB, so 153,600 reads as 150. Without the entry the result is
    // NAN, which misses the budget.
    return status >> kilobytes ? kilobytes / 1024 : NAN;
}

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks in use to those mapped separately. Freed memory that the allocator holds on
    // to is left out, so it does not pass for growth.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// The whole process counts, so this has to run before any benchmark that loads the graphics driver.
void MemoryOnTour(benchmark::State& state) {
    ForgetPeakMemory();
    Driver driver;
    StartLateGame(driver);
    Stage& stage = driver.Game().GetStage();
    stage.assets.LoadAll();
    for (const auto& sound : driver.Game().Project().soundLibrary.All()) sound->Render();
    DriverlessDevice device;
    Painter painter(device);
    painter.RasterizeInBackground(stage.assets.sprites);
    const Subscription drawing = driver.framePlayed.Subscribe([&] {
        // Draws the same frame again until the background rasteriser has caught up, so that the
        // tour does not leave a screen before its pictures take up memory.
        do {
            painter.BeginFrame(0.5F);
            stage.Draw(painter);
        } while (painter.IsCatchingUp());
    });
    for ([[maybe_unused]] auto _ : state) TourTheScreens(driver);
    state.counters["resident_mb"] = PeakResidentMegabytes();
}
BENCHMARK(MemoryOnTour)->Iterations(1)->Unit(benchmark::kSecond);

/// Every frame is played and one a second is drawn. Each minute the player closes whatever has opened by itself.
void EightHours(benchmark::State& state) {
    Driver driver;
    StartLateGame(driver);
    driver.Game().GetStage().assets.LoadAll();
    EnterMainScene(driver);
    DriverlessDevice device;
    Painter painter(device);
    const auto playAnHour = [&] {
        for (int second = 0; second < 3600; ++second) {
            if (second % 60 == 0) DismissPopups(driver);
            driver.Wait(1);
            painter.BeginFrame(0.5F);
            driver.Game().GetStage().Draw(painter);
        }
        return HeapKilobytes();
    };
    // The first hour fills the caches and serves as the baseline.
    const double settled = playAnHour();
    std::string growthByHour;
    for ([[maybe_unused]] auto _ : state) {
        const double growth = playAnHour() - settled;
        // Overwritten each hour, so the last one stands: 40,000 kB after hour 1 and 40,100 after
        // hour 8 give 100.
        state.counters["growth_kb"] = growth;
        growthByHour += fmt::format("{:+.0f} ", growth);
    }
    state.SetLabel(growthByHour);
    state.counters["heap_kb"] = settled;
}
// Seven timed hours and the baseline hour make eight.
BENCHMARK(EightHours)->Iterations(7)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lw
