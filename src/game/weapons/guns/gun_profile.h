#pragma once

#include <cstdint>

#include "engine/core/layer.h"
#include "game/common/layers.h"

namespace railhead {

/// What every ray of the ray-cast guns can hit, the owner's and the replays alike.
inline constexpr LayerMask kShotMask{layers::kDefault, layers::kRed, layers::kBlue, layers::kDestroyable};

/// What sets one automatic gun apart from its twins.
struct GunProfile {
    /// Named on every damage message of its shots.
    std::uint8_t weaponByte = 0;
    /// The name under which its hits and misses are counted.
    const char* statName = "";
    /// Title-data ranges, {"min","max"}: normal and ultimate.
    const char* damageKey = "";
    const char* ultimateDamageKey = "";
    /// Seconds between the owner's shots, and between the replays' rays.
    float interval = 0.11f;
    float replayInterval = 0.11f;
    /// How far the owner's rays and the replays' reach.
    float range = 8.5f;
    float replayRange = 8.5f;
    float aimAssistDistance = 8.5f;
    /// The aim line's alpha while out of ammunition, and otherwise.
    float fadedAlpha = 0.25f;
    float normalAlpha = 1;
};

}  // namespace railhead
