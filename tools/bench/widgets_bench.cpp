/*
 * Builds a sheet of widgets or a sample HUD off screen, presses the widgets asked for, lets the
 * screen settle and times three parts of a frame separately. Those are advancing the runtime,
 * drawing the interface and presenting the result. The picture is saved and the error log checked
 * before any timing, so a screen that logged errors gives no figures.
 */
#include <CLI/CLI.hpp>

#include <chrono>

#include "bench/bench.h"
#include "content/showcase/sample_hud.h"
#include "content/showcase/widget_sheet.h"
#include "engine/render/offscreen.h"
#include "engine/ui/interface.h"
#include "harness/ui_driver.h"

namespace railhead::bench {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSettlingFrames = 30;
constexpr int kTimedFrames = 100;

struct Options {
    std::string size = "1280x720";
    bool hud = false;
    std::vector<std::string> presses;
    ScreenshotRequest shot;
};

// The median keeps a few slow frames out of the figure: 99 runs of 200 us and one of 5000 still
// give 200.
double MedianMicroseconds(const std::function<void()>& work) {
    std::vector<double> times;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return Rounded(Percentile(times, 0.5));
}

Json RunWidgets(const Options& options) {
    // Made before the runtime, so it is destroyed after it.
    Offscreen screen(*ParseWindowSize(options.size));
    Runtime runtime({.headless = false});
    const Runtime::Scope scope(runtime);
    screen.window.Attach(runtime);
    runtime.Instantiate("Screen", options.hud ? BuildSampleHud : BuildWidgetSheet);

    const auto step = [&] { runtime.RunFrame(kFrame); };
    // The driver is given `step` so that it can advance frames itself, and the presses happen in
    // the order they were given.
    harness::UiDriver driver(runtime, step);
    for (const std::string& name : options.presses) driver.Press(name);
    // Half a second of the runtime's time passes here, so the effects of the presses are not timed
    // as idle frames.
    for (int frame = 0; frame < kSettlingFrames; ++frame) step();
    const FrameStats stats = screen.renderer.Present(runtime);
    if (!options.shot.file.empty()) screen.renderer.Save(runtime, options.shot);
    if (runtime.GetLogger().ErrorCount() > 0)
        throw std::runtime_error("The screen logged errors; see above.");

    // A braced list is evaluated from left to right, so the idle frames are timed first and the
    // other two work on the screen they leave.
    return Json::Object({{"idle_frame_us", MedianMicroseconds(step)},
                         {"paint_us", MedianMicroseconds([&] { runtime.Use<ui::Interface>().Draw({}); })},
                         {"draw_us", MedianMicroseconds([&] { screen.renderer.Present(runtime); })},
                         {"draw_calls", stats.drawCalls},
                         {"triangles", stats.triangles}});
}

}  // namespace

// `size` is bound by reference and filled during parsing, so it must live until then.
void AddSizeOption(CLI::App& command, std::string& size) {
    // CLI11 takes an empty string as acceptance and other text as the error to show. Benches can
    // thus dereference `ParseWindowSize` for a size that was given here.
    const auto check = [](const std::string& text) {
        const Result<glm::ivec2> parsed = ParseWindowSize(text);
        return parsed ? std::string() : parsed.Message();
    };
    command.add_option("--size", size, "Pixels to draw")->type_name("WxH")->check(check);
}

Run WidgetsBench(CLI::App& command) {
    // Shared with the returned bench, because the options are filled in after this function has
    // returned.
    const auto options = std::make_shared<Options>();
    AddSizeOption(command, options->size);
    command.add_flag("--hud", options->hud, "Show the sample HUD instead");
    command.add_option("--press", options->presses, "Press these widgets first")->type_name("NAME");
    command.add_option("--shot", options->shot.file, "Save the screen as a PNG")->type_name("FILE");
    return [options] { return RunWidgets(*options); };
}

}  // namespace railhead::bench
