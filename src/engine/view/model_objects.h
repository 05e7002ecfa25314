#pragma once

#include "engine/view/mesh_renderer.h"

namespace railhead {

struct Model;

/// Makes an object for each of the model's nodes, with its name and rest pose, and returns the first: the
/// model's root, which is a child of `parent`.
Object& CreateModel(Object& parent, const Model& model, const Material& material = {},
                    Shadow shadow = Shadow::Projected);

/// The same, but `root` itself stands for the model's root node and keeps its own name and pose.
void BuildModel(Object& root, const Model& model, const Material& material = {},
                Shadow shadow = Shadow::Projected);

/// Gives every mesh on or below `root` this material.
void SetMaterialOfTree(const Object& root, const Material& material);

}  // namespace railhead
