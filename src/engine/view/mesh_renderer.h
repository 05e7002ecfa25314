#pragma once

#include <memory>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/model/mesh.h"

namespace railhead {

inline constexpr std::string_view kAccentPart = "team";

/// How a mesh's colours are shown. A plain value: assign another to swap it.
struct Material {
    /// Multiplies all colours. With an alpha below 1 the mesh is see-through.
    Colour tint;
    /// Multiplies only the parts of the mesh that are named `kAccentPart`.
    Colour accent;
    /// Shown at full brightness, without sun or shade.
    bool unlit = false;
    /// Adds its light to what is behind it.
    bool additive = false;

    bool operator==(const Material&) const = default;
};

/// What a moving thing throws on the ground. See-through meshes throw nothing.
enum class Shadow {
    None,
    /// A soft spot below it.
    Blob,
    /// Its outline, away from the sun.
    Projected,
};

/// Shows a mesh at its object.
class MeshRenderer : public Behaviour {
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;
    Shadow shadow = Shadow::Projected;
};

}  // namespace railhead
