#pragma once

#include "game/backend/gateway/title_data.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/guns/automatic_gun.h"

namespace railhead {

inline constexpr GunProfile kButtercup{
    .weaponByte = weapon_bytes::kButtercup,
    .statName = "buttercup",
    .damageKey = title::kButtercupDamage,
    .ultimateDamageKey = title::kButtercupDamageUltimate,
    .interval = 0.12f,
    .replayInterval = 0.12f,
    .range = 6.5f,
    .replayRange = 6.5f,
    .aimAssistDistance = 6.5f,
    .fade = GunProfile::Fade::None,
    .firesOnDeflection = true,
};

/// A close-range scatter gun that fires as soon as the aim stick leaves its rest, and whose shots lose
/// strength with every unit they travel.
class Buttercup : public AutomaticGun {
public:
    Buttercup() : AutomaticGun(kButtercup) { SetDamage(10, 13); }

protected:
    /// The roll's whole part, divided in whole numbers by the whole units to the hit: 1 below 2 units, 2
    /// below 3, and so on. The per-match record still counts the whole roll.
    float DamageAt(const CastHit& hit) const override;
};

}  // namespace railhead
