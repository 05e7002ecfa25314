#include "content/match/player/operators.h"

#include <fmt/format.h>

#include "content/actors/character.h"
#include "content/match/player/avatar.h"
#include "content/match/weapons/automatic_guns.h"
#include "content/match/weapons/shotgun.h"
#include "engine/core/registry.h"

namespace railhead {
namespace {

constexpr OperatorKit kOperators[] = {
    {.name = "AssaultRifle",
     .weapon = "assault_rifle",
     .ammo = 100,
     .addWeapon = AddAssaultRifle,
     .rigModel = RigAutomaticGun},
    {.name = "Shotgun", .weapon = "shotgun", .ammo = 20, .addWeapon = AddShotgun, .rigModel = RigShotgun},
};

}  // namespace

std::span<const OperatorKit> Operators() {
    return kOperators;
}

void RegisterOperators(Registry& registry) {
    for (const OperatorKit& kit : Operators()) {
        registry.AddTemplate(fmt::format("operators/{}", kit.name),
                             [&kit](Object& root) { BuildAvatar(root, kit); });
        registry.AddTemplate(fmt::format("weapons/{}", kit.name), [&kit](Object& root) {
            const GunPoints points = BuildGun(root, kit.weapon);
            if (kit.rigModel) kit.rigModel(root, points);
        });
    }
}

}  // namespace railhead
