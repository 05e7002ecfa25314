/*
 * Sends remote calls to the room and runs those that arrive. A method travels as the object's id,
 * its name and a position among the members that declare that name, which the receiver resolves
 * with the same MembersDeclaring. MaySend is asked on both ends, each time against that client's
 * own view of the roles.
 */
#include <algorithm>

#include "engine/core/runtime.h"
#include "online/objects/network_behaviour.h"
#include "online/objects/object_directory.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

using namespace protocol::rooms;

void ObjectDirectory::Call(NetworkBehaviour& behaviour, const void* method, const Receivers& receivers,
                           const protocol::List& arguments) {
    const CallTable::Entry* call = behaviour.Calls().FindMethod(method);
    if (!call) return log::Error("A remote call of {} is not in DeclareCalls", behaviour.GetObject().Path());
    const NetworkObject& object = behaviour.GetNetworkObject();
    const int sender = client_.LocalPlayer().Actor();

    // Outside the room, or once the object is no longer registered, the check of the sender is
    // skipped along with the sending, and the local part below still runs.
    if (client_.InRoom() && Find(object.id_) == &object) {
        if (!MaySend(sender, call->from, object)) {
            return log::Error("This client may not send {} of {}", call->name, object.GetObject().Path());
        }
        if (receivers.remote) {
            const std::vector<NetworkBehaviour*> declaring = MembersDeclaring(object, call->name);
            // Counts only the members that declare this name, in the order of the object tree, so
            // the tree must be alike on every copy. With two such members the second has position
            // 1, whatever other behaviours lie between them.
            const auto position =
                static_cast<int>(std::ranges::find(declaring, &behaviour) - declaring.begin());
            client_.SendToRoom(
                request::Call{*receivers.remote, {object.id_, std::string(call->name), position, arguments}});
        }
    }
    // Runs after the request has been sent, so calls that the method itself makes go out behind
    // this one.
    if (receivers.local) behaviour.Receive(*call, sender, arguments);
}

void ObjectDirectory::Apply(const notice::Called& notice) {
    const Ref<NetworkObject> object = Find(notice.call.object);
    if (!object) return;  // Calls often cross their object's destruction.
    const auto drop = [&](std::string_view reason) {
        log::Warning("Dropped a call of player {} to {}: {}", notice.sender, object->GetObject().name,
                     reason);
    };

    const std::vector<NetworkBehaviour*> declaring = MembersDeclaring(*object, notice.call.method);
    // An unknown name leaves the list empty, so every position is refused. With two declaring
    // members, 0 and 1 pass and 2 is dropped.
    if (notice.call.behaviour < 0 || notice.call.behaviour >= std::ssize(declaring))
        return drop("no such method");
    NetworkBehaviour& behaviour = *declaring[notice.call.behaviour];
    // Cannot be null, because MembersDeclaring kept only members that have this name.
    const CallTable::Entry& call = *behaviour.Calls().FindName(notice.call.method);
    if (!MaySend(notice.sender, call.from, *object)) return drop(fmt::format("may not send {}", call.name));
    if (!behaviour.Receive(call, notice.sender, notice.call.arguments)) {
        drop(fmt::format("wrong arguments for {}", call.name));
    }
}

std::vector<NetworkBehaviour*> ObjectDirectory::MembersDeclaring(const NetworkObject& object,
                                                                 std::string_view name) {
    std::vector<NetworkBehaviour*> members = object.Members();
    std::erase_if(members, [name](NetworkBehaviour* member) { return !member->Calls().FindName(name); });
    return members;
}

bool ObjectDirectory::MaySend(int actor, From from, const NetworkObject& object) const {
    const bool isMaster = client_.CurrentRoom().MasterRole().Counts(actor, client_.ServerTime());
    switch (from) {
        case From::Owner:
            return CountsAsOwner(actor, object);
        case From::Master:
            return isMaster;
        case From::OwnerOrMaster:
            return isMaster || CountsAsOwner(actor, object);
        case From::Anyone:
            return true;
    }
    return false;
}

bool ObjectDirectory::CountsAsOwner(int actor, const NetworkObject& object) const {
    // The ownership of a created object never moves, so no time is needed here.
    if (!object.IsSceneObject()) return actor == object.id_.creator;
    const double now = client_.ServerTime();
    const bool isMaster = client_.CurrentRoom().MasterRole().Counts(actor, now);
    const auto taken = sceneOwners_.find(object.sceneId);
    if (taken == sceneOwners_.end()) return isMaster;
    // The master counts while the role is with kNobody or was until a moment ago. When player 2
    // takes an object that nobody held, late calls of the master are therefore still accepted
    // beside those of player 2.
    return taken->second.Counts(actor, now) || (isMaster && taken->second.Counts(kNobody, now));
}

}  // namespace railhead
