#pragma once

#include "base/random.h"
#include "engine/core/roster.h"
#include "engine/core/system.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/ribbon.h"

namespace railhead {

/// Moves a runtime's particles and trails once everything else has moved.
class Effects final : public System {
public:
    explicit Effects(Runtime& runtime) : runtime_(runtime) {}

    /// Those that are enabled and on active objects.
    Roster<ParticleEffect> particleEffects;
    Roster<Ribbon> ribbons;

    void Run(Phase phase) override;

    /// Effects have a random source of their own, so that none of them changes the course of a game.
    std::uint64_t NextSeed() { return seeds_.Next(); }

private:
    Runtime& runtime_;
    Random seeds_{1};
};

}  // namespace railhead
