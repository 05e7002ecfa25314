#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/physics.h"
#include "game/weapons/bows/archer_profile.h"
#include "game/weapons/weapon.h"

namespace railhead {

class Line;

/// A weapon that shoots arrows along a short aim line: the owner's copy decides each shot and announces it,
/// and every client looses its own pooled arrow. The bow and the automatic bow are this mechanism with their
/// own `ArcherProfile`.
class Archer : public Weapon {
public:
    static constexpr float kLineLength = 5;
    static constexpr float kAimAssistDistance = 10;
    static constexpr float kNormalAlpha = 0.92f;
    static constexpr float kFadedAlpha = 0.2f;

    Ref<Object> firePoint;
    Sound3D shootSound;
    Ref<Line> lineRenderer;
    std::optional<CastHit> LRhit;
    float reloadTime = 0.5f;
    float reloadTimer = 0;
    int damage = 0;
    int damageUltimate = 0;
    bool fadeLine = false;
    /// The automatic bow's fire routine runs.
    bool fire = false;

    explicit Archer(const ArcherProfile& profile) : profile_(profile) {}

    void CheckIsAiming() override;
    void StopNoAmmo() override;
    void SetWeaponReferences(Object& weapon) override;

    /// Remote call from the owner, to every client.
    void _FireArrow(Vec3 position, Quat rotation, std::uint8_t owner, std::uint8_t ultimate);

    const ArcherProfile& Profile() const { return profile_; }

protected:
    void DeclareCalls(CallTable& calls) const override;
    void StartWeapon() override;
    void Update() override;
    void OnShieldRaised() override;

private:
    Routine _Reload();
    Routine _AutoFire();

    void CheckBow();
    void CheckAutobow();
    /// The end of the automatic fire, as on release.
    void StopAutoFire();
    void Fire();
    void UpdateLine();
    void ShowLine(bool shown);
    void CheckFade();

    ArcherProfile profile_;
};

}  // namespace railhead
