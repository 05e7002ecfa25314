#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/model/mesh.h"

namespace railhead {

struct Model;

/// A mesh that never moves.
struct SceneryPiece {
    std::shared_ptr<const Mesh> mesh;
    /// From the mesh's space to the world's.
    Mat4 pose{1};
    /// Shadows are finest when their casters stand close together: turn this off for a far backdrop.
    bool castsShadow = true;
};

using SceneryPieces = std::vector<SceneryPiece>;

/// Adds every mesh of `model` in its rest pose.
void AddToScenery(SceneryPieces& pieces, const Model& model, const Mat4& pose, bool castsShadow = true);

/// The still part of a scene, in world space whatever its object's pose. The renderer merges the pieces and
/// bakes their shadows; runtimes share the list.
class Scenery : public Behaviour {
public:
    std::shared_ptr<const SceneryPieces> pieces;
};

}  // namespace railhead
