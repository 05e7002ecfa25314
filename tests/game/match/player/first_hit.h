#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace railhead {
class Object;
}

namespace railhead::test {

/// What a shot from `from` toward `to` strikes first among what shots can hit, with where it strikes.
struct FirstHit {
    Ref<Object> object;
    Vec3 point{};
};

FirstHit CastShot(Vec3 from, Vec3 to);

}  // namespace railhead::test
