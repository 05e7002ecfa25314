#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "protocol/server_address.h"
#include "services/host.h"

namespace railhead::protocol {
class HttpsServer;
class UdpEndpoint;
}  // namespace railhead::protocol

namespace railhead::services {

/// The defaults are those of the game's own host: loopback only, on free ports.
struct RunnerSettings {
    HostSettings host;
    /// Holds the certificate and the accounts; made if it is missing.
    std::filesystem::path dataFolder;
    std::string listenHost = "127.0.0.1";
    /// For both TCP and UDP. 0 takes a free one of each.
    std::uint16_t port = 0;
    /// The name in the address and in mailed links. Left empty: `listenHost`.
    std::string publicHost;
    /// How many bot accounts to prepare.
    int bots = 0;
    Logger::Sink logSink;
};

/// A host on the real network. Accounts are served on a worker from the moment it is made, so that password
/// hashing and the disk never hold up the relay. The relay is driven by Start, by Run or by Step.
class HostRunner {
public:
    /// Throws std::runtime_error, with a line for the operator, when a port or the data folder can't be used.
    explicit HostRunner(RunnerSettings settings);
    /// Stops the thread, if there is one.
    ~HostRunner();

    const protocol::ServerAddress& Address() const { return address_; }
    const std::vector<BotLogin>& Bots() const { return bots_; }
    int ErrorCount() const { return logger_.ErrorCount(); }

    /// Does Run on a thread of its own.
    void Start();
    /// Relays until asked to stop, then tells the clients that the host is going.
    void Run(const std::stop_token& stop);
    /// Relays what has arrived, without waiting. True when there is more to do at once.
    bool Step();

    /// For the thread that drives the relay.
    Host& GetHost() { return *host_; }

private:
    void SayGoodbye();

    Logger logger_;
    protocol::Stopwatch stopwatch_ = protocol::RealStopwatch();
    std::unique_ptr<AccountStore> store_;
    std::unique_ptr<protocol::UdpEndpoint> endpoint_;
    std::unique_ptr<Host> host_;
    /// After the host, so that its worker ends first.
    std::unique_ptr<protocol::HttpsServer> https_;
    protocol::ServerAddress address_;
    std::vector<BotLogin> bots_;
    std::jthread thread_;
};

}  // namespace railhead::services
