/*
 * Runs a real host on loopback sockets in real time. StartHost opens it and keeps its address; a
 * dialer from MakeDialer sends HTTP straight there, but puts a DatagramRelay in front of every UDP
 * connection that it dials. Advance spends the frame moving datagrams through the relays and
 * stepping the host. The host must be started before a dialer is made, and the dialers must not
 * outlive the stage.
 */
#include <list>
#include <stdexcept>
#include <thread>

#include "base/temporary_folder.h"
#include "harness/datagram_relay.h"
#include "harness/stage.h"
#include "protocol/http/https_client.h"
#include "protocol/transport/udp_endpoint.h"
#include "services/host_runner.h"

namespace railhead::harness {
namespace {

using namespace protocol;

constexpr Time kPumpInterval = std::chrono::milliseconds(1);

class LoopbackStage final : public Stage {
public:
    explicit LoopbackStage(StageSettings settings) : settings_(std::move(settings)), dice_(settings_.seed) {}

    Time Now() const override { return stopwatch_(); }
    UtcTime Date() const override { return SystemTime(); }
    void SkipCalendar(std::chrono::seconds) override {
        throw std::logic_error("The real calendar cannot skip");
    }

    // The relays are pumped on both sides of the host's work: first to bring it the clients'
    // datagrams, then to pick up its replies. They go on while the host is down.
    void Advance(Time frame) override {
        const Time end = Now() + frame;
        while (Now() < end) {
            PumpRelays();
            while (runner_ && runner_->Step()) continue;
            PumpRelays();
            std::this_thread::sleep_for(kPumpInterval);
        }
    }

    std::unique_ptr<Dialer> MakeDialer(const ClientLine& line) override {
        const auto dial = [this, line](std::uint16_t port) {
            return UdpEndpoint::Dial(address_.host, relays_.emplace_back(port, line, dice_).Port());
        };
        return std::make_unique<Dialer>(MakeHttpsClient(address_), dial, SystemEntropy());
    }

    void StartHost() override {
        // Asks for the port of the latest start again, so that clients find a restarted host. The
        // new runner is built before the old one is let go, so KillHost must come first.
        runner_ =
            std::make_unique<services::HostRunner>(services::RunnerSettings{.host = settings_.host,
                                                                            .dataFolder = folder_.Path(),
                                                                            .port = address_.port,
                                                                            .logSink = settings_.logSink});
        address_ = runner_->Address();
    }

    void KillHost() override { runner_.reset(); }

    services::Host& GetHost() override {
        if (!runner_) throw std::logic_error("The host is down");
        return runner_->GetHost();
    }

    /// Opened a second time, because the host's own belongs to its worker.
    services::AccountStore& Store() override {
        if (!store_) store_ = services::OpenAccountStore(folder_.Path() / services::kAccountsFile);
        return *store_;
    }

    std::uint64_t Digest() const override { throw std::logic_error("A run on real sockets has no digest"); }

private:
    void PumpRelays() {
        for (DatagramRelay& relay : relays_) relay.Pump(Now());
    }

    StageSettings settings_;
    Stopwatch stopwatch_ = RealStopwatch();
    LineDice dice_;
    // Declared before the runner and the store, which keep files in it, so that it goes after
    // them.
    TemporaryFolder folder_;
    ServerAddress address_;
    // A list, because a relay cannot be moved and has to stay in place as others are added.
    std::list<DatagramRelay> relays_;
    std::unique_ptr<services::HostRunner> runner_;
    std::unique_ptr<services::AccountStore> store_;
};

}  // namespace

std::unique_ptr<Stage> MakeLoopbackStage(StageSettings settings) {
    return std::make_unique<LoopbackStage>(std::move(settings));
}

}  // namespace railhead::harness
