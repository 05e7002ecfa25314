#include <CLI/CLI.hpp>

#include <future>

#include "base/files.h"
#include "base/program.h"
#include "content/bots/bot_fleet.h"
#include "content/registry.h"
#include "content/startup/startup_scenes.h"
#include "content/startup/title.h"
#include "engine/audio/audio.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/window_loop.h"
#include "online/accounts/accounts_client.h"
#include "online/server_link.h"
#include "online/voice/sound_card_voice.h"
#include "online/voice/voice_client.h"
#include "services/host_runner.h"

namespace railhead {
namespace {

struct Options {
    WindowSettings window{.title = "Railhead"};
    std::filesystem::path data;
    /// Without one the game runs a host of its own.
    std::optional<protocol::ServerAddress> server;
    /// The bot clients beside the game's own host.
    int bots = 5;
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
    app.add_option("--bots", options.bots, "How many bot clients play beside the game's own host")
        ->check(CLI::Range(0, 64))
        ->type_name("N");
    app.add_option("--data", options.data, "Keep all files, and a device id of their own, in this folder")
        ->type_name("DIR");
}

/// The host and its bots, on threads of their own.
struct OwnHost {
    std::unique_ptr<BotFleet> bots;
    /// Stops first, so that no stranded bots are reported to a fleet that has gone.
    std::unique_ptr<services::HostRunner> host;
};

OwnHost StartOwnHost(const std::filesystem::path& data, int botCount) {
    OwnHost own;
    // The fleet is made before the host starts, so that the host's first stranded bots find it.
    auto fleet = std::make_shared<BotFleet*>(nullptr);
    services::RoomsSettings rooms;
    rooms.onBotsStranded = [fleet](const std::vector<std::string>& userIds) {
        if (*fleet) (*fleet)->Restart(userIds);
    };
    own.host = std::make_unique<services::HostRunner>(services::RunnerSettings{
        .host = {.accounts = {.content = services::TitleContent::Load(AssetFolder())}, .rooms = rooms},
        .dataFolder = data / "host",
        .bots = botCount});
    std::vector<BotCredentials> accounts;
    for (const services::BotLogin& bot : own.host->Bots()) accounts.push_back({bot.email, bot.password});
    own.bots = std::make_unique<BotFleet>(own.host->Address(), std::move(accounts));
    *fleet = own.bots.get();
    own.host->Start();
    if (botCount > 0) own.bots->Start();
    return own;
}

void Prepare(Runtime& runtime, const protocol::ServerAddress& server) {
    const Runtime::Scope scope(runtime);
    // A password is kept for one server, and never offered to another.
    runtime.Install<Device>(OpenDesktopSecrets(runtime.DeviceId() + "/" + server.fingerprint));
    runtime.Install<ServerLink>(server);
    // Without it voice chat would stay silent; with no microphone or sound card the player still listens.
    runtime.Use<VoiceClient>().SetDevice(std::make_unique<SoundCardVoice>(runtime.Use<Audio>()));
    LoadTitleSet(runtime.GetAssets());
    StartGame(runtime);
}

int Play(const Options& options) {
    const std::filesystem::path data = DataFolder(options.data);
    // Before the runtime, so that it is still there for the last saves.
    OwnHost own;
    Runtime runtime({.name = "player",
                     .seed = Random::FreshSeed(),
                     .registry = GameRegistry(),
                     .preferences = std::make_shared<Preferences>(data / "preferences.json"),
                     .dataFolder = data,
                     .calendar = Calendar::System(),
                     .headless = false});
    // The graphics driver takes about as long to start as all the rest.
    std::future<void> prepared = std::async(std::launch::async, [&] {
        if (!options.server) own = StartOwnHost(data, options.bots);
        Prepare(runtime, own.host ? own.host->Address() : *options.server);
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
