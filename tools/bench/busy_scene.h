#pragma once

#include "engine/core/runtime.h"

namespace railhead::bench {

/// A match-sized load for the engine, laid out by the runtime's random source: 300 static colliders, 6 bodies
/// that never come to rest, 40 triggers, 1,000 behaviours that update and 200 routines.
struct BusyScene {
    explicit BusyScene(Runtime& runtime);
    BusyScene(const BusyScene&) = delete;

    /// What has happened in it so far.
    struct Tally {
        long updates = 0;
        long resumptions = 0;
        long collisions = 0;
        long triggerEnters = 0;

        bool operator==(const Tally&) const = default;
    };

    std::vector<Vec3> BodyPositions() const;

    Tally tally;
    /// The parent of the static colliders.
    Ref<Object> scenery;
    std::vector<Ref<Object>> bodies;
};

}  // namespace railhead::bench
