/*
 * Runs bot clients against a server elsewhere until SIGTERM or SIGINT arrives. RunBots blocks the
 * stop signals, has LoadFleet turn the JSON settings into a BotFleet, starts it and then sleeps in
 * sigwait. The signals must be blocked before the fleet starts, because new threads inherit the
 * signal mask of the thread that makes them. LoadFleet goes through all its checks before it makes
 * a fleet, so one bad entry keeps every bot from starting.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

#include "base/files.h"
#include "base/log.h"
#include "base/program.h"
#include "base/record.h"
#include "content/bots/bot_fleet.h"

namespace railhead {
namespace {

constexpr const char* kSettingsFile = "bots.json";

struct AccountEntry {
    std::string email;
    std::string password;

    // The strings are the keys in the JSON file, so they must match what existing settings files
    // use.
    void Members(auto& member) {
        member("email", email);
        member("password", password);
    }
};

/// Where to play, and as whom. The accounts must be marked as bots on that server.
struct BotSettings {
    /// The line that the server prints: HOST:PORT/FINGERPRINT.
    std::string server;
    std::vector<AccountEntry> accounts;

    void Members(auto& member) {
        member("server", server);
        member("accounts", accounts);
    }
};

struct Options {
    std::filesystem::path settings;
};

/// Throws std::runtime_error, with a line for whoever runs the bots, when the file cannot be used.
std::unique_ptr<BotFleet> LoadFleet(const std::filesystem::path& file) {
    const Result<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), text.Message()));
    const auto settings = ReadRecord<BotSettings>(*text);
    if (!settings)
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), settings.Message()));
    const auto server = protocol::ServerAddress::Parse(settings->server);
    if (!server) {
        throw std::runtime_error(fmt::format(
            "{}: \"server\" must be the line that the server prints: HOST:PORT/FINGERPRINT", file.string()));
    }
    if (settings->accounts.empty())
        throw std::runtime_error(fmt::format("{} names no accounts", file.string()));
    std::vector<BotCredentials> accounts;
    for (const AccountEntry& entry : settings->accounts) {
        if (entry.email.empty() || entry.password.empty()) {
            throw std::runtime_error(
                fmt::format("{}: every account needs an \"email\" and a \"password\"", file.string()));
        }
        accounts.push_back({entry.email, entry.password});
    }
    // Either bit is enough to refuse the file: modes 0640 and 0604 fail, 0600 passes.
    const auto forOthers = std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    if ((std::filesystem::status(file).permissions() & forOthers) != std::filesystem::perms::none) {
        throw std::runtime_error(
            fmt::format("Others can read the passwords in {}; chmod it to 600", file.string()));
    }
    return std::make_unique<BotFleet>(*server, std::move(accounts));
}

int RunBots(const Options& options) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Held back in this thread and in the bots' thread, until they are waited for.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // A path from --settings is taken as it stands; only the default name is looked for in the
    // data folder.
    const std::filesystem::path file =
        options.settings.empty() ? DataFolder() / kSettingsFile : options.settings;
    const std::unique_ptr<BotFleet> fleet = LoadFleet(file);
    fleet->Start();
    log::Info("{} bots are on their way", fleet->Size());
    int received = 0;
    // A stop signal that came during loading or starting is still pending, so sigwait then returns
    // at once. The fleet is destroyed as this function returns, after the log line.
    sigwait(&stopSignals, &received);
    log::Info("Stopping");
    return kExitSuccess;
}

}  // namespace
}  // namespace railhead

int main(int argc, char** argv) {
    CLI::App app("Bot clients without a window, for a server elsewhere.", "railhead-bot");
    railhead::Options options;
    app.add_option("--settings", options.settings,
                   "The server's address and the bots' accounts (default: bots.json in the data folder)")
        ->type_name("FILE");
    // The lambda holds the options by reference, so it sees whatever parsing has stored by the
    // time it runs.
    return railhead::RunProgram(app, argc, argv, [&] { return railhead::RunBots(options); });
}
