#include "content/match/player/avatar.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/view/camera.h"
#include "engine/view/vignette.h"
#include "game/match/player/view/follow_player.h"

namespace railhead {
namespace {

/// Looks down on the field from behind the avatar.
constexpr float kCameraPitch = 50;

}  // namespace

Object& BuildMatchCamera(Scene& scene, Vec3 start) {
    Object& eye = scene.Create("mainCamera");
    eye.SetRotation(Euler(kCameraPitch, 0, 0));
    eye.Add<Camera>();
    eye.Add<Vignette>();
    eye.Add<AudioListener>();
    const FollowPlayer& follow = eye.Add<FollowPlayer>();
    eye.SetPosition(Flat(start) + follow.offset);
    return eye;
}

}  // namespace railhead
