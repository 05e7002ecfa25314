#pragma once

#include <map>
#include <set>
#include <string>

#include "protocol/chat_messages.h"
#include "protocol/service.h"
#include "services/allowance.h"
#include "services/roster.h"

namespace railhead::services {

/// Who is online, private messages, and channels that reach no further than the publisher's room.
/// It stores no text.
class ChatService : public protocol::Service {
public:
    ChatService(protocol::Outbox& outbox, const protocol::RoomDirectory& rooms);

    void OnConnected(protocol::ConnectionId connection, const protocol::Identity& identity,
                     protocol::Time now) override;
    void OnMessage(protocol::ConnectionId from, protocol::ByteView message, protocol::Delivery delivery,
                   protocol::Time now) override;
    void OnDisconnected(protocol::ConnectionId connection, protocol::DisconnectCause cause,
                        protocol::Time now) override;

private:
    struct State {
        int status = protocol::chat::kOffline;
        std::set<std::string> watched;
        std::set<std::string> channels;
        /// Of what lands on other clients, so that nobody can be flooded off the service.
        Allowance utterances{{.perSecond = 20, .burst = 200}};
    };
    using Client = Roster<State>::Client;

    void Handle(Client& client, const protocol::chat::SetStatus& request);
    void Handle(Client& client, const protocol::chat::Watch& request);
    void Handle(Client& client, const protocol::chat::Unwatch& request);
    void Handle(Client& client, const protocol::chat::SendPrivate& request);
    void Handle(Client& client, const protocol::chat::Subscribe& request);
    void Handle(Client& client, const protocol::chat::Unsubscribe& request);
    void Handle(Client& client, const protocol::chat::Publish& request);

    /// Hangs up on a client that breaks a limit which no honest client comes near.
    bool Require(const Client& client, bool withinLimits);
    bool MayUtter(Client& client, const std::string& text);
    void ChangeStatus(Client& client, int status);
    void StopWatching(const Client& client, const std::string& userId);
    void Drop(Client& client);
    void Tell(protocol::ConnectionId to, const protocol::chat::Notice& notice);

    protocol::Outbox& outbox_;
    const protocol::RoomDirectory& rooms_;
    Roster<State> clients_;
    /// By the id of the user they watch.
    std::map<std::string, std::set<protocol::ConnectionId>> watchers_;
    protocol::Time now_{};
};

}  // namespace railhead::services
