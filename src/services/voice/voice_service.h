#pragma once

#include <string>
#include <vector>

#include "protocol/service.h"
#include "protocol/voice_messages.h"
#include "services/allowance.h"
#include "services/roster.h"

namespace railhead::services {

/// Passes a speaker's frames on, undecoded, to the others in the room who share a token with the speaker.
class VoiceService : public protocol::Service {
public:
    VoiceService(protocol::Outbox& outbox, const protocol::RoomDirectory& rooms);

    void OnConnected(protocol::ConnectionId connection, const protocol::Identity& identity,
                     protocol::Time now) override;
    void OnMessage(protocol::ConnectionId from, protocol::ByteView message, protocol::Delivery delivery,
                   protocol::Time now) override;
    void OnDisconnected(protocol::ConnectionId connection, protocol::DisconnectCause cause,
                        protocol::Time now) override;

private:
    struct State {
        std::vector<std::string> tokens;
        /// Speech is 50 frames a second; what goes beyond this is not passed on.
        Allowance frames{{.perSecond = 75, .burst = 100}};
    };
    using Client = Roster<State>::Client;

    void Handle(Client& client, protocol::voice::SetTokens request, protocol::Time now);
    void Handle(Client& speaker, protocol::voice::Speak request, protocol::Time now);

    protocol::Outbox& outbox_;
    const protocol::RoomDirectory& rooms_;
    Roster<State> clients_;
};

}  // namespace railhead::services
