/*
 * Carries remote calls between a behaviour and the ObjectDirectory. A send is reduced to a set of
 * receivers and handed to the directory, which comes back through Receive for the local run and
 * for calls that arrive.
 */
#include "online/objects/network_behaviour.h"

#include "engine/core/runtime.h"
#include "online/objects/object_directory.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

NetworkObject& NetworkBehaviour::GetNetworkObject() const {
    if (!networkObject_) networkObject_ = GetObject().GetInParents<NetworkObject>();
    return *networkObject_;
}

const CallTable& NetworkBehaviour::Calls() {
    // Built on first use, because a constructor could not reach the DeclareCalls of a derived
    // class.
    if (!calls_) DeclareCalls(calls_.emplace());
    return *calls_;
}

void NetworkBehaviour::Send(const void* method, Target target, const protocol::List& arguments) {
    if (target != Target::Owner) {
        const ObjectDirectory::Receivers receivers{.local = target == Target::All, .remote = kNobody};
        GetRuntime().Use<RoomsClient>().Objects().Call(*this, method, receivers, arguments);
    } else if (const Ref<RoomPlayer> owner = Owner()) {
        Send(method, *owner, arguments);
    }
}

void NetworkBehaviour::Send(const void* method, const RoomPlayer& receiver, const protocol::List& arguments) {
    ObjectDirectory::Receivers receivers{.local = receiver.IsLocal()};
    if (!receivers.local) receivers.remote = receiver.Actor();
    GetRuntime().Use<RoomsClient>().Objects().Call(*this, method, receivers, arguments);
}

bool NetworkBehaviour::Receive(const CallTable::Entry& call, int sender, const protocol::List& arguments) {
    // The method may itself run another call here, so the outer sender is put back afterwards. If
    // the method throws, `fitted` stays true and no wrong arguments are reported.
    const int outerSender = std::exchange(sender_, sender);
    bool fitted = true;
    Guarded(this, "a remote call", [&] { fitted = call.invoke(*this, arguments); });
    sender_ = outerSender;
    return fitted;
}

}  // namespace railhead
