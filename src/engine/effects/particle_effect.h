#pragma once

#include <vector>

#include "base/random.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/effects/particle_settings.h"

namespace railhead {

/// One stream of particles. A whole effect is such a stream with more on the objects below it: playing,
/// stopping and the report of the end take those in. Deactivation ends it at once, without a report.
class ParticleEffect final : public Behaviour {
public:
    ParticleSettings settings;
    /// One particle has met a collider, at this point.
    Event<Collider&, Vec3> collided;
    /// Emission has ended, by itself or by `Stop`, and the last particle has died.
    Event<> stopped;

    /// Starts over, except for streams that are looping already. On an inactive object it takes effect with
    /// the activation.
    void Play();
    /// Ends the emission; living particles play out.
    void Stop();
    /// Whether particles are living or still to come.
    bool IsPlaying() const;

    void AppendSprites(std::vector<ParticleSprite>& sprites) const;

private:
    friend class Effects;

    /// In the object's space if it follows the object, else in the world's.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void Step(float seconds);
    void Emit(float seconds);
    void Spawn(float age);
    void Fly(Particle& particle, float seconds);
    bool IsAlive() const;
    Vec3 ToWorld(Vec3 point) const;

    std::vector<Particle> particles_;
    Random random_{0};
    /// Seconds into the emission; negative during the delay.
    float time_ = 0;
    float nextBurst_ = 0;
    float nextSingle_ = 0;
    /// Until the longest-lived particle dies of age.
    float secondsLeft_ = 0;
    bool emitting_ = false;
    bool awaitingEnd_ = false;
};

}  // namespace railhead
