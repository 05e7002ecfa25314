/*
 * Keeps the map from ids to networked objects in step with the room. Local creations are given an
 * id, registered and announced, while notices from the room are applied without an announcement.
 * Scene objects register themselves under kNobody and their scene id, and their owners are kept
 * apart in sceneOwners_. An entry that is gone marks an object as already dealt with, so its later
 * OnDestroy sends nothing.
 */
#include "online/objects/object_directory.h"

#include <limits>

#include "engine/core/runtime.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

using namespace protocol::rooms;

Ref<NetworkObject> ObjectDirectory::Find(ObjectId id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second;
}

Ref<Object> ObjectDirectory::Create(std::string_view resource, const Pose& pose) {
    if (!client_.InRoom()) {
        log::Warning("{} cannot be created outside a room", resource);
        return {};
    }
    // Runs from 1 to the largest int and then starts at 1 again, without overflowing or giving 0:
    // 41 becomes 42, and 2147483647 leaves the remainder 0 and becomes 1.
    lastSerial_ = lastSerial_ % std::numeric_limits<int>::max() + 1;
    const ObjectId id{client_.LocalPlayer().Actor(), lastSerial_};
    Ref<Object> object =
        Instantiate({id, std::string(resource), ToWire(pose.position), ToWire(pose.rotation)}, true);
    if (!object) log::Error("{} is not a template with a NetworkObject on its root", resource);
    return object;
}

void ObjectDirectory::Apply(const notice::ObjectCreated& notice) {
    const ObjectId id = notice.object.id;
    // The checks run from left to right, so a duplicate id is refused before anything is
    // instantiated. An id with the creator kNobody would pass for a scene object.
    if (id.creator == kNobody || Find(id) || !Instantiate(notice.object, false)) {
        log::Warning("Dropped an object of player {} that cannot be created", id.creator);
    }
}

Ref<Object> ObjectDirectory::Instantiate(const CreatedObject& created, bool announce) {
    bool networked = false;
    const auto prepare = [&](Object& root) {
        const Ref<NetworkObject> network = root.Get<NetworkObject>();
        networked = network && network->sceneId == 0;
        if (!networked) {
            // Destruction waits for the end of the frame, so the refused object is switched off
            // until then.
            root.SetActive(false);
            root.Destroy();
            return;
        }
        network->id_ = created.id;
        network->creator_ = client_.CurrentRoom().FindPlayer(created.id.creator);
        // The entry is in place before the announcement, so a call made from the object's first
        // callbacks finds it registered and follows the creation to the room.
        objects_[created.id] = network;
        if (announce) client_.SendToRoom(request::CreateObject{created});
    };
    const Placement placement{FromWire(created.position), FromWire(created.rotation)};
    const Ref<Object> object = runtime_.Instantiate(created.resource, placement, prepare);
    // `networked` becomes true only in `prepare`, so a root that was refused there gives null
    // although an object was made.
    return networked ? object : nullptr;
}

void ObjectDirectory::AddSceneObject(NetworkObject& object) {
    const ObjectId id{kNobody, object.sceneId};
    if (const Ref<NetworkObject> other = Find(id)) {
        return log::Error("{} and {} have the same scene id", object.GetObject().Path(),
                          other->GetObject().Path());
    }
    object.id_ = id;
    objects_[id] = object;
}

void ObjectDirectory::Remove(NetworkObject& object) {
    // Ends here when the entry has already been taken out, or when it belongs to another object,
    // as with a scene id used twice.
    if (Find(object.id_) != &object) return;
    objects_.erase(object.id_);
    if (!object.IsSceneObject() && object.IsMine()) client_.SendToRoom(request::DestroyObject{object.id_});
}

void ObjectDirectory::Apply(const notice::ObjectDestroyed& notice) {
    if (const Ref<NetworkObject> object = Find(notice.object)) object->GetObject().Destroy();
    // Erased at once, so calls and states that arrive before the end of the frame no longer reach
    // the object.
    objects_.erase(notice.object);
}

void ObjectDirectory::Take(const NetworkObject& object) {
    if (object.sceneId == 0) return log::Error("{} is no scene object", object.GetObject().Path());
    client_.SendToRoom(request::TakeSceneObject{object.sceneId});
}

void ObjectDirectory::Apply(const notice::SceneObjectTaken& notice) {
    // The serial is the scene id here. The first take of an object adds its role.
    sceneOwners_[notice.taken.serial].HandTo(notice.taken.actor, client_.ServerTime());
}

int ObjectDirectory::SceneOwner(int sceneId) const {
    const auto taken = sceneOwners_.find(sceneId);
    // If player 3 took the object and has left, the holder is kNobody and the master owns it
    // again.
    if (taken != sceneOwners_.end() && taken->second.Holder() != kNobody) return taken->second.Holder();
    return client_.CurrentRoom().MasterRole().Holder();
}

void ObjectDirectory::ReturnSceneObjectsOf(int actor) {
    for (auto& [sceneId, role] : sceneOwners_) {
        // The role is handed on rather than erased, so that calls the former holder sent just
        // before still count.
        if (role.Holder() == actor) role.HandTo(kNobody, client_.ServerTime());
    }
}

void ObjectDirectory::Enter(const notice::Entered& entered) {
    lastSerial_ = entered.lastSerial;
    for (const auto& taken : entered.sceneOwners) Apply(notice::SceneObjectTaken{taken});
}

void ObjectDirectory::ForgetScene() {
    sceneOwners_.clear();
    // The loader's own objects are of the new scene by now.
    DestroyCreatedExceptBy(client_.LocalPlayer().Actor());
}

void ObjectDirectory::Clear() {
    sceneOwners_.clear();
    DestroyCreatedExceptBy(kNobody);
}

void ObjectDirectory::DestroyCreatedExceptBy(int actor) {
    // Scene objects stay, as they take themselves out in OnDestroy. With kNobody as the actor both
    // tests are the same and every created object goes. This relies on Destroy being deferred: an
    // OnDestroy run at once would change the map during the pass.
    std::erase_if(objects_, [actor](const auto& entry) {
        const auto& [id, object] = entry;
        if (id.creator == kNobody || id.creator == actor) return false;
        if (object) object->GetObject().Destroy();
        return true;
    });
}

}  // namespace railhead
