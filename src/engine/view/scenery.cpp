/*
 * Flattens a model into world-space pieces, taking each mesh through its node's place in the
 * model, then `pose`.
 */
#include "engine/view/scenery.h"

#include "engine/model/model.h"

namespace railhead {

void AddToScenery(SceneryPieces& pieces, const Model& model, const Mat4& pose, bool castsShadow) {
    for (const ModelNode& node : model.nodes) {
        if (node.mesh) pieces.push_back({node.mesh, pose * model.NodeToModel(node), castsShadow});
    }
}

}  // namespace railhead
