/*
 * Gives tests a plain connection to one service, without the game's own clients on top. WireClient
 * collects events only when it is asked something, and Seated uses one to hold a place in a room.
 */
#pragma once

#include <gmock/gmock.h>

#include "harness/cluster.h"
#include "online/server_link.h"
#include "protocol/rooms/messages.h"
#include "support/logged_lines.h"

namespace railhead::test {

/// A bare connection that keeps everything it is told.
class WireClient {
public:
    WireClient(harness::Client& client, protocol::ServiceId service, protocol::Credentials credentials)
        : connection_(client.Use<ServerLink>().Connect(service, std::move(credentials))) {}

    protocol::Connection* operator->() { return connection_.get(); }

    bool HasOpened() { return Drain().opened_; }
    std::optional<protocol::DisconnectCause> Cause() { return Drain().cause_; }
    const std::vector<protocol::Bytes>& Messages() { return Drain().messages_; }

private:
    // Takes all waiting events and adds them to what is kept. Every question goes through here, so
    // the questions can come in any order without losing an event, and HasOpened stays true after
    // the end.
    WireClient& Drain() {
        using protocol::Connection;
        while (const auto event = connection_->Poll()) {
            if (std::holds_alternative<Connection::Opened>(*event)) opened_ = true;
            if (const auto* received = std::get_if<Connection::Received>(&*event))
                messages_.push_back(received->message);
            if (const auto* closed = std::get_if<Connection::Closed>(&*event)) cause_ = closed->cause;
        }
        return *this;
    }

    std::unique_ptr<protocol::Connection> connection_;
    bool opened_ = false;
    std::optional<protocol::DisconnectCause> cause_;
    std::vector<protocol::Bytes> messages_;
};

/// A logged-in client that sits in a room, for tests of what depends on nothing else about rooms.
struct Seated {
    Seated(harness::Cluster& cluster, const std::string& room)
        : client(cluster.AddClient()),
          credentials(cluster.LogIn(client)),
          rooms(client, protocol::ServiceId::Rooms, credentials) {
        namespace request = protocol::rooms::request;
        // One of the two is refused, depending on whether the room exists.
        rooms->Send(protocol::rooms::EncodeRequest(request::Hello{.version = "1"}));
        // The first to sit creates the room and has its join refused. For the next one the create
        // is refused and the join succeeds.
        rooms->Send(protocol::rooms::EncodeRequest(request::CreateRoom{.options = {.name = room}}));
        rooms->Send(protocol::rooms::EncodeRequest(request::JoinRoom{.name = room}));
        // The first one sits alone, so this relies on the host counting a player among its own
        // room mates.
        EXPECT_TRUE(cluster.RunUntil([&] { return !cluster.GetHost().Rooms().RoomMates(Id()).empty(); }));
    }

    const std::string& Id() const { return credentials.userId; }

    // Initialised in this order: the login needs the client, and the connection needs both.
    harness::Client& client;
    protocol::Credentials credentials;
    WireClient rooms;
};

}  // namespace railhead::test
