#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/transport/endpoint.h"

namespace railhead::protocol {

/// The real transport: ENet over UDP.
class UdpEndpoint : public Endpoint {
public:
    struct Capacity {
        std::size_t peers = 64;
        std::size_t peersPerAddress = 64;
    };

    /// Port 0 takes a free one. Null when the address cannot be bound; errno says why.
    static std::unique_ptr<UdpEndpoint> Listen(const std::string& host, std::uint16_t port,
                                               Capacity capacity);
    /// Returns at once, even while a name is looked up; a failure comes as Disconnected with Unreachable.
    static std::unique_ptr<UdpEndpoint> Dial(const std::string& host, std::uint16_t port);

    virtual std::uint16_t Port() const = 0;
    /// Sleeps until a datagram arrives or the time is up.
    virtual void Wait(Time limit) = 0;
};

}  // namespace railhead::protocol
