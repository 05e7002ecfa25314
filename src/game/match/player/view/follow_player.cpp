/*
 * Places its object at the avatar's x and z plus an offset, at a height that ignores the avatar's
 * own. A change of aim starts a routine that blends the offset towards its new height and depth.
 */
#include "game/match/player/view/follow_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "game/match/player/player_move.h"

namespace railhead {
namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kHeight = 18;
constexpr float kAimingHeight = 20;

}  // namespace

void FollowPlayer::LateUpdate() {
    if (!localPlayer) return;
    if (!playerMove) playerMove = localPlayer->Get<PlayerMove>();
    Follow();
    if (!playerMove) return;
    // Comparing with aimStarted starts one zoom per change of aim, not one per frame.
    if (playerMove->aim && !aimStarted) {
        aimStarted = true;
        StartRoutine(Zoom(kAimingHeight, zValueOut));
    } else if (!playerMove->aim && aimStarted) {
        aimStarted = false;
        StartRoutine(Zoom(kHeight, zValueIn));
    }
}

void FollowPlayer::Follow() {
    const Vec3 player = localPlayer->Position();
    GetObject().SetPosition({player.x + offset.x, offset.y, player.z + offset.z});
}

// Two zooms may overlap when the aim flicks; the later one ends last and so has the last word.
Routine FollowPlayer::Zoom(float height, float depth) {
    // Starting from the present offset keeps a zoom that interrupts another from jumping.
    const float fromHeight = offset.y;
    const float fromDepth = offset.z;
    for (float elapsed = 0; elapsed < kZoomSeconds;) {
        elapsed += DeltaTime();
        if (localPlayer) Follow();
        // Halfway, at 0.25 seconds, a zoom from 18 to 20 stands at 19; the cap stops a long last
        // frame from overshooting.
        const float blend = std::min(elapsed / kZoomSeconds, 1.0f);
        offset.y = std::lerp(fromHeight, height, blend);
        offset.z = std::lerp(fromDepth, depth, blend);
        co_await NextFrame();
    }
}

}  // namespace railhead
