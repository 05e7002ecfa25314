#pragma once

#include <optional>

#include "online/objects/call_table.h"
#include "online/objects/network_object.h"
#include "online/objects/state_stream.h"
#include "online/rooms/room_behaviour.h"

namespace railhead {

/// Who runs a remote call. A sender who is among them runs it before `Call` returns.
enum class Target { All, Others, Owner };

/// A behaviour of a networked object: it has an owner, remote calls and a part in the object's state stream.
/// The `NetworkObject` is on its own object or on a parent.
class NetworkBehaviour : public RoomBehaviour {
public:
    /// Switches off `WriteState` and `ReadState`; it must be the same on every copy.
    bool streamsState = true;

    /// Throws when there is none.
    NetworkObject& GetNetworkObject() const;
    bool IsMine() const { return GetNetworkObject().IsMine(); }
    Ref<RoomPlayer> Owner() const { return GetNetworkObject().Owner(); }
    int OwnerActor() const { return GetNetworkObject().OwnerActor(); }

    /// Runs a method declared in `DeclareCalls` on this behaviour's copies, even disabled or inactive ones:
    /// `Call<&Gate::_Open>(Target::All, 3)`. Outside a room, and once the object has been destroyed over the
    /// network, only the local part happens.
    template <auto Method, class... Arguments>
    void Call(Target target, const Arguments&... arguments) {
        Send(&RemoteMethod<Method>::kKey, target, RemoteMethod<Method>::Pack(arguments...));
    }

    /// The same on one player's copy.
    template <auto Method, class... Arguments>
    void Call(const RoomPlayer& receiver, const Arguments&... arguments) {
        Send(&RemoteMethod<Method>::kKey, receiver, RemoteMethod<Method>::Pack(arguments...));
    }

protected:
    /// Lists the remote calls: `calls.Add<&Gate::_Open>("_Open", From::Owner)`. An override first calls that
    /// of its base class, if the base has calls.
    virtual void DeclareCalls(CallTable& /*calls*/) const {}
    /// During a remote call, the actor number of its sender.
    int Sender() const { return sender_; }

    /// On the owner's copy, at the stream rate, while the object is active and others are in the room.
    virtual void WriteState(StateWriter& /*state*/) {}
    /// On the other copies, with what `WriteState` wrote. Records can be lost, but never come out of order.
    virtual void ReadState(StateReader& /*state*/) {}

private:
    friend class ObjectDirectory;

    const CallTable& Calls();
    void Send(const void* method, Target target, const protocol::List& arguments);
    void Send(const void* method, const RoomPlayer& receiver, const protocol::List& arguments);
    /// False when the arguments do not fit.
    bool Receive(const CallTable::Entry& call, int sender, const protocol::List& arguments);

    mutable Ref<NetworkObject> networkObject_;
    std::optional<CallTable> calls_;
    int sender_ = kNobody;
};

}  // namespace railhead
