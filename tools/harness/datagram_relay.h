#pragma once

#include <cstdint>
#include <map>

#include "harness/stage.h"

namespace railhead::harness {

/// A loopback UDP port that stands between one client socket and the host, and gives real datagrams the
/// faults of a simulated line.
class DatagramRelay {
public:
    DatagramRelay(std::uint16_t hostPort, ClientLine line, protocol::LineDice& dice);
    ~DatagramRelay();
    DatagramRelay(const DatagramRelay&) = delete;
    DatagramRelay& operator=(const DatagramRelay&) = delete;

    std::uint16_t Port() const { return port_; }
    /// Takes in what has arrived and passes on what is due.
    void Pump(protocol::Time now);

private:
    struct Delayed {
        protocol::Bytes datagram;
        std::uint16_t to = 0;
    };

    bool ReceiveOne(protocol::Time now);

    int socket_;
    std::uint16_t port_ = 0;
    std::uint16_t hostPort_;
    std::uint16_t clientPort_ = 0;
    ClientLine line_;
    protocol::LineDice& dice_;
    std::multimap<protocol::Time, Delayed> delayed_;
};

}  // namespace railhead::harness
