#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/effects/particle_effect.h"

namespace railhead {

/// The colours of something hot, from the inside out.
struct Heat {
    Colour core;
    Colour flame;
    Colour rim;
};

inline constexpr Heat kGunpowder{Colour::Hex(0xFFFDF0), Colour::Hex(0xFFD23E), Colour::Hex(0xFF7A1A)};
inline constexpr Heat kUltimateHeat{Colour::Hex(0xFFFFFF), Colour::Hex(0xF59BFF), Colour::Hex(0xA23CF2)};

/// Makes the streams that effects are put together from. Each is a burst of `count` particles, ready to use
/// or to adjust. Volume comes from small opaque meshes: see-through pixels are the dear ones.
class Streams {
public:
    explicit Streams(Object& root) : root_(root) {}

    /// One of the pictures in "particles/", which pops up and shrinks away.
    ParticleSettings Flash(std::string_view picture, Colour colour, Spread size, float seconds) const;
    /// Bright streaks that fly off in all directions.
    ParticleSettings Sparks(int count, const Heat& heat, Spread speed) const;
    /// Balls of smoke or dust that swell, drift upward and dwindle.
    ParticleSettings Puffs(int count, Gradient colours, Spread size, Spread speed, Spread lifetime) const;
    /// Splinters that are thrown up and fall.
    ParticleSettings Debris(int count, Colour colour, Spread size, Spread speed) const;
    /// A ring that races outward.
    ParticleSettings Wave(Colour colour, float size, float seconds) const;

    /// The first stream goes on the root and stands for the whole effect; the others go on children of it.
    /// Later streams are drawn over earlier ones.
    ParticleEffect& Add(std::string name, ParticleSettings settings);
    ParticleEffect& Whole() const { return *root_.Get<ParticleEffect>(); }

private:
    const Picture* PictureNamed(std::string_view name) const;
    const Mesh* MeshNamed(std::string_view name) const;

    Object& root_;
};

}  // namespace railhead
