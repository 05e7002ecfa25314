/*
 * Keeps the current holder of a role and a deadline for each earlier one.
 */
#include "online/rooms/role.h"

#include <algorithm>

#include "protocol/rooms/room_types.h"

namespace railhead {

void Role::HandTo(int actor, double now) {
    // The outgoing holder's older entry goes first, so an actor who held the role twice has one
    // entry, with the latest deadline.
    std::erase_if(former_, [this](const FormerHolder& former) { return former.actor == holder_; });
    former_.push_back({holder_, now + protocol::ToSeconds(protocol::rooms::kHandOverGrace)});
    holder_ = actor;
}

bool Role::Counts(int actor, double now) const {
    return actor == holder_ || std::ranges::any_of(former_, [&](const FormerHolder& former) {
               return former.actor == actor && now < former.countsUntil;
           });
}

}  // namespace railhead
