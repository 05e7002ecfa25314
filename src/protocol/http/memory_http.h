#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/http/http.h"
#include "protocol/realtime.h"

namespace railhead::protocol {

/// The state of one client's line. It may be changed at any time.
struct HttpFaults {
    /// Each way takes `delay` and up to `jitter` more.
    Time delay{};
    Time jitter{};
    /// The share of requests that never reach the server.
    double failure = 0;
    /// The share of requests that the server acts on, but whose answer is lost.
    double lostAnswer = 0;
    /// Nothing passes. What is under way waits, as on a real connection, until its request times out.
    bool cut = false;
};

/// HTTP inside one process, under a virtual clock. The same seed and calls give the same run.
class MemoryHttp {
public:
    explicit MemoryHttp(std::uint64_t seed);
    ~MemoryHttp();

    /// Who answers from now on. Without a handler the server is down and requests fail as unreachable.
    void Serve(HttpHandler handler);
    /// `peer` is the address the server sees. The client may outlive this network.
    std::unique_ptr<HttpClient> Connect(std::string peer, std::shared_ptr<const HttpFaults> faults = nullptr);
    /// Moves the clock on and hands the server what has arrived. Clients get their answers by polling.
    void Advance(Time now);

private:
    class Client;
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace railhead::protocol
