#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/view/light_rig.h"
#include "engine/view/mesh_renderer.h"
#include "engine/view/scenery.h"

namespace railhead {

class ParticleEffect;
class Ribbon;
class Vignette;

/// A mesh where it stands in this frame.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Mat4 pose{1};
    Material material;
    Shadow shadow = Shadow::None;
};

using SceneryLists = std::vector<std::shared_ptr<const SceneryPieces>>;

/// Everything that one camera could see in this frame.
struct Stage {
    /// With the sun turned into the world, of length 1 and above the horizon.
    Daylight daylight;
    const Vignette* vignette = nullptr;
    SceneryLists scenery;
    /// Solid particles are among these.
    std::vector<MeshDraw> meshes;
    std::vector<const ParticleEffect*> effects;
    std::vector<const Ribbon*> ribbons;

    /// All scenes, without what stands before a preview camera.
    static Stage OfWorld(Runtime& runtime);
    /// The children of `root`.
    static Stage Below(const Object& root);
};

}  // namespace railhead
