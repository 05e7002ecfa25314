#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "online/rooms/team.h"

namespace railhead {

/// The area damage of a launcher's explosion, on the pooled explosion effects. Each activation hurts what is
/// within reach, if the projectile that placed it was the shooter's copy; each deactivation counts the
/// explosion once, as a hit or a miss.
class ExplosionDamage : public Behaviour {
public:
    static constexpr float kRadius = 3;
    static constexpr float kSelfDamageFactor = 0.25f;

    /// Set by the projectile before each activation.
    std::uint8_t weapon = 0;
    /// Replaced by the title data's value when the effect is made.
    float damage = 0;
    /// Chooses the title data's ultimate value; set on the ultimate template.
    bool ultimate = false;
    /// Set by the projectile before each activation: true only on the shooter's client.
    bool isMaster = false;
    /// The fall-off damage last worked out.
    float rangedDamage = 0;
    /// This activation hurt an opponent or an opponent's deployable.
    bool dealtDamage = false;
    /// What this activation dealt to opponents, for the match record.
    float dealtTotal = 0;

    /// The damage at a target whose origin is at `target`, from an explosion at `centre`.
    float FallOff(Vec3 centre, Vec3 target) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether the title data held the value.
    bool ReadDamage();
    void HurtPlayer(const Object& hit, Vec3 centre, Layer opponents);
    void HurtDeployable(const Object& hit, Vec3 centre, Team opponents);
    void CountHit();

    bool read_ = false;
};

}  // namespace railhead
