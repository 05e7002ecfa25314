#include "apps/server/serve.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "base/files.h"
#include "base/record.h"
#include "content/bots/bot_fleet.h"
#include "services/accounts/mail_courier.h"
#include "services/host_runner.h"

namespace railhead {
namespace {

constexpr const char* kSettingsFile = "server.json";
constexpr std::string_view kAllAddresses = "0.0.0.0";
/// Long enough for people to meet before bots fill their room.
constexpr std::chrono::seconds kBotDelay{10};

/// The optional settings file, for what does not belong on a command line.
struct ServerSettings {
    protocol::SmtpRelay relay;

    void Members(auto& member) {
        member("smtpUrl", relay.url);
        member("smtpSender", relay.sender);
        member("smtpUser", relay.user);
        member("smtpPassword", relay.password);
    }
};

ServerSettings LoadSettings(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return {};
    const auto settings = ReadRecord<ServerSettings>(*ReadFile(file));
    if (!settings)
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), settings.Message()));
    if (settings->relay.url.empty() != settings->relay.sender.empty()) {
        throw std::runtime_error(fmt::format("{} must give both smtpUrl and smtpSender", file.string()));
    }
    const auto forOthers = std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    if (!settings->relay.password.empty() &&
        (std::filesystem::status(file).permissions() & forOthers) != std::filesystem::perms::none) {
        throw std::runtime_error(
            fmt::format("Others can read the password in {}; chmod it to 600", file.string()));
    }
    return *settings;
}

/// This machine's first address on a network.
std::string OwnAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) first = nullptr;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> freeAtExit(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool usable = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (usable && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            return inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
        }
    }
    return "127.0.0.1";
}

/// Every player holds a few connections, and the usual soft limit is 1,024.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Holds the stop signals back, in this thread and all that it starts, until they are waited for.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

void Serve(const ServeOptions& options, const std::filesystem::path& dataFolder) {
    const sigset_t stopSignals = BlockStopSignals();
    // A log that nobody reads any more, or a file at its size limit, is a failed write and not the end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    RaiseOpenFileLimit();

    const ServerSettings settings = LoadSettings(dataFolder / kSettingsFile);
    const bool unnamed = options.publicHost.empty() && options.listenHost == kAllAddresses;
    // Made before the host starts, and gone after it stops, so that every report of stranded bots finds it.
    std::unique_ptr<BotFleet> fleet;
    services::HostRunner runner(
        {.host = {.accounts = {.content = services::TitleContent::Load(AssetFolder())},
                  .rooms = {.botDelay = kBotDelay,
                            .onBotsStranded =
                                [&fleet](const std::vector<std::string>& userIds) {
                                    if (fleet) fleet->Restart(userIds);
                                }}},
         .dataFolder = dataFolder,
         .listenHost = options.listenHost,
         .port = options.port,
         .publicHost = unnamed ? OwnAddress() : options.publicHost,
         .bots = options.bots});
    if (options.bots > 0) {
        std::vector<BotCredentials> accounts;
        for (const services::BotLogin& bot : runner.Bots()) accounts.push_back({bot.email, bot.password});
        // Beside the services, the bots come in by loopback.
        protocol::ServerAddress local = runner.Address();
        local.host = options.listenHost == kAllAddresses ? "127.0.0.1" : options.listenHost;
        fleet = std::make_unique<BotFleet>(local, std::move(accounts));
    }
    std::optional<services::MailCourier> courier;
    if (!settings.relay.url.empty()) courier.emplace(dataFolder / services::kAccountsFile, settings.relay);
    runner.Start();
    if (fleet) fleet->Start();

    const std::string address = runner.Address().ToString();
    fmt::print("{}\n", address);
    std::fflush(stdout);
    log::Info("Serving from {}. Friends play with: ./run --connect {}", dataFolder.string(), address);

    int received = 0;
    sigwait(&stopSignals, &received);
    log::Info("Stopping");
}

}  // namespace railhead
