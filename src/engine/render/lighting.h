#pragma once

#include "engine/render/gl_objects.h"
#include "engine/render/light_bake.h"
#include "engine/render/stage.h"
#include "engine/render/viewpoint.h"

namespace railhead {

/// A `BakedLight` in the driver's memory.
struct LightMaps {
    explicit LightMaps(const BakedLight& light = {});

    Vec2 origin;
    Vec2 extent;
    float cellWidth;
    gl::Texture shadowHeights;
    gl::Texture ground;
};

/// The shaders that meshes are drawn with, and the light that they share.
class Lighting {
public:
    /// Any mesh: finds its own place in the baked shadows.
    const gl::Program solid;
    /// Level ground: takes its light straight from the baked picture, which is softer and cheaper.
    const gl::Program ground;
    /// Flattens a mesh onto the ground; its colour is what the ground is to be multiplied by.
    const gl::Program shadow;

    Lighting();

    /// Sets what the next meshes are seen from and lit by.
    void Apply(const Viewpoint& view, const Stage& stage, const LightMaps& maps);

private:
    gl::Buffer uniforms_;
};

}  // namespace railhead
