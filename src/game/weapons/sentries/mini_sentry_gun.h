#pragma once

#include <cstdint>

#include "game/weapons/sentries/turret.h"

namespace railhead {

class ParticleEffect;

/// The small turret that a mini sentry becomes where it lands. It fires no bullet: every half second the
/// owner's copy casts a ray and deals the hit at once, and the other copies only show its muzzle flash.
class MiniSentryGun : public Turret {
public:
    static constexpr float kShotInterval = 0.5f;
    static constexpr float kShotReach = 8.5f;
    /// Its shots' statistics are the launcher's.
    static constexpr char kWeaponName[] = "sentry_launcher";

    /// Twice `damage`, in the byte that a hit travels in.
    std::uint8_t ultimate_damage = 0;
    /// Set on the owner's copy by the launcher's ultimate.
    bool ultimate = false;
    /// The thrown mini sentry that it came from, on the owner's copy.
    int uniqueID = 0;
    Ref<ParticleEffect> muzzleFlash;
    Ref<ParticleEffect> muzzleFlashUltimate;
    bool muzzleFlashOn = false;
    bool muzzleFlashUltimateOn = false;
    bool dealtDamage = false;

    MiniSentryGun();

    /// Removes it, with its explosion on this client; on the owner's copy its mini sentry is recalled.
    void DestroySentry() { Remove(); }

    /// From the owner, to the others: which flash its copy shows.
    void _Muzzle(bool on, bool ultimateFlash);

protected:
    void DeclareCalls(CallTable& calls) const override;
    void Start() override;
    void Dispose() override;

private:
    Routine _Shoot();
    void Shoot();
    void TurnFlashOn();
    void TurnFlashOff();
    void HitPlayer(Object& struck, Vec3 point, std::uint8_t amount);
    void HitObject(Object& struck, Vec3 point, std::uint8_t amount);
    void PlaceImpact(bool player, Vec3 point);
    void Landed();
    void BookShot(std::uint8_t amount);
};

}  // namespace railhead
