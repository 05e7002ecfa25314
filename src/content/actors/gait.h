#pragma once

#include "engine/animation/animator.h"

namespace railhead {

/// Tells a character's legs which way it is going, as seen from where it faces.
class Gait final : public Behaviour {
public:
    static constexpr const char* kSideways = "StrideSideways";
    static constexpr const char* kOnward = "StrideOnward";
    static constexpr const char* kPace = "StridePace";

    Ref<Animator> animator;

    /// The direction of "H" and "V" in the world, or zero.
    static Vec3 Steering(const Animator& animator);

private:
    void OnEnable() override;
    void LateUpdate() override;

    Vec3 lastPosition_{};
    Vec3 way_ = kForward;
};

}  // namespace railhead
