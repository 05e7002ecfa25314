#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "content/actors/character.h"
#include "content/registry.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/model/model.h"
#include "engine/model/picture.h"
#include "game/frontend/cosmetics/wardrobe.h"
#include "game/match/player/skin_list.h"
#include "game/match/player/skin_references.h"
#include "support/world.h"

namespace railhead::test {
namespace {

std::string ModelOf(const WardrobeItem& worn) {
    return fmt::format("{}/{}", worn.slot == skin_slots::kMain ? "characters" : "items", worn.art);
}

std::vector<const WardrobeItem*> InSlot(std::string_view slot) {
    std::vector<const WardrobeItem*> found;
    for (const WardrobeItem& worn : Wardrobe())
        if (worn.slot == slot) found.push_back(&worn);
    return found;
}

/// The corners of a model's meshes in the rest pose, moved by `placed`: each once, or three per triangle.
std::vector<glm::vec3> Corners(const Model& model, const glm::mat4& placed, bool ofTriangles) {
    std::vector<glm::vec3> corners;
    for (const ModelNode& node : model.nodes) {
        if (!node.mesh) continue;
        const glm::mat4 toModel = placed * model.NodeToModel(node);
        const auto add = [&](glm::vec3 corner) {
            corners.push_back(glm::vec3(toModel * glm::vec4(corner, 1)));
        };
        if (!ofTriangles) std::ranges::for_each(node.mesh->positions, add);
        if (ofTriangles)
            for (const std::uint32_t index : node.mesh->indices) add(node.mesh->positions[index]);
    }
    return corners;
}

/// The triangles of one node's mesh, three corners each, in its model's space.
std::vector<glm::vec3> Corners(const Model& model, const ModelNode& node) {
    std::vector<glm::vec3> corners;
    const glm::mat4 toModel = model.NodeToModel(node);
    for (const std::uint32_t index : node.mesh->indices)
        corners.push_back(glm::vec3(toModel * glm::vec4(node.mesh->positions[index], 1)));
    return corners;
}

/// Per corner of an item, how far it stands out of a body in the direction `outward` (a unit axis, such as
/// (0, 0, -1)): its height over the body's outer surface there, below zero when it is in the body, and
/// infinite when no part of the body is behind it. Only faces that look that way count: one seen at a slant,
/// such as the underside of the chin from the front, says nothing of what is in front of it.
std::vector<float> Heights(const std::vector<glm::vec3>& body, const std::vector<glm::vec3>& item,
                           glm::vec3 outward) {
    constexpr float kNone = std::numeric_limits<float>::infinity();
    const int axis = outward.x != 0 ? 0 : outward.y != 0 ? 1 : 2;
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const float sign = outward[axis];
    const auto across = [&](glm::vec3 point) { return glm::vec2(point[u], point[v]); };
    glm::vec2 low(kNone), high(-kNone);
    for (const glm::vec3& corner : item) {
        low = glm::min(low, across(corner));
        high = glm::max(high, across(corner));
    }
    // The body's triangles across from the item, filed by the cells of a grid over it.
    constexpr int kCells = 24;
    const glm::vec2 cell = glm::max(high - low, 1e-6f) / static_cast<float>(kCells);
    const auto column = [&](float at, int dimension) {
        return std::clamp(static_cast<int>((at - low[dimension]) / cell[dimension]), 0, kCells - 1);
    };
    constexpr float kFacing = 0.3f;
    std::vector<std::vector<std::size_t>> cells(kCells * kCells);
    for (std::size_t first = 0; first + 2 < body.size(); first += 3) {
        const glm::vec3 normal = glm::cross(body[first + 1] - body[first], body[first + 2] - body[first]);
        if (glm::dot(normal, outward) < kFacing * glm::length(normal)) continue;
        const glm::vec2 a = across(body[first]), b = across(body[first + 1]), c = across(body[first + 2]);
        const glm::vec2 least = glm::min(glm::min(a, b), c), most = glm::max(glm::max(a, b), c);
        if (glm::any(glm::greaterThan(least, high)) || glm::any(glm::lessThan(most, low))) continue;
        for (int x = column(least.x, 0); x <= column(most.x, 0); ++x)
            for (int y = column(least.y, 1); y <= column(most.y, 1); ++y)
                cells[x * kCells + y].push_back(first);
    }
    std::vector<float> heights;
    for (const glm::vec3& corner : item) {
        float surface = -kNone;
        for (const std::size_t first : cells[column(corner[u], 0) * kCells + column(corner[v], 1)]) {
            const glm::vec3 a = body[first], b = body[first + 1], c = body[first + 2];
            const glm::vec2 ab = across(b) - across(a), ac = across(c) - across(a),
                            ap = across(corner) - across(a);
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (std::abs(area) < 1e-9f) continue;
            const float s = (ap.x * ac.y - ap.y * ac.x) / area, t = (ab.x * ap.y - ab.y * ap.x) / area;
            if (s < 0 || t < 0 || s + t > 1) continue;
            surface = std::max(surface, sign * (a[axis] + s * (b[axis] - a[axis]) + t * (c[axis] - a[axis])));
        }
        heights.push_back(surface == -kNone ? kNone : sign * corner[axis] - surface);
    }
    return heights;
}

/// How an item lies on a body, seen from each of the directions in which its slot faces out.
struct Fit {
    /// The largest, over those directions, of the height of the item's lowest corner: above zero the item
    /// floats clear of the body on that side.
    float gap = -std::numeric_limits<float>::infinity();
    /// How far its farthest corner stands out of the part of the body that carries its slot: a hat above the
    /// crown, a beard in front of the face. Below zero the item is sunk into that part.
    float rise = -std::numeric_limits<float>::infinity();
};

/// `body` is all of the body, `carrier` the triangles of the bone that its slot is on.
Fit Measure(const std::vector<glm::vec3>& body, const std::vector<glm::vec3>& carrier,
            const std::vector<glm::vec3>& item, std::span<const glm::vec3> outward) {
    Fit fit;
    for (const glm::vec3 side : outward) {
        fit.gap = std::max(fit.gap, std::ranges::min(Heights(body, item, side)));
        for (const float height : Heights(carrier, item, side))
            if (std::isfinite(height)) fit.rise = std::max(fit.rise, height);
    }
    return fit;
}

class WardrobeArt : public testing::Test {
protected:
    static RuntimeSettings Settings() {
        RuntimeSettings settings;
        settings.registry = GameRegistry();
        return settings;
    }

