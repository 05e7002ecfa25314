#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "protocol/connection.h"
#include "protocol/entropy.h"
#include "protocol/http/http.h"
#include "protocol/server_address.h"
#include "protocol/transport/endpoint.h"

namespace railhead::protocol {

/// A client's way to one host, over whichever transports it is given.
class Dialer {
public:
    /// Starts a connection to the host's realtime port.
    using Dial = std::function<std::unique_ptr<Endpoint>(std::uint16_t port)>;

    Dialer(std::unique_ptr<HttpClient> http, Dial dial, Entropy entropy);
    ~Dialer();

    /// Over the real network.
    static std::unique_ptr<Dialer> To(const ServerAddress& server);

    /// The connection may outlive the dialer, but opens only while the dialer is polled.
    std::unique_ptr<Connection> Connect(ServiceId service, Credentials credentials);
    HttpClient& Http() { return *http_; }

    /// Once a frame. Runs the HTTP callbacks, keeps the connections alive and lets closed ones finish.
    void Poll();
    /// Sends what every connection has waiting.
    void Flush();

    /// What an open connection to this service was let in with, if there is one.
    std::optional<Credentials> CredentialsInUse(ServiceId service) const;
    /// Sealed bytes sent to and received from this service so far.
    std::uint64_t BytesMoved(ServiceId service) const;

private:
    class Session;
    class Handle;

    std::unique_ptr<HttpClient> http_;
    Dial dial_;
    Entropy entropy_;
    std::vector<std::shared_ptr<Session>> sessions_;
    std::array<std::uint64_t, kServiceCount> bytesOfEnded_{};
};

}  // namespace railhead::protocol
