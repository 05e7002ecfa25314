#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/system.h"
#include "protocol/connection.h"
#include "protocol/http/http.h"
#include "protocol/server_address.h"

namespace railhead {

class Runtime;
namespace protocol {
class Dialer;
}

/// How this runtime reaches its server. A program installs it before anything else uses the network:
/// `runtime.Install<ServerLink>(address)`. The rooms, chat, voice and accounts clients all go through it.
class ServerLink : public System {
public:
    /// Over the real network.
    ServerLink(Runtime& runtime, const protocol::ServerAddress& server);
    /// Over any transports, under any clock.
    ServerLink(Runtime& runtime, std::unique_ptr<protocol::Dialer> dialer, protocol::Stopwatch stopwatch);
    ~ServerLink() override;

    std::unique_ptr<protocol::Connection> Connect(protocol::ServiceId service,
                                                  protocol::Credentials credentials);
    /// Its callbacks run in the network phase of a frame.
    protocol::HttpClient& Http();

    /// Those of the connection to the rooms service, while it is open.
    std::optional<protocol::Credentials> RoomsCredentials() const;

    /// A steady time. Unlike the runtime's clock it does not fall behind when a frame stalls.
    protocol::Time Now() const { return stopwatch_(); }
    /// Sealed bytes sent to and received from this service so far.
    std::uint64_t BytesMoved(protocol::ServiceId service) const;

    void Run(Phase phase) override;

private:
    std::unique_ptr<protocol::Dialer> dialer_;
    protocol::Stopwatch stopwatch_;
};

}  // namespace railhead
