#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/physics.h"
#include "game/weapons/guns/gun_profile.h"
#include "game/weapons/weapon.h"

namespace railhead {

class Line;
class ParticleEffect;

/// A hit-scan gun that fires while the aim stick is held and ammunition lasts. The owner's client rolls each
/// shot and decides what it hit; every other copy replays the rhythm with rays that only place impacts. One
/// call starts and stops the firing on every copy, another switches the flash when the ultimate changes.
///
/// Each automatic gun is this mechanism with its own `GunProfile`, plus the steps it does its own way: its
/// cadence, reach and spread, whether its routines follow the start and stop or run all along, what pulls its
/// trigger, and whether it flashes or blasts.
class AutomaticGun : public Weapon {
public:
    /// Its first child is the origin of every ray.
    Ref<Object> firePoint;
    Ref<ParticleEffect> muzzleFlash;
    Ref<ParticleEffect> muzzleFlashUltimate;
    Ref<Line> lineRenderer;
    Sound3D shootLayer;

    float minDmg = 0;
    float maxDmg = 0;
    float minDmgUltimate = 0;
    float maxDmgUltimate = 0;
    /// The current shot's roll.
    float dmg = 0;

    // On the owner: the start has been announced, the current shot hurt an opponent, and the flash last
    // announced was the ultimate one.
    bool fire = false;
    bool dealtDamage = false;
    bool ultimateMuzzle = false;
    /// On every copy, between a start call and a stop call.
    bool syncFire = false;
    bool fadeLine = false;
    std::optional<CastHit> LRhit;

    explicit AutomaticGun(const GunProfile& profile) : profile_(profile) {}

    /// 1 starts the firing on every copy, anything else stops it. Anyone may stop it, as the death handling
    /// does on every client.
    void StartMuzzleFlash(std::uint8_t toggle);
    void SetWeaponReferences(Object& weapon) override;
    void CheckIsAiming() override;
    void StopNoAmmo() override;
    void CheckIfCanShoot();
    /// The pool's impact for a hit: the ultimate one for every hit in ultimate mode.
    Object& GetCollisionParticle(bool player);
    /// The world position and forward axis of the fire point's first child.
    Vec3 firePointOffset() const;
    Vec3 firePointOffsetForward() const;

    const GunProfile& Profile() const { return profile_; }

    // Remote calls, to every client. Starting is the owner's alone, stopping anyone's.
    void _StartMuzzleFlash(std::uint8_t toggle);
    /// From the owner.
    void _SwitchMuzzle(std::uint8_t muzzletype);

protected:
    void StartWeapon() override;
    void Update() override;
    void OnShieldRaised() override { Release(); }
    void DeclareCalls(CallTable& calls) const override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

    /// What a shot does to the opponent or the deployable it has hit; the roll, unless the gun falls off with
    /// distance.
    virtual float DamageAt(const CastHit& /*hit*/) const { return dmg; }
    /// The damage ranges until the title data gives them.
    void SetDamage(float min, float max);

private:
    Routine _Fire();
    Routine _SyncFire();

    /// The release of the aim stick, which also ends firing when the shield goes up.
    void Release();
    void FireOnce();
    void ReplayOnce();
    void SwitchMuzzleIfNeeded();
    /// The pooled blast at the muzzle and a blast sound, for the guns that blast.
    void Blast();
    std::optional<CastHit> CastShot(float reach, Vec2 spread = {}) const;
    void ProcessHit(const std::optional<CastHit>& hit);
    void PlaceImpact(bool player, Vec3 point);
    void MoveAimLine();
    void ShowAimLine(bool shown);
    void SetLineAlpha(float alpha);
    bool Ultimate() const;
    bool Dead() const;

    GunProfile profile_;
};

}  // namespace railhead
