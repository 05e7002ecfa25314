/*
 * Calls one `RoomBehaviour` callback on each running listener in turn.
 */
#pragma once

#include "engine/core/runtime.h"
#include "online/rooms/room_behaviour.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

template <class... Parameters, class... Arguments>
void RoomsClient::Notify(void (RoomBehaviour::*callback)(Parameters...), Arguments&&... arguments) {
    for (const Ref<RoomBehaviour>& listener : runtime_.FindAll<RoomBehaviour>()) {
        if (!listener || !listener->IsRunning()) continue;
        // The arguments go in as lvalues, not forwarded, so that one listener cannot move them
        // away from the next.
        Guarded(listener.Get(), "a room callback", [&] { (*listener.*callback)(arguments...); });
    }
}

}  // namespace railhead
