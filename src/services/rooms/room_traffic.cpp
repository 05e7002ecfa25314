/*
 * Passes on what the members of a room tell each other and remembers the scene, the created
 * objects and the owners of scene objects. Calls and events go straight through, while state
 * records collect in gathered_ until a batch is complete, too old or about to get a second record
 * from one sender. The acting player must have a seat, since FindSeat's result is used unchecked.
 */
#include <algorithm>

#include "services/rooms/room.h"

namespace railhead::services {
namespace {

using namespace rooms;
using protocol::Time;

constexpr std::size_t kMaxObjectsPerRoom = 1024;
constexpr int kMaxObjectsPerCreator = 64;
constexpr std::size_t kMaxTakenSceneObjects = 256;

}  // namespace

void Room::ChangeScene(int actor, const request::LoadScene& request, Time now) {
    // The loader has already left its old scene, so a master that lost the role on the way still counts.
    const bool mayLoad = actor == master_ || now < FindSeat(actor)->countsAsMasterUntil;
    // An empty name must not get through, because IsRunning reads an empty scene_ as a room still
    // waiting.
    if (!mayLoad || request.scene.empty() || request.scene.size() > kMaxNameBytes) return;
    scene_ = request.scene;
    objects_.clear();
    sceneOwners_.clear();
    Broadcast(notice::SceneChanged{actor, scene_});
}

void Room::Handle(int actor, const request::Call& request) {
    const Notice call = notice::Called{actor, request.call};
    if (request.receiver == kNobody) {
        Broadcast(call, actor);
    } else {
        SendTo(request.receiver, call);
    }
}

void Room::Handle(int actor, const request::RaiseEvent& request) {
    Broadcast(notice::EventRaised{actor, request.code, request.content}, actor);
}

void Room::Handle(int actor, const request::CreateObject& request) {
    const CreatedObject& object = request.object;
    const auto creatorOf = [](const CreatedObject& cached) { return cached.id.creator; };
    const bool isValid = object.id.creator == actor && object.resource.size() <= kMaxNameBytes &&
                         std::ranges::find(objects_, object.id, &CreatedObject::id) == objects_.end();
    // With 64 cached objects of this creator the count is no longer below the limit, so the 65th
    // is refused.
    const bool fits = objects_.size() < kMaxObjectsPerRoom &&
                      std::ranges::count(objects_, actor, creatorOf) < kMaxObjectsPerCreator;
    if (!isValid) return;
    if (!fits) {
        // Only the creator hears of the refusal; the others were never told of the object.
        SendTo(actor, notice::ObjectDestroyed{object.id});
        return;
    }
    FindSeat(actor)->lastSerial = object.id.serial;
    objects_.push_back(object);
    Broadcast(notice::ObjectCreated{object}, actor);
}

void Room::Handle(int actor, const request::DestroyObject& request) {
    const auto object = std::ranges::find(objects_, request.object, &CreatedObject::id);
    if (object == objects_.end() || object->id.creator != actor) return;
    objects_.erase(object);
    Broadcast(notice::ObjectDestroyed{request.object}, actor);
}

void Room::Handle(int actor, const request::TakeSceneObject& request) {
    // Dropping the old owner first keeps one record per serial and lets a retake pass when all 256
    // are in use.
    std::erase_if(sceneOwners_, [&](const SceneOwner& owner) { return owner.serial == request.serial; });
    if (sceneOwners_.size() >= kMaxTakenSceneObjects) return;
    sceneOwners_.push_back({request.serial, actor});
    Broadcast(notice::SceneObjectTaken{sceneOwners_.back()});
}

void Room::Gather(int actor, const request::SendStates& request, Time now) {
    // A batch holds one record per sender: after A and B, a second one from A sends both off and
    // starts anew.
    if (std::ranges::find(gathered_, actor, &SentStates::sender) != gathered_.end()) RelayStates();
    if (gathered_.empty()) gatheringSince_ = now;
    gathered_.push_back({actor, request.sentAt, request.states});
    // A lone member completes its batch at once, and RelayStates then finds nothing to send.
    if (std::ssize(gathered_) >= ActiveCount()) RelayStates();
}

void Room::RelayStatesOlderThan(Time age, Time now) {
    if (!gathered_.empty() && now - gatheringSince_ >= age) RelayStates();
}

void Room::RelayStates() {
    for (const Seat& seat : seats_) {
        if (!seat.connection) continue;
        notice::States states;
        for (const SentStates& sent : gathered_) {
            if (sent.sender != seat.actor) states.bySender.push_back(sent);
        }
        if (states.bySender.empty()) continue;
        outbox_.Send(*seat.connection, EncodeNotice(std::move(states)), protocol::Delivery::Unreliable);
    }
    gathered_.clear();
}

}  // namespace railhead::services
