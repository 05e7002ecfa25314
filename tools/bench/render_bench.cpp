/*
 * Draws a showcase scene off screen and reports its frame rate, frame times and launch cost, or
 * saves one frame instead of timing. The scene is built on a second thread while this one makes
 * the screen, and both must be done before the window is attached and the first frame shown. The
 * launch figures are taken right after that frame, ahead of the warm-up and the timed loop.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>

#include "bench/bench.h"
#include "content/showcase/showcase.h"
#include "engine/core/runtime.h"
#include "engine/render/offscreen.h"

namespace railhead::bench {
namespace {

using Timer = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrame = 1.0 / 60;
/// In these the driver compiles what the first shots and explosions need.
constexpr int kWarmUpFrames = 60;

// `frames` matters when timing and `shotTime` when `shot.file` is set; a run does one or the
// other.
struct Options {
    ShowcaseSettings showcase;
    std::string size = "1280x720";
    int frames = 600;
    ScreenshotRequest shot;
    double shotTime = 3;
};

double ProcessorMilliseconds() {
    // `std::clock` adds up the processor time of all the process's threads, so a frame's figure
    // can exceed the time it took on the wall clock.
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

Json Measure(Runtime& runtime, Renderer& renderer, int frames) {
    // The scene advances by the same step however long the frame took, so a slow machine skips
    // nothing.
    const auto showFrame = [&] {
        runtime.RunFrame(kFrame);
        return renderer.Present(runtime);
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) showFrame();

    FrameStats most;
    std::vector<double> times;
    const double processorBefore = ProcessorMilliseconds();
    const Timer::time_point start = Timer::now();
    for (int frame = 0; frame < frames; ++frame) {
        const Timer::time_point before = Timer::now();
        const FrameStats stats = showFrame();
        times.push_back(Milliseconds(Timer::now() - before).count());
        // The two maxima are taken apart and may come from different frames: 900 calls with 10000
        // triangles, then 700 with 20000, are kept as 900 and 20000.
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
    // The rate covers the whole loop rather than the sum of `times`: 600 frames in 5000 ms give
    // 1000 * 600 / 5000 = 120.
    return Json::Object({{"fps", Rounded(1000 * frames / Milliseconds(Timer::now() - start).count(), 1)},
                         {"frame_p99_ms", Rounded(Percentile(times, 0.99))},
                         {"draw_calls", most.drawCalls},
                         {"triangles", most.triangles},
                         {"frame_median_ms", Rounded(Percentile(times, 0.5))},
                         {"frame_cpu_ms", Rounded((ProcessorMilliseconds() - processorBefore) / frames)}});
}

Json RunRender(const Options& options) {
    const Timer::time_point launch = Timer::now();
    // Declared before `built`, whose destructor waits for the thread: if making the screen throws,
    // the runtime outlives the building of the scene.
    Runtime runtime({.headless = false});
    // As in the game, the scene loads while the driver starts.
    std::future<void> built = std::async(std::launch::async, [&] {
        const Runtime::Scope scope(runtime);
        BuildShowcase(runtime.GetScenes().Active(), options.showcase);
    });
    // The size must parse, which the check in `AddSizeOption` ensures for a size given on the
    // command line.
    Offscreen screen(*ParseWindowSize(options.size));
    // Waits for the scene and rethrows what building it threw. This thread must leave the runtime
    // alone until then.
    built.get();
    screen.window.Attach(runtime);
    runtime.RunFrame(kFrame);
    screen.renderer.Present(runtime);
    const double firstFrame = Milliseconds(Timer::now() - launch).count();
    // Counted from the start of the process, not from `launch`, and over both threads.
    const double firstFrameProcessor = ProcessorMilliseconds();

    Json report;
    // For a shot the scene runs up to `shotTime` without being drawn, and the report holds just
    // the launch and peak figures.
    if (options.shot.file.empty()) {
        report = Measure(runtime, screen.renderer, options.frames);
    } else {
        while (runtime.GetClock().time < options.shotTime) runtime.RunFrame(kFrame);
        screen.renderer.Save(runtime, options.shot);
    }
    if (runtime.GetLogger().ErrorCount() > 0) throw std::runtime_error("The scene logged errors; see above.");
    report.Set("first_frame_s", Rounded(firstFrame / 1000));
    report.Set("first_frame_cpu_s", Rounded(firstFrameProcessor / 1000));
    // `VmHWM` is the highest resident size so far, so loading counts as well as drawing.
    report.Set("peak_mb", ProcessKb("VmHWM") / 1024);
    return report;
}

}  // namespace

Run RenderBench(CLI::App& command) {
    // The parser writes into this object after the function has returned, and the returned bench
    // reads it later, so the lambdas share its ownership.
    const auto options = std::make_shared<Options>();
    const auto setCentre = [options](std::pair<float, float> at) {
        options->showcase.centre = {at.first, at.second};
    };
    AddSizeOption(command, options->size);
    command.add_option("--frames", options->frames, "Frames to time")->check(CLI::PositiveNumber);
    command.add_option("--map", options->showcase.map, "Where the fight is");
    command.add_option_function<std::pair<float, float>>("--at", setCentre, "Where on the map")
        ->type_name("X Z");
    command.add_flag("--red", options->showcase.redSide, "Look from Red's side");
    command.add_option("--shot", options->shot.file, "Save one frame as a PNG and time nothing")
        ->type_name("FILE");
    command.add_option("--time", options->shotTime, "Seconds into the fight of that frame")
        ->check(CLI::Range(0.0, 600.0));
    command.add_option("--scale", options->shot.options.scale, "A multiple of the size for it")
        ->check(CLI::Range(1, 4));
    return [options] { return RunRender(*options); };
}

}  // namespace railhead::bench
