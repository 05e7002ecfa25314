#pragma once

#include "game/backend/gateway/title_data.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/guns/automatic_gun.h"

namespace railhead {

inline constexpr GunProfile kAssaultRifle{
    .weaponByte = weapon_bytes::kAssaultRifle,
    .statName = "assault_rifle",
    .damageKey = title::kArDamage,
    .ultimateDamageKey = title::kArDamageUltimate,
    .interval = 0.11f,
    .replayInterval = 0.11f,
    .range = 8.5f,
    .replayRange = 8.5f,
    .aimAssistDistance = 8.5f,
    .fadedAlpha = 0.25f,
    .normalAlpha = 1,
};

/// The rifle that every player spawns with: the automatic gun, as it comes.
class AssaultRifle : public AutomaticGun {
public:
    AssaultRifle() : AutomaticGun(kAssaultRifle) {}
};

}  // namespace railhead
