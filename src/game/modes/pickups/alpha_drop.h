#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class PlayerAmmo;
class PlayerHealth;

/// The token left where a player falls. It lies for a while and then, or once taken, goes back to the effect
/// pool.
class AlphaDrop : public Behaviour {
public:
    static constexpr float kLifetime = 10;

    /// On the client that owns the avatar that touched it.
    void Collect(PlayerHealth& playerHealth, PlayerAmmo& playerAmmo);
    /// On every other client: it goes without its effect.
    void Collected();

private:
    void OnEnable() override;
    void ReturnToPool();
};

}  // namespace railhead
