/*
 * Puts characters together from separate models: a body, the items hung on its named nodes, a gun
 * in its hand, and an animator on the avatar above them. Models are loaded by folder and name, and
 * the nodes that later steps hang things on are looked up by name. `RegisterLooks` offers the same
 * body and item builders as templates for the wardrobe.
 */
#include "content/actors/character.h"

#include <fmt/core.h>

#include "content/actors/character_graph.h"
#include "content/actors/gait.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/view/model_objects.h"
#include "game/frontend/cosmetics/wardrobe.h"
#include "game/match/player/skin_list.h"
#include "game/match/player/skin_references.h"

namespace railhead {
namespace {

void BuildFromFolder(Object& root, std::string_view folder, std::string_view name) {
    BuildModel(root, root.GetRuntime().GetAssets().Get<Model>(fmt::format("{}/{}", folder, name)));
}

// Throws with both names, so a model without an expected node fails while it is built and not
// later through an empty reference.
Ref<Object> RequireNode(const Object& root, std::string_view model, std::string_view node) {
    Ref<Object> found = root.FindChild(node);
    if (!found) throw AssetError(fmt::format("The model {} lacks the node {}", model, node));
    return found;
}

void Wear(Object& point, const std::string& item) {
    if (!item.empty()) BuildItem(point.CreateChild(item), item);
}

}  // namespace

AttachPoints BuildBody(Object& root, std::string_view name) {
    BuildFromFolder(root, "characters", name);
    AttachPoints points{.hair = RequireNode(root, name, "HairSlot"),
                        .facialHair = RequireNode(root, name, "FacialHairSlot"),
                        .back = RequireNode(root, name, "BackSlot"),
                        .weaponHand = RequireNode(root, name, "WeaponHand")};
    root.Add<SkinReferences>([&](SkinReferences& references) {
        references.weaponParent = points.weaponHand;
        references.parentList = {{.key = skin_slots::kHair, .parent = points.hair},
                                 {.key = skin_slots::kFacialHair, .parent = points.facialHair},
                                 {.key = skin_slots::kBack, .parent = points.back}};
    });
    return points;
}

void BuildItem(Object& root, std::string_view name) {
    BuildFromFolder(root, "items", name);
}

GunPoints BuildGun(Object& root, std::string_view name) {
    BuildFromFolder(root, "weapons", name);
    return {.firePoint = RequireNode(root, name, "Muzzle"),
            .barrelTip = RequireNode(root, name, "BarrelTip")};
}

Animator& AddCharacterAnimator(Object& avatar) {
    const AnimatorGraph& graph = CharacterGraph(avatar.GetRuntime().GetAssets());
    Animator& animator = avatar.Add<Animator>([&](Animator& added) { added.SetGraph(graph); });
    // `Gait` reads the movement of the object it is on, so it belongs on the avatar, which root
    // motion moves, and not on the body below.
    avatar.Add<Gait>([&](Gait& gait) { gait.animator = animator; });
    return animator;
}

void SetTeamColour(const Object& root, Colour colour) {
    // Reaches only the renderers that exist at this moment; a model hung on later keeps its own
    // accent until this is called again.
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        renderer->material.accent = colour;
    }
}

void RegisterLooks(Registry& registry) {
    for (const WardrobeItem& worn : Wardrobe()) {
        // The builders keep just a view of this name, so its characters must outlive the
        // templates.
        const std::string_view art = worn.art;
        // Bodies need `BuildBody` for their attach points and `SkinReferences`. Both branches name
        // the type because two lambdas have no common one.
        const Registry::TemplateBuilder build =
            worn.slot == skin_slots::kMain
                ? Registry::TemplateBuilder([art](Object& root) { BuildBody(root, art); })
                : Registry::TemplateBuilder([art](Object& root) { BuildItem(root, art); });
        registry.AddTemplate(fmt::format("skins/{}", worn.value), build);
    }
}

Character BuildCharacter(Object& avatar, const CharacterLook& look) {
    Object& body = avatar.CreateChild(look.body);
    const AttachPoints points = BuildBody(body, look.body);
    Wear(*points.hair, look.hair);
    Wear(*points.facialHair, look.facialHair);
    Wear(*points.back, look.back);
    const GunPoints gun = BuildGun(points.weaponHand->CreateChild(look.gun), look.gun);
    // Comes after the items and the gun, which hang below the body and so are coloured with it.
    SetTeamColour(body, look.team);
    return {.animator = AddCharacterAnimator(avatar), .points = points, .gun = gun};
}

}  // namespace railhead
