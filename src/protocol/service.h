#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "protocol/bytes.h"
#include "protocol/realtime.h"

namespace railhead::protocol {

/// Names one connection of a host. Ids rise from 1 and are never reused.
using ConnectionId = std::uint64_t;

/// Who is at the other end of a connection, as vouched for by the accounts service.
struct Identity {
    std::string userId;
    bool bot = false;
};

/// Decides who may connect. It is called on the relay's thread while accounts work on another, so it must be
/// safe for that and must not wait for the disk.
class TokenCheck {
public:
    /// The identity, or else AuthenticationRefused or TicketExpired.
    using Verdict = std::variant<Identity, DisconnectCause>;

    virtual ~TokenCheck() = default;
    virtual Verdict Check(const Credentials& credentials) = 0;
};

/// Where a service's messages go. Neither call comes back into the service, and both ignore ended
/// connections.
class Outbox {
public:
    virtual ~Outbox() = default;
    virtual void Send(ConnectionId to, ByteView message, Delivery delivery = Delivery::Reliable) = 0;
    /// Delivers what was sent reliably, then hangs up. No more messages come from the connection, and
    /// OnDisconnected follows once the service's current call has returned.
    virtual void Close(ConnectionId connection, DisconnectCause cause) = 0;
};

/// A realtime service is a state machine: messages and the time go in, messages come out of its Outbox.
class Service {
public:
    virtual ~Service() = default;
    /// The client's token has already been checked.
    virtual void OnConnected(ConnectionId connection, const Identity& identity, Time now) = 0;
    virtual void OnMessage(ConnectionId from, ByteView message, Delivery delivery, Time now) = 0;
    /// Exactly once for each OnConnected, whoever hung up.
    virtual void OnDisconnected(ConnectionId connection, DisconnectCause cause, Time now) = 0;
    /// Called every 10 ms or so, for whatever expires.
    virtual void Tick(Time /*now*/) {}
};

/// What chat and voice need to know from the rooms service.
class RoomDirectory {
public:
    virtual ~RoomDirectory() = default;
    /// The user ids of the active players in the room where this user is active, in actor order and the user
    /// included. Empty when there is no such room.
    virtual std::vector<std::string> RoomMates(const std::string& userId) const = 0;
};

}  // namespace railhead::protocol
