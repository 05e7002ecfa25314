#pragma once

#include "game/backend/gateway/title_data.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/guns/automatic_gun.h"

namespace railhead {

inline constexpr GunProfile kBulldog{
    .weaponByte = weapon_bytes::kBulldog,
    .statName = "bulldog",
    .damageKey = title::kBulldogDamage,
    .ultimateDamageKey = title::kBulldogDamageUltimate,
    .interval = 0.4f,
    .replayInterval = 0.4f,
    .firstShotDelay = 0.3f,
    .range = 7.5f,
    .replayRange = 6.5f,
    .spread = {0.05f, 0.05f},
    .replaySpread = {0.05f, 0.05f},
    .aimAssistDistance = 8,
    .aimLineLength = 6.5f,
    .fadedAlpha = 0.2f,
    .normalAlpha = 0.7f,
    .fade = GunProfile::Fade::Start,
    .blasts = true,
};

/// A heavy blaster: slow, hard blasts that leave the barrel a moment after the trigger is pulled. The other
/// players see and hear the first blast at once.
class Bulldog : public AutomaticGun {
public:
    Bulldog() : AutomaticGun(kBulldog) { SetDamage(10, 13); }
};

}  // namespace railhead
