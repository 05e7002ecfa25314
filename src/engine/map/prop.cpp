#include "engine/map/prop.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/map/json_field.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"

namespace railhead {
namespace {

/// A pillar's sides stay upright for at least this much of its height, so that nobody climbs a squat one and
/// level shots do not graze past it.
constexpr float kUprightShare = 0.6f;

Prop::Solid ReadSolid(const JsonField& entry) {
    entry.AllowOnly({"shape", "center", "size"});
    const std::string shape = entry["shape"].Name();
    entry["shape"].Require(shape == "box" || shape == "pillar", "must be \"box\" or \"pillar\"");
    const Vec3 size = entry["size"].Triple();
    entry["size"].Require(size.x > 0 && size.y > 0 && size.z > 0, "must be above 0");
    return {shape == "pillar", entry["center"].Triple(), size};
}

/// A capsule whose lower cap is sunk below the pillar's foot.
void ShapeAsPillar(CapsuleCollider& capsule, const Prop::Solid& pillar) {
    const float radius = pillar.size.x / 2;
    const float upright = std::max(pillar.size.y - radius, pillar.size.y * kUprightShare);
    capsule.SetRadius(radius);
    capsule.SetHeight(upright + 2 * radius);
    capsule.SetCenter(pillar.center + kUp * (upright - pillar.size.y) / 2.0f);
}

}  // namespace

void Prop::AddColliders(Object& object) const {
    for (const Solid& solid : solids) {
        if (solid.round) {
            object.Add<CapsuleCollider>([&](CapsuleCollider& capsule) { ShapeAsPillar(capsule, solid); });
        } else {
            object.Add<BoxCollider>([&](BoxCollider& box) {
                box.SetSize(solid.size);
                box.SetCenter(solid.center);
            });
        }
    }
}

Prop Prop::Load(Assets& assets, std::string_view name) {
    Prop prop{.model = assets.Get<Model>(fmt::format("props/{}", name))};
    const JsonField colliders(prop.model.extras["colliders"],
                              fmt::format("The prop \"{}\" is damaged: colliders", name));
    for (const JsonField& entry : colliders.Items()) prop.solids.push_back(ReadSolid(entry));
    return prop;
}

}  // namespace railhead
