#pragma once

#include <map>
#include <string>

#include "protocol/service.h"

namespace railhead::services {

/// The clients of a service that gives each user one connection, with what the service keeps about each.
template <class State>
class Roster {
public:
    struct Client : State {
        protocol::ConnectionId connection = 0;
        std::string userId;
    };

    /// The user must not be on the roster.
    void Add(protocol::ConnectionId connection, const std::string& userId) {
        Client& client = clients_[connection];
        client.connection = connection;
        client.userId = userId;
        connections_[userId] = connection;
    }

    void Remove(const Client& client) {
        const protocol::ConnectionId connection = client.connection;
        connections_.erase(client.userId);
        clients_.erase(connection);
    }

    Client* Find(protocol::ConnectionId connection) {
        const auto found = clients_.find(connection);
        return found == clients_.end() ? nullptr : &found->second;
    }

    Client* Find(const std::string& userId) {
        const auto found = connections_.find(userId);
        return found == connections_.end() ? nullptr : Find(found->second);
    }

private:
    std::map<protocol::ConnectionId, Client> clients_;
    std::map<std::string, protocol::ConnectionId> connections_;
};

}  // namespace railhead::services
