#include <CLI/CLI.hpp>

#include <future>

#include "base/files.h"
#include "base/program.h"
#include "content/registry.h"
#include "content/startup/startup_scenes.h"
#include "content/startup/title.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/window_loop.h"
#include "online/accounts/accounts_client.h"
#include "online/server_link.h"
#include "services/host_runner.h"

namespace railhead {
namespace {

struct Options {
    WindowSettings window{.title = "Railhead"};
    std::filesystem::path data;
    /// Without one the game runs a host of its own.
    std::optional<protocol::ServerAddress> server;
};

void Declare(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const Result<glm::ivec2> size = ParseWindowSize(text);
        if (!size) throw CLI::ValidationError("--size", size.Message());
        options.window.size = *size;
    };
    const auto setServer = [&options](const std::string& text) {
        options.server = protocol::ServerAddress::Parse(text);
        if (options.server) return;
        throw CLI::ValidationError("--connect",
                                   "give the line that the server prints: HOST:PORT/FINGERPRINT");
    };
    app.add_option_function<std::string>("--connect", setServer, "Play on this server")->type_name("ADDRESS");
    app.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    app.add_option("--data", options.data, "Keep all files, and a device id of their own, in this folder")
        ->type_name("DIR");
}

std::unique_ptr<services::HostRunner> StartOwnHost(const std::filesystem::path& data) {
    auto host = std::make_unique<services::HostRunner>(services::RunnerSettings{
        .host = {.accounts = {.content = services::TitleContent::Load(AssetFolder())}},
        .dataFolder = data / "host"});
    host->Start();
    return host;
}

void Prepare(Runtime& runtime, const protocol::ServerAddress& server) {
    const Runtime::Scope scope(runtime);
    // A password is kept for one server, and never offered to another.
    runtime.Install<Device>(OpenDesktopSecrets(runtime.DeviceId() + "/" + server.fingerprint));
    runtime.Install<ServerLink>(server);
    LoadTitleSet(runtime.GetAssets());
    StartGame(runtime);
}

int Play(const Options& options) {
    const std::filesystem::path data = DataFolder(options.data);
    // Before the runtime, so that it is still there for the last saves.
    std::unique_ptr<services::HostRunner> host;
    Runtime runtime({.name = "player",
                     .seed = Random::FreshSeed(),
                     .registry = GameRegistry(),
                     .preferences = std::make_shared<Preferences>(data / "preferences.json"),
                     .calendar = Calendar::System(),
                     .headless = false});
    // The graphics driver takes about as long to start as all the rest.
    std::future<void> prepared = std::async(std::launch::async, [&] {
        if (!options.server) host = StartOwnHost(data);
        Prepare(runtime, host ? host->Address() : *options.server);
    });
    Window window(options.window);
    Renderer renderer(window);
    prepared.get();

    RunInWindow(runtime, window, renderer, [&] { return runtime.Use<AccountsClient>().OpenRequests() > 0; });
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
