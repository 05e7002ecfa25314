/*
 * Loads a model by reading its file through Assets and passing the bytes to Decode, whose failure
 * becomes an AssetError with the file's name. The lookups scan by name, and NodeToModel combines
 * the placements of a node and its ancestors.
 */
#include "engine/model/model.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"

namespace railhead {

Model Model::Load(Assets& assets, std::string_view name) {
    const std::string file = fmt::format("models/{}.glb", name);
    Result<Model> model = Decode(assets.Read(file));
    if (!model) throw AssetError(fmt::format("The asset {} is damaged: {}", file, model.Message()));
    return std::move(*model);
}

const ModelNode* Model::FindNode(std::string_view name) const {
    // The first of several equal names wins. The result points into the node list, so it lasts no
    // longer than that list's storage.
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    return found == nodes.end() ? nullptr : &*found;
}

std::shared_ptr<const Clip> Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip->name == name; });
    return found == clips.end() ? nullptr : *found;
}

glm::mat4 Model::NodeToModel(const ModelNode& node) const {
    const glm::mat4 moved = glm::translate(glm::mat4(1), node.position);
    const glm::mat4 local = glm::scale(moved * glm::mat4_cast(node.rotation), node.scale);
    // Climbs to the root by recursion; the parent's matrix stands on the left because the node's
    // own placement applies first.
    return node.parent == ModelNode::kNoParent ? local : NodeToModel(nodes[node.parent]) * local;
}

}  // namespace railhead
