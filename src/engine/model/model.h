#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/model/clip.h"
#include "engine/model/mesh.h"

namespace railhead {

class Assets;

/// One named part of a model, placed relative to its parent.
struct ModelNode {
    static constexpr int kNoParent = -1;

    std::string name;
    int parent = kNoParent;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    /// Empty for bones and attach points.
    std::shared_ptr<const Mesh> mesh;
    Json extras;
};

/// A tree of rigid parts with its animation clips, in game coordinates.
struct Model {
    /// Depth first: a parent comes before its children, and siblings keep the file's order.
    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<const Clip>> clips;
    /// Those of the file's scene.
    Json extras;

    /// For `Assets::Get`: reads "models/<name>.glb".
    static Model Load(Assets& assets, std::string_view name);
    /// Reads a binary glTF file that refers to no other.
    static Result<Model> Decode(std::string_view bytes);

    const ModelNode* FindNode(std::string_view name) const;
    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    /// From the node's space to the model's, in the rest pose.
    glm::mat4 NodeToModel(const ModelNode& node) const;
};

}  // namespace railhead
