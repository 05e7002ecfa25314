#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

class PlayerMove;

/// Slides the match's camera along with the local avatar, and pulls it back while that aims.
class FollowPlayer : public Behaviour {
public:
    Ref<Object> localPlayer;
    /// x and z are from the avatar; y is the height above zero.
    Vec3 offset{0, 18, -11.5f};
    /// `offset.z` at rest and while aiming.
    float zValueIn = -11.5f;
    float zValueOut = -12.5f;

private:
    void LateUpdate() override;
    void Follow();
    Routine Zoom(float height, float depth);

    Ref<PlayerMove> playerMove;
    bool aimStarted = false;
};

}  // namespace railhead
