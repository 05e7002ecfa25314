#pragma once

#include <array>

#include "content/actors/character.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particle_effect.h"

namespace railhead {

/// Plays a fighter in the showcase: runs rounds about its post, fires bursts at its foe, and rolls.
class StandIn : public Behaviour {
public:
    Vec3 post{};
    /// Seconds by which it is ahead of the common rhythm, so that no two act alike.
    float headStart = 0;
    Ref<Object> foe;
    /// What its shots can hit.
    LayerMask targets;
    Character character;
    Ref<ParticleEffect> muzzleFlash;
    Ref<AudioSource> voice;
    std::array<const AudioClip*, 3> shotSounds{};

private:
    void Start() override;
    void Update() override;

    Routine Fight();
    void Shoot();

    bool aiming_ = false;
};

/// Plays an effect at a point, and removes it when it is over.
void SpawnEffect(Runtime& runtime, const Template& build, Vec3 point, Vec3 direction = kForward);

}  // namespace railhead
