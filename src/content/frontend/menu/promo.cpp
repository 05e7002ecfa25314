/*
 * Builds the promo scene: the menu set, three characters and a canvas with the title and a version
 * label. A PromoScene on the root object receives the characters' animators and the version label
 * as they are made.
 */
#include "content/actors/character.h"
#include "content/frontend/menu/menu_scene.h"
#include "content/frontend/menu/menu_set.h"
#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "game/backend/notices/promo_scene.h"

namespace railhead {
namespace {

using namespace kit;

struct Actor {
    Vec3 place;
    float yaw;
    CharacterLook look;
};

}  // namespace

void BuildPromoScene(Scene& scene) {
    // The outer two mirror each other about x = 0, and their yaws lie 26 to either side of the
    // middle one's 186.
    const std::array<Actor, 3> cast{{
        {{0, 0, 0.9f}, 186, {.team = kOwnSide}},
        {{-1.9f, 0, 1.6f}, 160, {.facialHair = "", .back = "bedroll", .gun = "shotgun", .team = kOtherSide}},
        {{1.9f, 0, 1.6f}, 212, {.hair = "", .team = kBrass}},
    }};
    BuildMenuSet(scene);
    Object& root = scene.Create("Promo");
    PromoScene& promo = root.Add<PromoScene>();
    // The index pairs each cast entry with a slot in `promo.characters`, which therefore needs at
    // least three.
    for (std::size_t i = 0; i < cast.size(); ++i) {
        Object& actor = scene.Create("Actor", cast[i].place);
        actor.SetRotation(Euler(0, cast[i].yaw, 0));
        promo.characters[i] = BuildCharacter(actor, cast[i].look).animator;
    }

    Canvas& screen = AddScreen(root);
    AddLabel(screen, "Railhead", Tinted(Sized(kBanner, 176), kBrass), {.anchor = kTop, .margin = kGap});
    promo.currentVersion = AddLabel(screen, {}, kHudText, {.anchor = kBottomRight, .margin = kScreenMargin});
}

}  // namespace railhead
