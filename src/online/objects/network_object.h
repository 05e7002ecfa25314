#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "online/rooms/room.h"

namespace railhead {

class NetworkBehaviour;

/// Gives an object one identity on every client. It goes on the root of a template made by
/// `NetworkInstantiate`, or on an object of a scene with a `sceneId`.
class NetworkObject final : public Behaviour {
public:
    /// For an object that comes with the scene: above 0, and different from the scene's other ids.
    int sceneId = 0;

    /// Stays true for the creator's copy while it is destroyed after leaving the room.
    bool IsMine() const;
    /// The creator; for a scene object the member who took it, else the master.
    Ref<RoomPlayer> Owner() const;
    int OwnerActor() const;

    /// Makes the local player the owner of a scene object, with the service's echo.
    void TakeOwnership();

private:
    friend class ObjectDirectory;

    void OnCreate() override;
    void OnDestroy() override;

    /// Those on this object and below it, down to but not including other networked objects.
    std::vector<NetworkBehaviour*> Members() const;
    bool IsSceneObject() const { return id_.creator == kNobody; }

    protocol::rooms::ObjectId id_;
    Ref<RoomPlayer> creator_;
};

/// Creates a registered template on every client, later joiners included, and gives the local copy. Its owner
/// is known from the first callback on. Outside a room it gives nothing.
Ref<Object> NetworkInstantiate(std::string_view resource, Vec3 position, Quat rotation = kNoRotation);

/// Removes an object that this client created, everywhere. Destroying the owner's copy in any other way does
/// the same at the end of the frame.
void NetworkDestroy(Object& object);

}  // namespace railhead
