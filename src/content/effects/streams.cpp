/*
 * Supplies the stock particle settings that effects start from, and attaches finished streams to
 * an object. The makers only fill in and return settings, looking up their picture or mesh through
 * the root's runtime; nothing appears in the scene until Add. Add decides by the root's state
 * where a stream goes, so Whole may be called only after the first Add.
 */
#include "content/effects/streams.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"

namespace railhead {

using Form = ParticleLook::Form;
using Origin = ParticleSource::Shape;

constexpr Spread kAnyAngle{0, 360};

// One particle, turned at random so that repeated flashes look different. It pops from 0.8 to full
// size in the first 30 percent of its life: 0.018 seconds of a 0.06-second flash.
ParticleSettings Streams::Flash(std::string_view picture, Colour colour, Spread size, float seconds) const {
    return {.emission = {.burst = 1},
            .lifetime = seconds,
            .size = size,
            .angle = kAnyAngle,
            .sizeOverLife = {{0, 0.8f}, {0.3f, 1}, {1, 0.35f}},
            .colourOverLife = Gradient(colour),
            .look = {.picture = PictureNamed(picture)}};
}

ParticleSettings Streams::Sparks(int count, const Heat& heat, Spread speed) const {
    return {.emission = {.burst = count},
            .source = {.shape = Origin::Sphere, .radius = 0.1f},
            .lifetime = {0.16f, 0.34f},
            .speed = speed,
            .size = {0.17f, 0.25f},
            .sizeOverLife = {{0.4f, 1}, {1, 0.2f}},
            .colourOverLife = {{0, heat.core}, {0.35f, heat.flame}, {1, heat.rim}},
            .gravity = 12,
            .drag = 5,
            .look = {.form = Form::Streak, .picture = PictureNamed("streak"), .streakSeconds = 0.06f}};
}

ParticleSettings Streams::Puffs(int count, Gradient colours, Spread size, Spread speed,
                                Spread lifetime) const {
    // The dome is half as wide in radius as the smallest puff, so the puffs start as one
    // overlapping clump: sizes from 1.1 give a radius of 0.55.
    return {.emission = {.burst = count},
            .source = {.shape = Origin::Dome, .radius = size.min / 2},
            .lifetime = lifetime,
            .speed = speed,
            .size = size,
            .angle = {-50, 50},
            .sizeOverLife = {{0, 0.35f}, {0.2f, 1}, {0.55f, 0.8f}, {1, 0}},
            .colourOverLife = std::move(colours),
            .gravity = -4,
            .drag = 5,
            .look = {.form = Form::Solid, .mesh = MeshNamed("puff"), .lit = false}};
}

ParticleSettings Streams::Debris(int count, Colour colour, Spread size, Spread speed) const {
    return {.emission = {.burst = count},
            .source = {.shape = Origin::Dome, .radius = 0.1f},
            .lifetime = {0.45f, 0.75f},
            .speed = speed,
            .size = size,
            .angle = kAnyAngle,
            .spin = {-720, 720},
            .sizeOverLife = {{0.7f, 1}, {1, 0}},
            .colourOverLife = Gradient(colour),
            .gravity = 20,
            .drag = 1,
            .look = {.form = Form::Solid, .mesh = MeshNamed("splinter")}};
}

// Growth is quick, then slow: 78 percent of the size is reached after 35 percent of the time. Only
// from then on does the colour fade, down to nothing at full size.
ParticleSettings Streams::Wave(Colour colour, float size, float seconds) const {
    return {.emission = {.burst = 1},
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = {{0, 0.25f}, {0.35f, 0.78f}, {1, 1}},
            .colourOverLife = {{0.35f, colour}, {1, colour.WithAlpha(0)}},
            .look = {.picture = PictureNamed("ring")}};
}

ParticleEffect& Streams::Add(std::string name, ParticleSettings settings) {
    // The root having no effect yet is what marks the first stream. Its name is then dropped and
    // the root keeps its own. A root that already carries an effect gets children only.
    Object& object = root_.Get<ParticleEffect>() ? root_.CreateChild(std::move(name)) : root_;
    return object.Add<ParticleEffect>([&](ParticleEffect& effect) { effect.settings = std::move(settings); });
}

const Picture* Streams::PictureNamed(std::string_view name) const {
    return &root_.GetRuntime().GetAssets().Get<Picture>(fmt::format("particles/{}", name));
}

// Takes the mesh of the model's first node, so a particle model must have it there. The pointer
// does not own the mesh; the model does.
const Mesh* Streams::MeshNamed(std::string_view name) const {
    return root_.GetRuntime()
        .GetAssets()
        .Get<Model>(fmt::format("particles/{}", name))
        .nodes.at(0)
        .mesh.get();
}

}  // namespace railhead
