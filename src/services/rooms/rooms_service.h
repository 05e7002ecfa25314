/*
 * Declares the service that owns all clients, rooms, pending searches and holds, and ties them
 * together with plain pointers. A client says Hello, may enter the lobby, and then creates, joins,
 * rejoins or searches for a room; once inside, its requests go to that room. Clients, searches and
 * holds refer to each other by address, which works because std::map never moves its elements and
 * Forget clears the references before a client is erased. Searches that cannot be answered at once
 * wait for a later request or Tick.
 */
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "protocol/service.h"
#include "services/rooms/room.h"
#include "services/rooms/rooms_settings.h"

namespace railhead::services {

/// Brings clients together in rooms, seats bots, and relays what the members of a room tell each other.
class RoomsService final : public protocol::Service, public protocol::RoomDirectory {
public:
    // The outbox is kept by reference and must outlive the service.
    RoomsService(protocol::Outbox& outbox, RoomsSettings settings);

    void OnConnected(protocol::ConnectionId connection, const protocol::Identity& identity,
                     protocol::Time now) override;
    void OnMessage(protocol::ConnectionId from, protocol::ByteView message, protocol::Delivery delivery,
                   protocol::Time now) override;
    void OnDisconnected(protocol::ConnectionId connection, protocol::DisconnectCause cause,
                        protocol::Time now) override;
    // Has to be called regularly: kept places, holds, bot delays and head counts run out only
    // here.
    void Tick(protocol::Time now) override;

    std::vector<std::string> RoomMates(const std::string& userId) const override;

    // Counts ended rooms too until a tick or a lookup by name removes them.
    std::size_t RoomCount() const { return rooms_.size(); }

private:
    // room and actor are set together by NoteEntered and cleared together by Depart.
    struct Client {
        protocol::ConnectionId connection = 0;
        protocol::Identity user;
        std::optional<Realm> realm;  ///< Empty until Hello.
        // Cleared on entering a room and not restored on leaving, so the client must join the
        // lobby again to get head counts.
        bool inLobby = false;
        Room* room = nullptr;
        int actor = rooms::kNobody;
    };

    /// A random join that has not been answered yet.
    struct Search {
        // A client has at most one search, because BeginEntry ends the earlier one.
        Client* client = nullptr;
        rooms::request::JoinRandomRoom request;
        Filter filter;
    };

    /// A client has been told that nothing fits and is about to create a room; like searches wait for it.
    struct Hold {
        const Client* holder = nullptr;
        std::string lobby;
        // Compared exactly, so a hold for 0 (any size) does not stop a search for 4.
        int maxPlayers = 0;
        protocol::Time until{};
    };

    // Overload resolution prefers these to the template below. A request that needs the client or
    // the current time must be declared here, or it would go to Room::Handle.
    void Handle(Client& client, const rooms::request::Hello& request);
    void Handle(Client& client, const rooms::request::Ping& request);
    void Handle(Client& client, const rooms::request::JoinLobby& request);
    void Handle(Client& client, const rooms::request::FindFriends& request);
    void Handle(Client& client, const rooms::request::CreateRoom& request);
    void Handle(Client& client, const rooms::request::JoinRoom& request);
    void Handle(Client& client, const rooms::request::RejoinRoom& request);
    void Handle(Client& client, const rooms::request::JoinRandomRoom& request);
    void Handle(Client& client, const rooms::request::Leave& request);
    void Handle(Client& client, const rooms::request::SetMaster& request);
    void Handle(Client& client, const rooms::request::LoadScene& request);
    void Handle(Client& client, const rooms::request::SendStates& request);
    template <class RoomRequest>
    void Handle(Client& client, const RoomRequest& request);

    void Send(const Client& client, const rooms::Notice& notice);
    void Dismiss(Client& client, protocol::DisconnectCause cause);
    void Forget(Client& client);
    void AnnouncePlayersOnline();
    const Client* FindUser(const std::string& userId) const;

    // Null if there is none. Erases a room found to have ended, so it must not be called while
    // iterating over rooms_.
    Room* FindRoom(const Client& client, const std::string& name);
    std::string NewRoomName(const Client& client);
    /// Ends the client's earlier search. Answers with the refusal if the client can enter no room at all.
    bool BeginEntry(Client& client, rooms::Entry entry, const rooms::Profile& profile);
    void Enter(Client& client, Room& room, rooms::Entry entry, const rooms::Profile& profile);
    void NoteEntered(Client& client, Room& room, int actor);
    void Depart(Client& client, bool keepPlace);
    void EndSearch(const Client& client);
    void ServeSearches();
    /// Whether the search got its answer.
    bool Serve(const Search& search);
    bool IsHeld(const Search& search) const;
    Room* PickRoom(const Search& search);
    bool Fits(const Room& room, const Search& search) const;

    // With botsPlayAlone nobody counts as a bot, which switches off all special treatment at once.
    bool IsBot(const protocol::Identity& user) const { return user.bot && !settings_.botsPlayAlone; }
    bool WantsBot(const Room& room) const;
    void LookAfterBots(Room& room);

    protocol::Outbox& outbox_;
    // Must stay declared before random_, whose initializer reads the seed from it.
    RoomsSettings settings_;
    std::mt19937_64 random_;
    protocol::Time now_{};

    std::map<protocol::ConnectionId, Client> clients_;
    std::map<std::string, Client*> users_;
    // The realm is part of the key, so two realms can each have a room of the same name.
    std::map<std::pair<Realm, std::string>, Room> rooms_;
    // In order of arrival, which is also the order of serving.
    std::vector<Search> searches_;
    std::vector<Hold> holds_;
    protocol::Time nextHeadCount_{};
    std::size_t announcedUsers_ = 0;
};

}  // namespace railhead::services
