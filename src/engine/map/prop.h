#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace railhead {

class Assets;
class Object;
struct Model;

/// A model under "models/props/" with the colliders that its scene's extras list.
struct Prop {
    /// A box, or a round pillar as wide as `size.x`, in the model's space.
    struct Solid {
        bool round = false;
        Vec3 center{};
        Vec3 size{};
    };

    const Model& model;
    std::vector<Solid> solids;

    void AddColliders(Object& object) const;

    /// For `Assets::Get`.
    static Prop Load(Assets& assets, std::string_view name);
};

}  // namespace railhead
