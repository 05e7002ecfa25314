#pragma once

#include <cstdint>
#include <memory>

#include "protocol/transport/endpoint.h"
#include "protocol/transport/line.h"

namespace railhead::protocol {

/// The realtime transport inside one process, under a virtual clock. Its datagrams are really lost, doubled
/// and reordered, and reliable packets get through by being sent again. The same seed and calls give the same
/// run. Endpoints may outlive the network.
class MemoryNetwork {
public:
    explicit MemoryNetwork(std::uint64_t seed);

    /// The host's side. Connections made from now on go to it.
    std::unique_ptr<Endpoint> Listen();
    std::unique_ptr<Endpoint> Dial(std::shared_ptr<const LineFaults> faults);

    /// Sets the clock. Endpoints see what has arrived when they are polled.
    void Advance(Time now);

    /// A hash of every packet delivered so far, and of when.
    std::uint64_t Digest() const;
    /// Adds traffic that went another way to the digest.
    void Witness(ByteView bytes);

private:
    struct World;
    class Side;
    class Node;

    std::shared_ptr<World> world_;
};

}  // namespace railhead::protocol
