/*
 * Answers who owns a networked object and ties its lifetime to the ObjectDirectory. The creator
 * part of the id decides the path: with kNobody the directory and the room are asked each time,
 * otherwise the id and the stored creator answer. Creation and destruction callbacks keep the
 * directory's entries in step.
 */
#include "online/objects/network_object.h"

#include "engine/core/runtime.h"
#include "online/objects/network_behaviour.h"
#include "online/objects/object_directory.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

RoomsClient& ClientOf(const Behaviour& behaviour) {
    return behaviour.GetRuntime().Use<RoomsClient>();
}

void CollectMembers(const Object& object, std::vector<NetworkBehaviour*>& members) {
    for (const auto& behaviour : object.Behaviours()) {
        if (auto* member = dynamic_cast<NetworkBehaviour*>(behaviour.get())) members.push_back(member);
    }
    for (const Object* child : object.Children()) {
        // A child with its own NetworkObject is skipped with all that is below it, so a behaviour
        // belongs to its nearest one.
        if (!child->Get<NetworkObject>()) CollectMembers(*child, members);
    }
}

}  // namespace

bool NetworkObject::IsMine() const {
    const Ref<RoomPlayer> owner = Owner();
    return owner && owner->IsLocal();
}

Ref<RoomPlayer> NetworkObject::Owner() const {
    return IsSceneObject() ? ClientOf(*this).CurrentRoom().FindPlayer(OwnerActor()) : creator_;
}

int NetworkObject::OwnerActor() const {
    return IsSceneObject() ? ClientOf(*this).Objects().SceneOwner(sceneId) : id_.creator;
}

void NetworkObject::TakeOwnership() {
    ClientOf(*this).Objects().Take(*this);
}

void NetworkObject::OnCreate() {
    // A created object has no scene id and was already registered by the directory's Instantiate.
    if (sceneId != 0) ClientOf(*this).Objects().AddSceneObject(*this);
}

void NetworkObject::OnDestroy() {
    ClientOf(*this).Objects().Remove(*this);
}

std::vector<NetworkBehaviour*> NetworkObject::Members() const {
    std::vector<NetworkBehaviour*> members;
    CollectMembers(GetObject(), members);
    return members;
}

Ref<Object> NetworkInstantiate(std::string_view resource, Vec3 position, Quat rotation) {
    return Rooms().Objects().Create(resource, {position, rotation});
}

void NetworkDestroy(Object& object) {
    NetworkObject& network = *object.Get<NetworkObject>();
    if (!network.IsMine() || network.sceneId != 0) {
        return log::Error("{} can be destroyed over the network only by its creator", object.Path());
    }
    // This goes first, so that the request is sent now. The Remove from OnDestroy then finds no
    // entry and sends nothing more.
    ClientOf(network).Objects().Remove(network);
    object.Destroy();
}

}  // namespace railhead
