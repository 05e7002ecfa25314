#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "online/rooms/role.h"
#include "online/rooms/team.h"
#include "online/rooms/values.h"
#include "protocol/rooms/room_types.h"

namespace railhead {

class RoomsClient;

using protocol::rooms::FriendPresence;
using protocol::rooms::kNobody;
using protocol::rooms::RoomOptions;
using protocol::rooms::RoomSearch;

/// The room or a player: something with properties that every member can read and write.
class PropertyHolder {
public:
    /// Includes this client's own writes, also those the service has yet to confirm.
    const PropertyMap& Properties() const { return visible_; }
    bool HasProperty(std::string_view key) const { return visible_.Contains(key); }

    /// Nothing when the key is absent or holds another type: a byte is not an int, a float not a double.
    template <class T>
    std::optional<T> Property(std::string_view key) const {
        const Value* value = visible_.Find(key);
        return value ? FromValue<T>(*value) : std::nullopt;
    }

    /// Null deletes. Outside a room only the local player can be written to; otherwise these give false.
    bool SetProperty(std::string_view key, Value value);
    /// A write with `expected` old values shows only once the service has accepted it; a mismatch changes
    /// nothing and ends in `OnPropertiesRefused`.
    bool SetProperties(const PropertyMap& changes, const PropertyMap& expected = {});

protected:
    explicit PropertyHolder(RoomsClient& client) : client_(client) {}

    RoomsClient& client_;
    int actor_ = kNobody;

private:
    friend class Room;
    friend class RoomsClient;

    PropertyMap confirmed_;
    PropertyMap visible_;
};

/// A member of the room, or the local player anywhere. Handles to another player empty in the frame after
/// that player's final leave.
class RoomPlayer final : public Referable, public PropertyHolder {
public:
    explicit RoomPlayer(RoomsClient& client) : PropertyHolder(client) {}

    /// kNobody for the local player outside a room.
    int Actor() const { return actor_; }
    /// Empty for others in a room that does not publish user ids.
    const std::string& UserId() const;
    const std::string& Nickname() const { return nickname_; }
    bool IsLocal() const;
    bool IsMaster() const;
    /// Has dropped or left, and the room still keeps the place.
    bool IsInactive() const { return inactive_; }

    Team GetTeam() const;
    /// Joins, switches or (with Team::None) leaves. Any member may do it for any player.
    bool SetTeam(Team team);

private:
    friend class RoomsClient;

    std::string userId_;
    std::string nickname_;
    bool inactive_ = false;
};

/// The room as this client knows it. Outside a room it has no name, no players and no properties.
class Room final : public PropertyHolder {
public:
    explicit Room(RoomsClient& client) : PropertyHolder(client) {}

    const std::string& Name() const { return options_.name; }
    int MaxPlayers() const { return options_.maxPlayers; }

    /// In actor order, inactive players included.
    std::vector<Ref<RoomPlayer>> Players() const;
    std::vector<Ref<RoomPlayer>> OtherPlayers() const;
    int PlayerCount() const { return static_cast<int>(players_.size()); }
    Ref<RoomPlayer> FindPlayer(int actor) const;
    Ref<RoomPlayer> FindUser(std::string_view userId) const;
    /// The next active player in actor order, wrapping round; empty when there is no other.
    Ref<RoomPlayer> NextPlayer(const RoomPlayer& after) const;
    /// Counts only what the service has confirmed, so in a team callback it is the size after that very
    /// change.
    int TeamSize(Team team) const;

    Ref<RoomPlayer> Master() const { return FindPlayer(master_.Holder()); }
    const Role& MasterRole() const { return master_; }

    // These take effect with the service's echo.
    void SetMaster(const RoomPlayer& player);
    void SetPlayerTtl(int milliseconds);
    void ClearExpectedUsers();

    int PlayerTtl() const { return options_.playerTtlMs; }
    /// Those who have not arrived yet.
    const std::vector<std::string>& ExpectedUsers() const { return options_.expectedUsers; }

private:
    friend class RoomsClient;

    RoomOptions options_;
    std::vector<std::shared_ptr<RoomPlayer>> players_;
    Role master_;
};

/// The team that these player properties name.
Team TeamIn(const PropertyMap& properties);

}  // namespace railhead
