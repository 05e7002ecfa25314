#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/physics/physics.h"
#include "game/match/damage/weapon_bytes.h"

namespace railhead {

class PlayerManager;

/// A second dealer for the flame: while its object is enabled it sweeps a box along the flame four times a
/// second and burns the first opponent in it, or the opponents' base station. Only the shooter's copy
/// deals; the other copies sweep for nothing, since every one of them would hurt the same victim again.
class FlamethrowerFire : public Behaviour {
public:
    static constexpr float kInterval = 0.25f;
    static constexpr float kHalfExtent = 0.4f;
    static constexpr float kReach = 5;
    static constexpr float kDamage = 5;

    Ref<PlayerManager> playerManager;
    std::uint8_t weapon = weapon_bytes::kFlame;
    int hits = 0;
    int misses = 0;
    bool dealtDamage = false;
    /// What the last sweep ran into; empty when it met nothing.
    std::optional<CastHit> lastHit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine _Sweep();
    void SweepOnce();
    bool Dealing() const;
    void Scorch(const CastHit& hit);
    void Impact(Vec3 point);
};

}  // namespace railhead
