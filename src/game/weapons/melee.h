#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class PlayerManager;

/// The melee model's strike, which lands only from the copy on its owner's client.
// PENDING(melee): the strike itself comes with the tactical items.
class Melee : public Behaviour {
public:
    /// This copy hangs on the local client's own avatar.
    bool isOwner = false;
    /// The striking player; set on the owner's copy only.
    Ref<PlayerManager> playerManager;
};

}  // namespace railhead
