/*
 * Sets up an automatic gun purely through a constant profile that the constructor hands to the
 * base class, along with its damage range.
 */
#pragma once

#include "game/backend/gateway/title_data.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/guns/automatic_gun.h"

namespace railhead {

// Stray grows with distance: at 11 units forward a shot can land up to 0.55 units to either side
// and 1.32 units up or down.
inline constexpr GunProfile kMinigun{
    .weaponByte = weapon_bytes::kMinigun,
    .statName = "minigun",
    .damageKey = title::kMinigunDamage,
    .ultimateDamageKey = title::kMinigunDamageUltimate,
    .startCall = "_StartMinigunMuzzleFlash",
    .interval = 0.13f,
    .replayInterval = 0.13f,
    .range = 11,
    .replayRange = 10,
    .spread = {0.05f, 0.12f},
    .replaySpread = {0.05f, 0.12f},
    .aimAssistDistance = 11,
    .aimLineLength = 11,
    .fadedAlpha = 0.2f,
    .normalAlpha = 0.7f,
    .fade = GunProfile::Fade::Start,
    .continuous = true,
    .playerImpacts = false,
};

/// The rotary gun: the longest reach of the automatic guns, and the widest stray.
class Minigun : public AutomaticGun {
public:
    Minigun() : AutomaticGun(kMinigun) { SetDamage(10, 13); }
};

}  // namespace railhead
