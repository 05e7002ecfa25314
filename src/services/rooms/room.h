#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/rooms/messages.h"
#include "protocol/service.h"
#include "services/rooms/filter.h"

namespace railhead::services {

namespace rooms = protocol::rooms;

/// Only clients of equal realms meet.
struct Realm {
    std::string version;
    std::string region;

    auto operator<=>(const Realm&) const = default;
};

/// A player's place in a room.
struct Seat {
    int actor = rooms::kNobody;
    protocol::Identity user;
    rooms::Profile profile;
    std::optional<protocol::ConnectionId> connection;  ///< Empty while the player is inactive.
    protocol::Time since{};                            ///< When the player last became active or inactive.
    protocol::Time countsAsMasterUntil{};
    int lastSerial = 0;
    bool movedOn = false;  ///< Inactive, and has entered another room since.
};

/// One room: its seats, properties and objects, and the relay between its members.
class Room {
public:
    Room(Realm realm, rooms::RoomOptions options, protocol::Outbox& outbox);

    static bool AreValid(const rooms::RoomOptions& options);
    /// Whether a searcher may ask for places for these followers (`RoomSearch::expectedUsers`).
    static bool AreValidCompanions(const std::vector<std::string>& userIds);

    const Realm& InRealm() const { return realm_; }
    const rooms::RoomOptions& Options() const { return options_; }
    /// In actor order.
    const std::vector<Seat>& Seats() const { return seats_; }
    /// A room waits until its master loads a scene; from then on a match is running in it.
    bool IsRunning() const { return !scene_.empty(); }
    bool Passes(const FilterAlternative& conditions) const;

    /// Why this user may not join, with places left for the companions who follow it, if anything speaks
    /// against it.
    std::optional<rooms::Refusal> CheckJoin(const std::string& userId,
                                            const std::vector<std::string>& companions = {}) const;
    /// Keeps places for these users too, as expected users of the room.
    void Expect(const std::vector<std::string>& userIds);
    /// Gives the new actor number.
    int Admit(rooms::Entry entry, protocol::ConnectionId connection, const protocol::Identity& user,
              const rooms::Profile& profile, protocol::Time now);
    /// Gives the kept actor number, if there is one.
    std::optional<int> Readmit(protocol::ConnectionId connection, const std::string& userId,
                               protocol::Time now);
    void Depart(int actor, bool keepPlace, protocol::Time now);
    void NoteMovedOn(const std::string& userId);

    /// Frees the places that have been kept for long enough.
    void ExpirePlaces(protocol::Time now);
    bool HasEnded(protocol::Time now) const;
    /// Relays the state records that have waited this long for the other members'.
    void RelayStatesOlderThan(protocol::Time age, protocol::Time now);

    /// Whether the host has been told that only bots are left.
    bool reportedStranded = false;

    void Handle(int actor, const rooms::request::SetProperties& request);
    void Handle(int actor, const rooms::request::SetNickname& request);
    void Handle(int actor, const rooms::request::SetPlayerTtl& request);
    void Handle(int actor, const rooms::request::ClearExpectedUsers& request);
    void Handle(int actor, const rooms::request::Call& request);
    void Handle(int actor, const rooms::request::RaiseEvent& request);
    void Handle(int actor, const rooms::request::CreateObject& request);
    void Handle(int actor, const rooms::request::DestroyObject& request);
    void Handle(int actor, const rooms::request::TakeSceneObject& request);
    void AppointMaster(const rooms::request::SetMaster& request, protocol::Time now);
    void ChangeScene(int actor, const rooms::request::LoadScene& request, protocol::Time now);
    void Gather(int actor, const rooms::request::SendStates& request, protocol::Time now);

private:
    Seat* FindSeat(int actor);
    bool HasSeatOf(const std::string& userId) const;
    int ActiveCount() const;
    rooms::PlayerRecord RecordOf(const Seat& seat) const;
    void Introduce(const Seat& seat, rooms::Entry entry);
    void FreePlace(int actor);
    void AnnounceOptions();
    void RelayStates();
    void SendTo(int actor, const rooms::Notice& notice);
    void Broadcast(const rooms::Notice& notice, int except = rooms::kNobody);

    Realm realm_;
    rooms::RoomOptions options_;
    protocol::Outbox& outbox_;
    std::vector<Seat> seats_;
    int lastActor_ = rooms::kNobody;
    int master_ = rooms::kNobody;
    protocol::Time lastDeparture_{};

    std::string scene_;
    std::vector<rooms::CreatedObject> objects_;
    std::vector<rooms::SceneOwner> sceneOwners_;
    std::vector<rooms::SentStates> gathered_;
    protocol::Time gatheringSince_{};
};

}  // namespace railhead::services
