#pragma once

#include <cstdint>

namespace railhead {

/// How a launcher shows where its shot will go while the aim stick is held.
enum class LauncherAim : std::uint8_t {
    /// A straight line to what the muzzle points at.
    Straight,
    /// The falling arc, bounces included, until it would meet a player.
    Bouncing,
    /// The falling arc, up to the first surface.
    FirstContact,
};

/// What sets one launcher apart from its twins.
struct LauncherProfile {
    /// Named on the explosion's damage; also the weapon whose hits and misses the explosion counts.
    std::uint8_t weaponByte = 0;
    /// Logged with the launcher's name when its model has no `LauncherReferences`.
    const char* referencesError = "";
    LauncherAim aim = LauncherAim::Straight;
    /// The launch speed, and for the arcs its bounds: the drag length in pixels over `dragPerSpeed`.
    float speed = 10;
    float lowestSpeed = 5;
    float highestSpeed = 10;
    float dragPerSpeed = 30;
    /// Share of the speed that the arc keeps at a bounce.
    float bounce = 0.4f;
    /// Points of the arc.
    int loop_count = 40;
    /// A release sooner after the start of aiming fires nothing.
    float delayAmount = 0;
    float reloadTime = 1;
    /// Shots out at once before a new one sets the oldest off, for the sticky grenade and sentry launchers;
    /// 0 for no cap.
    int MaxActiveStickyGrenades = 0;
    /// The spine's target from the drag: either drag / `spineDivisor`, or drag × `spineFactor` × the
    /// aim sensitivity; then clamped to the target bounds and to the applied bounds.
    float spineDivisor = 0;
    float spineFactor = 0;
    float lowestSpineTarget = -80;
    float highestSpineTarget = -7;
    float lowestSpine = -80;
    float highestSpine = -7;
    /// The target travels as a whole number, and rests at the rest angle when not aiming.
    bool wholeSpine = false;
    /// An ultimate shot leaves with the ultimate sparks.
    bool ultimateSparks = false;
    /// The aim line's alpha while the launcher can fire, and while it cannot.
    float normalAlpha = 1;
    float fadedAlpha = 0.25f;
};

}  // namespace railhead
