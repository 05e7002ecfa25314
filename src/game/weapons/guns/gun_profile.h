#pragma once

#include <cstdint>

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "game/common/layers.h"

namespace railhead {

/// What every ray of the ray-cast guns can hit, the owner's and the replays alike.
inline constexpr LayerMask kShotMask{layers::kDefault, layers::kRed, layers::kBlue, layers::kDestroyable};

/// What sets one automatic gun apart from its twins.
struct GunProfile {
    /// Which ends of the aim line fade while the gun is out of ammunition.
    enum class Fade { BothEnds, Start, None };

    /// Named on every damage message of its shots.
    std::uint8_t weaponByte = 0;
    /// The name under which its hits and misses are counted.
    const char* statName = "";
    /// Logged with the weapon's name when its model has no references; empty for the gun's own wording.
    const char* referencesError = "";
    /// Title-data ranges, {"min","max"}: normal and ultimate.
    const char* damageKey = "";
    const char* ultimateDamageKey = "";
    /// The call that starts and stops its firing on every copy.
    const char* startCall = "_StartMuzzleFlash";
    /// Seconds between the owner's shots, and between the replays' rays.
    float interval = 0.11f;
    float replayInterval = 0.11f;
    /// Seconds from the start of firing to the owner's first shot.
    float firstShotDelay = 0;
    /// How far the owner's rays and the replays' reach.
    float range = 8.5f;
    float replayRange = 8.5f;
    /// How far a shot strays: right and up per unit forward, each drawn from minus to plus these.
    Vec2 spread{};
    Vec2 replaySpread{};
    float aimAssistDistance = 8.5f;
    /// The aim line's fixed length; at 0 it ends at the first obstacle within `range`.
    float aimLineLength = 0;
    /// The aim line's alpha while out of ammunition, and otherwise.
    float fadedAlpha = 0.25f;
    float normalAlpha = 1;
    Fade fade = Fade::BothEnds;
    /// The firing and the replays run for the avatar's whole life and shoot while firing is on, rather than
    /// being started and stopped with it. A replay then waits a frame more than its interval.
    bool continuous = false;
    /// Fires while the aim stick is off its rest position, ready or not to aim.
    bool firesOnDeflection = false;
    /// Hits on players show the player impact rather than the plain one.
    bool playerImpacts = true;
    /// Each shot is a blast from the effect pool with a random blast sound, in place of a muzzle flash.
    bool blasts = false;
};

}  // namespace railhead
