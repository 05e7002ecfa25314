#pragma once

#include <cstdint>

#include "engine/physics/physics.h"
#include "game/backend/gateway/title_data.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/guns/gun_profile.h"
#include "game/weapons/weapon.h"

namespace railhead {

class Line;

/// What the shotgun shares with the automatic guns: its byte, its statistic, its title data, its reach for
/// the aim assist and its aim line's two alphas.
inline constexpr GunProfile kShotgun{
    .weaponByte = weapon_bytes::kShotgun,
    .statName = "shotgun",
    .damageKey = title::kShotgunDamage,
    .ultimateDamageKey = title::kShotgunDamageUltimate,
    .range = 5.5f,
    .replayRange = 5.5f,
    .aimAssistDistance = 5.5f,
    .fadedAlpha = 0.1f,
    .normalAlpha = 0.7f,
};

/// Fires one volley of pellets when the aim stick is let go, then reloads. The owner's client decides every
/// pellet; the other copies are told of the volley and of each pellet that struck an opponent.
class Shotgun : public Weapon {
public:
    /// Its first child is the origin of every pellet.
    Ref<Object> firePoint;
    Ref<Line> lineRenderer;
    Sound3D shootSound;

    /// The side pellets' offset for each unit forward, in the fire point's axes.
    float spreadAngle = 10;
    /// Of every pellet and of the aim line.
    float range = 50;
    /// A pellet's fixed damage to a deployable, normal and ultimate, before the fall-off.
    float damage = 5;
    float ultimateDamage = 5;
    std::uint8_t weapon = weapon_bytes::kShotgun;
    float reloadTime = 0.5f;
    float reloadTimer = 0;
    /// The volley has a fifth pellet, downward.
    bool extraBullet = false;

    float minDmg = 10;
    float maxDmg = 13;
    float minDmgUltimate = 10;
    float maxDmgUltimate = 13;

    // On the owner: a pellet of this volley hurt an opponent, the line is shown for this hold, and it is
    // faded.
    bool dealtDamage = false;
    bool playonce = false;
    bool fadeLine = false;

    void CheckIsAiming() override;
    void StopNoAmmo() override;
    void SetWeaponReferences(Object& weapon) override;

    /// One volley, if there is ammunition.
    void Fire();
    void SpreadRaycast(Vec3 forward);
    void CheckIfCanShoot();
    /// The ultimate impact in ultimate mode.
    Object& GetCollisionParticle();
    Vec3 firePointOffset() const;
    Vec3 firePointOffsetForward() const;

    // Remote calls from the owner, to the other clients.
    void _FireShotgun(Vec3 position, Quat rotation);
    void _ShotgunHitParticle(Vec3 position);

protected:
    void StartWeapon() override;
    void Update() override;
    void DeclareCalls(CallTable& calls) const override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

private:
    Routine _Fire();
    Routine _Reload();

    /// A pellet's direction, given in the fire point's axes.
    Vec3 InWorld(Vec3 local) const;
    /// From the fire point to the origin of what was struck, between 1 and 20.
    float DistanceFactor(const CastHit& hit) const;
    void PlaceImpact(Object& impact, Vec3 point);
    void HideAimLine();
    void ShowReload(bool shown);
    bool Ultimate() const;
};

}  // namespace railhead
