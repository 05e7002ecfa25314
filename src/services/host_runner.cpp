/*
 * Brings a host up on real sockets and drives its relay. Construction goes from the data folder
 * through certificate, store and listeners to the host itself, and starts the HTTPS worker last,
 * since that worker calls into the host. The relay loop steps while there is work and otherwise
 * waits on the endpoint. Once asked to stop, it spends a bounded time on telling the clients.
 */
#include "services/host_runner.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "base/calendar.h"
#include "base/random.h"
#include "protocol/http/https_server.h"
#include "protocol/transport/udp_endpoint.h"

namespace railhead::services {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

constexpr const char* kCertificateFile = "server.pem";
// Also bounds how long an idle relay takes to notice a stop request, which doesn't interrupt the
// wait.
constexpr Time kLongestSleep = 10ms;
constexpr Time kGoodbyePatience = 300ms;
/// Places for those who are still shaking hands or saying goodbye, and for telling the one too many why.
constexpr std::size_t kSparePeers = 95;

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return;
    throw std::runtime_error(fmt::format("Cannot make the data folder {} ({}); choose another with --data.",
                                         folder.string(), error.message()));
}

std::unique_ptr<UdpEndpoint> ListenOrThrow(const RunnerSettings& settings) {
    const ConnectionLimits& limits = settings.host.limits;
    auto endpoint = UdpEndpoint::Listen(
        settings.listenHost, settings.port,
        {.peers = limits.connections + kSparePeers, .peersPerAddress = limits.perAddress});
    if (endpoint) return endpoint;
    // Read before anything else runs, since later calls may overwrite `errno`.
    const std::string reason = std::generic_category().message(errno);
    throw std::runtime_error(fmt::format("Cannot listen on UDP {}:{} ({}); choose another with --listen.",
                                         settings.listenHost, settings.port, reason));
}

std::chrono::sys_seconds RealCalendar() {
    return std::chrono::floor<std::chrono::seconds>(SystemTime());
}

}  // namespace

HostRunner::HostRunner(RunnerSettings settings) : logger_("host", settings.logSink) {
    const LogScope scope(logger_);
    MakeFolder(settings.dataFolder);
    const Certificate certificate = Certificate::LoadOrCreate(settings.dataFolder / kCertificateFile);
    store_ = OpenAccountStore(settings.dataFolder / kAccountsFile);
    https_ = std::make_unique<HttpsServer>(settings.listenHost, settings.port, certificate);
    endpoint_ = ListenOrThrow(settings);

    const std::string& name = settings.publicHost.empty() ? settings.listenHost : settings.publicHost;
    // The port is asked of the server, because `settings.port` may be 0, which takes a free one.
    address_ = {name, https_->Port(), certificate.fingerprint};
    // This and the seed must be set before `settings.host` is moved into the host below.
    settings.host.accounts.publicUrl = fmt::format("https://{}:{}", address_.host, address_.port);
    settings.host.rooms.seed = Random::FreshSeed();
    host_ = std::make_unique<Host>(
        std::move(settings.host),
        HostSurroundings{*store_, *endpoint_, endpoint_->Port(), RealCalendar, SystemEntropy()});
    // Done before the worker starts, so that no request reaches the accounts meanwhile.
    bots_ = host_->Accounts().PrepareBots(settings.bots);

    https_->Start([this](const HttpRequest& request) {
        // Requests run on the worker, outside the constructor's scope, and so open their own.
        const LogScope workerScope(logger_);
        return host_->Answer(request);
    });
}

// Members go in reverse order: `thread_` is declared last, so it is stopped and joined while the
// host and the endpoint it uses still exist.
HostRunner::~HostRunner() = default;

void HostRunner::Start() {
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void HostRunner::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (!Step()) endpoint_->Wait(kLongestSleep);
    }
    SayGoodbye();
}

bool HostRunner::Step() {
    const LogScope scope(logger_);
    return host_->Step(stopwatch_());
}

void HostRunner::SayGoodbye() {
    const Time deadline = stopwatch_() + kGoodbyePatience;
    // At least one round runs even if the endpoint is idle at first, because the farewells have
    // yet to be sent. Hanging up again each round also covers connections added by the last step.
    // The deadline keeps a silent client from holding up the exit.
    do {
        host_->HangUp();
        if (!Step() && !endpoint_->Idle()) endpoint_->Wait(kLongestSleep);
    } while (!endpoint_->Idle() && stopwatch_() < deadline);
}

}  // namespace railhead::services
