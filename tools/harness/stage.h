#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/log.h"
#include "protocol/http/memory_http.h"
#include "protocol/transport/dialer.h"
#include "protocol/transport/line.h"
#include "services/host.h"

namespace railhead::harness {

enum class Transport {
    Memory,
    /// Real sockets and the real clock. A line's faults apply to its datagrams, not to HTTPS.
    Loopback,
};

using Tap = std::function<void(protocol::Bytes& datagram, bool toHost)>;

/// What lies between one client and the host.
struct ClientLine {
    std::string name;
    std::shared_ptr<protocol::LineFaults> faults = std::make_shared<protocol::LineFaults>();
    std::shared_ptr<protocol::HttpFaults> http = std::make_shared<protocol::HttpFaults>();
    std::shared_ptr<Tap> tap = std::make_shared<Tap>();
};

/// The part of a cluster that differs between the transports: the clock, the network and the host on it.
class Stage {
public:
    virtual ~Stage() = default;

    virtual protocol::Time Now() const = 0;
    virtual UtcTime Date() const = 0;
    virtual void SkipCalendar(std::chrono::seconds time) = 0;
    /// Lets a frame's time pass, while the network and the host work.
    virtual void Advance(protocol::Time frame) = 0;

    virtual std::unique_ptr<protocol::Dialer> MakeDialer(const ClientLine& line) = 0;

    virtual void StartHost() = 0;
    virtual void KillHost() = 0;
    virtual services::Host& GetHost() = 0;
    virtual services::AccountStore& Store() = 0;
    virtual std::uint64_t Digest() const = 0;
};

struct StageSettings {
    std::uint64_t seed = 1;
    services::HostSettings host;
    UtcTime epoch;
    Logger::Sink logSink;
};

std::unique_ptr<Stage> MakeMemoryStage(StageSettings settings);
std::unique_ptr<Stage> MakeLoopbackStage(StageSettings settings);

}  // namespace railhead::harness
