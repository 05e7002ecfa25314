#pragma once

#include <cstdint>

#include "game/weapons/weapon.h"

namespace railhead {

class ParticleEffect;

/// Burns a continuous flame while the aim stick is held, draining ammunition as it goes. The owner's copy
/// decides when the flame runs and alone deals its damage; the other copies replay the flame from its calls.
class FlameThrower : public Weapon {
public:
    static constexpr float kAimAssistDistance = 8;

    Ref<ParticleEffect> flameThrower;
    Ref<ParticleEffect> flameThrowerUltimate;
    Sound3D aimSound;
    /// Ammunition drained a second while the aim stick is held.
    float rate = 5;
    Sound3D flameSound;
    /// The owner's flame is running.
    bool fire = false;
    /// The owner last announced the ultimate flame.
    bool ultimateFlame = false;

    void CheckIsAiming() override;
    void SetWeaponReferences(Object& weapon) override;
    /// Hides the panel that holds the HUD's ammunition counter, on the owner's copy.
    void DisableOperatorUI();

    // Remote calls from the owner, to every client.
    void _StartFire(std::uint8_t ultimate);
    void _StopFire();
    void _SwitchFire(bool ultimate);

protected:
    void DeclareCalls(CallTable& calls) const override;
    void StartWeapon() override;
    void Update() override;
    void OnShieldRaised() override;

private:
    void StartFlame();
    void StopFlame();
    /// The end of a hold, as on release.
    void Release();
    bool FlameActive() const;
    bool Ultimate() const;
};

}  // namespace railhead
