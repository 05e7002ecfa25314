#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_buffers.h"
#include "engine/render/viewpoint.h"
#include "engine/view/scenery.h"

namespace railhead {

/// All scenery as one mesh, of which each frame draws the triangles that can be seen.
///
/// A software renderer spends far more on a triangle that it throws away than it takes to leave it out here.
class MergedScenery {
public:
    enum class Kind { Solid, Ground, TranslucentGround, Translucent };

    MergedScenery(std::span<const SceneryPiece> pieces, float groundHeight);

    /// Draws with the current shader, in one call.
    void Draw(Kind kind, const Viewpoint& view, FrameStats& stats);

private:
    struct Face {
        Triangle corners;
        /// The eye sees the face from where this gives a positive distance.
        Vec4 plane;
    };

    /// Faces of one kind that lie close together.
    struct Patch {
        Kind kind = Kind::Solid;
        Extent extent;
        std::vector<Face> faces;
    };

    class Sorter;

    MeshBuffers buffers_{GL_STATIC_DRAW};
    std::vector<Patch> patches_;
    std::vector<Triangle> seen_;
};

}  // namespace railhead
