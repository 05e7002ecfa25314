#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/common/sound.h"

namespace railhead {

class HealTether;
class NetworkObject;
class PlayerHealth;

/// A heal aura: a trigger zone that draws its own beams to the players inside it and, on the client that owns
/// it, switches their regeneration on. It heals the players of both teams, but never its owner's own avatar.
class Healer : public Behaviour {
public:
    float healRate = 2;
    std::vector<Ref<HealTether>> healTethers;
    /// The aura heals on the client that owns this.
    Ref<NetworkObject> pv;
    /// Played while healing.
    Sound3D healSound;
    /// The owner's aura is healing somebody.
    bool isHealing = false;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The player whom `other` belongs to, unless it is this client's own avatar.
    Ref<PlayerHealth> HealedPlayer(const Collider& other) const;
    bool Owned() const;
};

}  // namespace railhead
