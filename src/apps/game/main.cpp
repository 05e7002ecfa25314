#include <CLI/CLI.hpp>

#include <future>

#include "base/files.h"
#include "base/program.h"
#include "content/showcase/showcase.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/window_loop.h"

namespace railhead {
namespace {

struct Options {
    WindowSettings window{.title = "Railhead"};
    std::filesystem::path data;
};

void Declare(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const Result<glm::ivec2> size = ParseWindowSize(text);
        if (!size) throw CLI::ValidationError("--size", size.Message());
        options.window.size = *size;
    };
    app.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    app.add_option("--data", options.data, "Keep all files, and a device id of their own, in this folder")
        ->type_name("DIR");
}

void Prepare(Runtime& runtime) {
    const Runtime::Scope scope(runtime);
    runtime.Install<Device>(OpenDesktopSecrets(runtime.DeviceId()));
    BuildShowcase(runtime.GetScenes().Active());
}

int Play(const Options& options) {
    const std::filesystem::path data = DataFolder(options.data);
    Runtime runtime({.name = "player",
                     .seed = Random::FreshSeed(),
                     .preferences = std::make_shared<Preferences>(data / "preferences.json"),
                     .calendar = Calendar::System(),
                     .headless = false});
    // The graphics driver takes about as long to start as the first scene does to load.
    std::future<void> prepared = std::async(std::launch::async, Prepare, std::ref(runtime));
    Window window(options.window);
    Renderer renderer(window);
    prepared.get();

    RunInWindow(runtime, window, renderer);
    return kExitSuccess;
}

}  // namespace
}  // namespace railhead

int main(int argc, char** argv) {
    CLI::App app("A three-against-three shooter on the railways of the Wild West.", "railhead");
    railhead::Options options;
    railhead::Declare(app, options);
    return railhead::RunProgram(app, argc, argv, [&] { return railhead::Play(options); });
}
