#include "game/match/player/view/model_companions.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/view/mesh_renderer.h"
#include "game/weapons/weapon.h"

namespace railhead {
namespace {

/// The meshes of a weapon's skins, by the name of the weapon model's template and the skin's number.
std::string SkinMesh(std::string_view weapon, int index) {
    return fmt::format("BakedMeshes/WeaponSkins/{}/{}", weapon, index);
}

/// The model's own mesh, if the build has such a model.
std::shared_ptr<const Mesh> FindMesh(Assets& assets, const std::string& model) {
    if (!assets.Has(fmt::format("models/{}.glb", model))) return nullptr;
    const Model& found = assets.Get<Model>(model);
    return found.nodes.empty() ? nullptr : found.nodes.front().mesh;
}

}  // namespace

void MeshReference::ShowSkin(std::string_view weapon, int index) {
    if (!meshFilter) return;
    Assets& assets = GetRuntime().GetAssets();
    std::shared_ptr<const Mesh> mesh = FindMesh(assets, SkinMesh(weapon, index));
    if (!mesh && index != 0) {
        log::Warning("{} has no skin {}; it shows its standard look", weapon, index);
        mesh = FindMesh(assets, SkinMesh(weapon, 0));
    }
    if (mesh) meshFilter->mesh = std::move(mesh);
}

void SetReferences::OnCreate() {
    const Ref<Weapon> behaviour = GetObject().Get<Weapon>();
    if (behaviour && weapon) behaviour->SetWeaponReferences(*weapon);
}

}  // namespace railhead
