/*
 * Turns a table of operators into templates, two for each row: the avatar and the bare weapon
 * model. A row carries the names, the ammunition and the functions that differ between operators,
 * so the registering loop has no case for any single weapon. The builders run later, when a
 * template is used, and read their row from the table then. The shield and the pick are registered
 * once, outside the loop, because they do not depend on the operator.
 */
#include "content/match/player/operators.h"

#include <fmt/format.h>

#include "content/actors/character.h"
#include "content/match/player/avatar.h"
#include "content/match/weapons/automatic_guns.h"
#include "content/match/weapons/bows.h"
#include "content/match/weapons/flamethrower.h"
#include "content/match/weapons/launchers.h"
#include "content/match/weapons/shotgun.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/view/model_objects.h"
#include "game/match/player/view/model_companions.h"
#include "game/weapons/melee.h"

namespace railhead {
namespace {

// `name` becomes part of two template keys, so it must be unique, while `weapon` picks the model
// and may be spelt quite differently: "StickyGrenadeLauncher" goes with "sticky_launcher". Rows
// may share a rig function, as the launchers and the bows do.
constexpr OperatorKit kOperators[] = {
    {.name = "AssaultRifle",
     .weapon = "assault_rifle",
     .ammo = 100,
     .addWeapon = AddAssaultRifle,
     .rigModel = RigAutomaticGun},
    {.name = "Shotgun", .weapon = "shotgun", .ammo = 20, .addWeapon = AddShotgun, .rigModel = RigShotgun},
    // The other automatic guns.
    {.name = "AK47", .weapon = "ak47", .ammo = 90, .addWeapon = AddAk47, .rigModel = RigAk47},
    {.name = "Minigun", .weapon = "minigun", .ammo = 150, .addWeapon = AddMinigun, .rigModel = RigMinigun},
    {.name = "Buttercup",
     .weapon = "buttercup",
     .ammo = 100,
     .addWeapon = AddButtercup,
     .rigModel = RigButtercup},
    {.name = "Bulldog", .weapon = "bulldog", .ammo = 30, .addWeapon = AddBulldog, .rigModel = RigBulldog},
    // The launchers share one mechanism and twelve shots.
    {.name = "GrenadeLauncher",
     .weapon = "grenade_launcher",
     .ammo = 12,
     .addWeapon = AddGrenadeLauncher,
     .rigModel = RigLauncher},
    {.name = "StickyGrenadeLauncher",
     .weapon = "sticky_launcher",
     .ammo = 12,
     .addWeapon = AddStickyGrenadeLauncher,
     .rigModel = RigLauncher},
    {.name = "RocketLauncher",
     .weapon = "rocket_launcher",
     .ammo = 12,
     .addWeapon = AddRocketLauncher,
     .rigModel = RigLauncher},
    {.name = "SentryLauncher",
     .weapon = "sentry_launcher",
     .ammo = 12,
     .addWeapon = AddSentryLauncher,
     .rigModel = RigLauncher},
    // The flamethrower, and the two bows on one mechanism.
    {.name = "Flamethrower",
     .weapon = "flamethrower",
     .ammo = 100,
     .addWeapon = AddFlamethrower,
     .rigModel = RigFlamethrower},
    {.name = "Bow", .weapon = "bow", .ammo = 20, .addWeapon = AddBow, .rigModel = RigBow},
    {.name = "Autobow", .weapon = "autobow", .ammo = 30, .addWeapon = AddAutobow, .rigModel = RigBow},
};

/// Across, up and ahead.
constexpr Vec3 kStrikeBox{1.2f, 1, 1.4f};

// `file` is the bare name: "melee" loads the model "weapons/melee". Unlike the guns, these have no
// gun points and no rig step.
void BuildHandHeld(Object& root, std::string_view file) {
    BuildModel(root, root.GetRuntime().GetAssets().Get<Model>(fmt::format("weapons/{}", file)));
}

/// The pick's box, which hits what is just ahead of the avatar while the pick is out.
void AddStrike(Object& pick) {
    // A child of the pick, so it moves with the pick.
    Object& strike = pick.CreateChild("Strike");
    BoxCollider& box = strike.Add<BoxCollider>();
    // A trigger reports overlaps without pushing anything, so the pick does not shove what it
    // touches.
    box.SetTrigger(true);
    box.SetSize(kStrikeBox);
    strike.Add<Melee>([&](Melee& added) { added.boxCollider = box; });
}

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// references to its rows.
std::span<const OperatorKit> Operators() {
    return kOperators;
}

void RegisterOperators(Registry& registry) {
    for (const OperatorKit& kit : Operators()) {
        // The capture by reference outlives the loop because `kit` refers to the table's own
        // element, not to a copy. Were `Operators` to return a temporary container, these builders
        // would be left dangling. The row "AK47" yields "operators/AK47" here and "weapons/AK47"
        // below.
        registry.AddTemplate(fmt::format("operators/{}", kit.name),
                             [&kit](Object& root) { BuildAvatar(root, kit); });
        registry.AddTemplate(fmt::format("weapons/{}", kit.name), [&kit](Object& root) {
            const GunPoints points = BuildGun(root, kit.weapon);
            // The rig needs the points that `BuildGun` returns, so it comes second. A row may
            // leave it null, and the model then stays bare.
            if (kit.rigModel) kit.rigModel(root, points);
            // Looks up the renderer on the root, so the model must have been built by now.
            root.Add<MeshReference>(
                [&](MeshReference& added) { added.meshFilter = root.Get<MeshRenderer>(); });
        });
    }
    // Every character carries these under its weapon hand, hidden until they are used.
    registry.AddTemplate("weapons/QuantumShield",
                         [](Object& root) { BuildHandHeld(root, "quantum_shield"); });
    // The pick is a model with a strike box; the shield above is a model alone.
    registry.AddTemplate("weapons/Melee", [](Object& root) {
        BuildHandHeld(root, "melee");
        AddStrike(root);
    });
}

}  // namespace railhead