    World world{Settings()};
    Assets& assets = world.runtime.GetAssets();
};

TEST_F(WardrobeArt, EveryValueHasItsTemplateModelAndPictureAndEveryBodyItsAttachPoints) {
    for (const WardrobeItem& worn : Wardrobe()) {
        SCOPED_TRACE(worn.value);
        const std::string resource = fmt::format("skins/{}", worn.value);
        ASSERT_NE(world.runtime.GetRegistry().FindTemplate(resource), nullptr);
        const Model& model = assets.Get<Model>(ModelOf(worn));
        const Ref<Object> made = world.runtime.Instantiate(resource);
        ASSERT_TRUE(made);
        // A body without its points would have thrown on being made.
        EXPECT_EQ(static_cast<bool>(made->Get<SkinReferences>()), worn.slot == skin_slots::kMain);
        if (worn.slot == skin_slots::kMain) {
            for (const char* point : {"HairSlot", "FacialHairSlot", "BackSlot", "WeaponHand"})
                EXPECT_NE(model.FindNode(point), nullptr) << point;
        }

        const Picture& picture = assets.Get<Picture>(fmt::format("skins/{}", worn.value));
        const auto opaque =
            std::ranges::count_if(picture.pixels, [](glm::u8vec4 pixel) { return pixel.a > 128; });
        EXPECT_GT(opaque, picture.width * picture.height / 10) << "The picture shows too little of the model";
        EXPECT_LT(opaque, picture.width * picture.height * 9 / 10)
            << "The picture has no room around the model";
    }
}

struct SlotFit {
    std::string_view slot;
    const char* point;
    /// The ways the slot faces out of the body: a hat is seen from above, and what hangs from it from behind.
    std::vector<glm::vec3> outward;
};

const SlotFit kSlotFits[] = {
    {skin_slots::kHair, "HairSlot", {{0, 1, 0}, {0, 0, -1}}},
    {skin_slots::kFacialHair, "FacialHairSlot", {{0, 0, 1}}},
    {skin_slots::kBack, "BackSlot", {{0, 0, -1}}},
};
/// An item may float this far off the body before it shows.
constexpr float kMostGap = 0.02f;
/// It must stand this far out of the part that carries it, or it is lost in it.
constexpr float kLeastRise = 0.04f;

TEST_F(WardrobeArt, EveryBodyWearsEveryItemWithoutFloatingOrSinkingIn) {
    for (const WardrobeItem* body : InSlot(skin_slots::kMain)) {
        const Model& figure = assets.Get<Model>(ModelOf(*body));
        const std::vector<glm::vec3> surface = Corners(figure, glm::mat4(1), true);
        for (const SlotFit& slot : kSlotFits) {
            const ModelNode& point = *figure.FindNode(slot.point);
            const ModelNode& bone = figure.nodes.at(point.parent);
            const std::vector<glm::vec3> carrier = Corners(figure, bone);
            for (const WardrobeItem* item : InSlot(slot.slot)) {
                const Model& worn = assets.Get<Model>(ModelOf(*item));
                const std::vector<glm::vec3> corners = Corners(worn, figure.NodeToModel(point), false);
                const Fit fit = Measure(surface, carrier, corners, slot.outward);
                SCOPED_TRACE(fmt::format("{} on the {}: gap {:.3f}, rise {:.3f}", item->art, body->art,
                                         fit.gap, fit.rise));
                EXPECT_LT(fit.gap, kMostGap);
                EXPECT_GT(fit.rise, kLeastRise);
            }
        }
    }
}

}  // namespace
}  // namespace railhead::test
