#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "online/objects/call_table.h"
#include "online/objects/network_object.h"
#include "online/rooms/role.h"
#include "protocol/rooms/messages.h"

namespace railhead {

class RoomsClient;

/// A client's networked objects by id, with their owners; their creations, calls and states all pass through
/// it.
class ObjectDirectory {
public:
    struct Receivers {
        bool local = false;
        std::optional<int> remote;  ///< An actor, or kNobody for all the others.
    };

    ObjectDirectory(Runtime& runtime, RoomsClient& client) : runtime_(runtime), client_(client) {}

    Ref<Object> Create(std::string_view resource, const Pose& pose);
    void AddSceneObject(NetworkObject& object);
    /// Tells the room if this client created the object.
    void Remove(NetworkObject& object);
    void Take(const NetworkObject& object);
    int SceneOwner(int sceneId) const;

    void Call(NetworkBehaviour& behaviour, const void* method, const Receivers& receivers,
              const protocol::List& arguments);
    void StreamIfDue();

    void Enter(const protocol::rooms::notice::Entered& entered);
    void ReturnSceneObjectsOf(int actor);
    /// Drops what other members did before the room changed its scene.
    void ForgetScene();
    /// Destroys every created object, locally.
    void Clear();

    void Apply(const protocol::rooms::notice::ObjectCreated& notice);
    void Apply(const protocol::rooms::notice::ObjectDestroyed& notice);
    void Apply(const protocol::rooms::notice::SceneObjectTaken& notice);
    void Apply(const protocol::rooms::notice::Called& notice);
    void Apply(const protocol::rooms::notice::States& notice);

private:
    using ObjectId = protocol::rooms::ObjectId;

    Ref<NetworkObject> Find(ObjectId id) const;
    /// `announce` tells the room before the object's first callback can send anything.
    Ref<Object> Instantiate(const protocol::rooms::CreatedObject& created, bool announce);
    void DestroyCreatedExceptBy(int actor);

    bool MaySend(int actor, From from, const NetworkObject& object) const;
    bool CountsAsOwner(int actor, const NetworkObject& object) const;
    static std::vector<NetworkBehaviour*> MembersDeclaring(const NetworkObject& object,
                                                           std::string_view name);

    static protocol::Bytes WriteRecord(const NetworkObject& object);
    static void ReadRecord(const NetworkObject& object, protocol::ByteView record, double sentAt);

    Runtime& runtime_;
    RoomsClient& client_;
    std::map<ObjectId, Ref<NetworkObject>> objects_;
    /// By scene id. The holder kNobody stands for the master.
    std::map<int, Role> sceneOwners_;
    int lastSerial_ = 0;
    double lastStreamTurn_ = 0;
};

}  // namespace railhead
