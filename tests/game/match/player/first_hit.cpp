/*
 * Casts one ray of at most 50 units against the solid layers and returns an empty result when
 * nothing is struck.
 */
#include "game/match/player/first_hit.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"

namespace railhead::test {

FirstHit CastShot(Vec3 from, Vec3 to) {
    constexpr float kReach = 50;
    const auto hit =
        Use<Physics>().Raycast(from, glm::normalize(to - from), kReach, QueryFilter(layers::kSolid));
    if (!hit) return {};
    return {hit->GetObject(), hit->point};
}

}  // namespace railhead::test
