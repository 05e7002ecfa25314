#pragma once

#include "game/backend/gateway/title_data.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/weapons/guns/automatic_gun.h"

namespace railhead {

inline constexpr GunProfile kAk47{
    .weaponByte = weapon_bytes::kAK47,
    .statName = "ak47",
    .referencesError = "Could not find reference script attached to this gameobject: ",
    .damageKey = title::kAk47Damage,
    .ultimateDamageKey = title::kAk47DamageUltimate,
    .interval = 0.14f,
    .replayInterval = 0.13f,
    .range = 8.5f,
    .replayRange = 10,
    .spread = {0.05f, 0.08f},
    .replaySpread = {0.05f, 0.12f},
    .aimAssistDistance = 8.5f,
    .aimLineLength = 8.5f,
    .fadedAlpha = 0.25f,
    .normalAlpha = 1,
    .fade = GunProfile::Fade::Start,
    .continuous = true,
    .playerImpacts = false,
};

/// A carbine that climbs as it fires: a little slower than the rifle and a little harder-hitting, every shot
/// straying.
class AK47 : public AutomaticGun {
public:
    AK47() : AutomaticGun(kAk47) {}
};

}  // namespace railhead
