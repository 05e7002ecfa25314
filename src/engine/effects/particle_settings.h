#pragma once

#include "engine/animation/curve.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/model/mesh.h"
#include "engine/model/picture.h"

namespace railhead {

/// How an effect's pixels meet what is behind them.
enum class EffectBlend { Alpha, Additive };

/// The range from which each particle draws its own value.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

/// When particles are born.
struct ParticleEmission {
    /// Born together at the start of every cycle.
    int burst = 0;
    /// Born per second while a cycle runs.
    float rate = 0;
    /// Seconds from playing to the first cycle.
    float delay = 0;
    /// Seconds in a cycle.
    float duration = 0.1f;
    bool loop = false;
};

/// Where particles are born and which way they fly, in the space of the effect's object.
struct ParticleSource {
    enum class Shape {
        /// From a disc, along +z and up to `angle` away from it.
        Cone,
        /// From a ball, outward.
        Sphere,
        /// From the upper half of a ball, outward.
        Dome,
        /// From a level circle, outward and `angle` upward.
        Ring,
    };

    Shape shape = Shape::Cone;
    float radius = 0;
    /// Degrees.
    float angle = 0;
    Vec3 offset{0};
};

/// How particles are drawn.
struct ParticleLook {
    enum class Form {
        /// A square that faces the camera.
        Billboard,
        /// A strip that faces the camera and trails behind the particle; the picture's right edge leads.
        Streak,
        /// A level square, for marks and waves on the ground.
        Flat,
        /// `mesh`, opaque and scaled by the particle's size.
        Solid,
    };

    Form form = Form::Billboard;
    EffectBlend blend = EffectBlend::Alpha;
    /// Multiplied by the particle's colour; plain white when empty.
    const Picture* picture = nullptr;
    const Mesh* mesh = nullptr;
    /// Whether the sun shades a solid particle.
    bool lit = true;
    /// A streak is as long as it is wide, plus the way it flies in this many seconds.
    float streakSeconds = 0.03f;
};

/// Everything that describes one stream of particles.
struct ParticleSettings {
    ParticleEmission emission;
    ParticleSource source;
    /// Seconds.
    Spread lifetime = 1;
    Spread speed = 0;
    /// Width in units; the object's scale multiplies it, and speeds and the source too.
    Spread size = 1;
    /// Degrees at birth, and degrees a second.
    Spread angle = 0;
    Spread spin = 0;
    /// Read at the share of its life that a particle has behind it.
    Curve sizeOverLife{1};
    Gradient colourOverLife{kWhite};
    /// Downward acceleration in units/s²; smoke has a negative one.
    float gravity = 0;
    /// How quickly particles lose speed, per second.
    float drag = 0;
    /// Whether living particles move along with the object or stay behind in the world.
    bool followsObject = false;
    /// Whether the effect plays whenever its object is activated.
    bool playOnEnable = true;
    /// A particle that meets a collider on these layers is reported and dies.
    LayerMask collidesWith{};
    float collisionRadius = 0.1f;
    ParticleLook look;
};

/// A particle as it is drawn, in world space.
struct ParticleSprite {
    Vec3 position;
    /// From a streak's tail to its head, which is at `position`; zero for the other forms.
    Vec3 streak;
    float size;
    /// Radians: about the view for a billboard, about y for a flat one, about `axis` for a solid.
    float angle;
    Vec3 axis;
    Colour colour;
};

}  // namespace railhead
