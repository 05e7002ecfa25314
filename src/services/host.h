#pragma once

#include <cstdint>
#include <memory>

#include "services/accounts/accounts_service.h"
#include "services/rooms/rooms_service.h"
#include "services/switchboard.h"

namespace railhead::services {

class ChatService;
class VoiceService;

struct HostSettings {
    AccountsSettings accounts;
    RoomsSettings rooms;
    ConnectionLimits limits;
};

/// What a host is given from outside. The store and the endpoint must outlive it.
struct HostSurroundings {
    AccountStore& store;
    protocol::Endpoint& endpoint;
    /// Where clients are told to find the endpoint.
    std::uint16_t realtimePort = 0;
    AccountsService::Clock calendar;
    protocol::Entropy entropy;
};

/// All four services. It opens no socket and reads no clock. Answer may run on one thread while everything
/// else runs on another.
class Host {
public:
    Host(HostSettings settings, const HostSurroundings& surroundings);
    ~Host();

    protocol::HttpResponse Answer(const protocol::HttpRequest& request);
    /// Serves rooms, chat and voice. True when there is more to do at once.
    bool Step(protocol::Time now) { return switchboard_.Step(now); }
    /// Tells every client that the host is going.
    void HangUp() { switchboard_.CloseAll(); }

    AccountsService& Accounts() { return accounts_; }
    RoomsService& Rooms() { return rooms_; }
    std::size_t ConnectionCount() const { return switchboard_.ConnectionCount(); }

private:
    AccountsService accounts_;
    Switchboard switchboard_;
    RoomsService rooms_;
    std::unique_ptr<ChatService> chat_;
    std::unique_ptr<VoiceService> voice_;
    protocol::HttpResponse realtimeInfo_;
};

}  // namespace railhead::services
