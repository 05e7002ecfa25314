#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace railhead {

class Registry;

/// The places on a character's model where things are hung, at their local origin.
struct AttachPoints {
    /// For a hat or hair.
    Ref<Object> hair;
    Ref<Object> facialHair;
    Ref<Object> back;
    /// For the weapon, the shield and the melee weapon. It points straight ahead while aiming.
    Ref<Object> weaponHand;
};

/// The points of a gun's model.
struct GunPoints {
    /// The model's first child: 1.2 above the floor and 0.9 ahead while aiming. Rays start at its own child.
    Ref<Object> firePoint;
    /// Where the flash belongs.
    Ref<Object> barrelTip;
};

/// The models that a character is put together from; an empty item leaves its place bare.
struct CharacterLook {
    std::string body = "marshal";
    std::string hair = "cattleman_hat";
    std::string facialHair = "handlebar_moustache";
    std::string back;
    std::string gun = "assault_rifle";
    Colour team;
};

/// What `BuildCharacter` has made.
struct Character {
    Ref<Animator> animator;
    AttachPoints points;
    GunPoints gun;
};

/// Each of these makes `root` the model of that name. A body carries the `SkinReferences` of its points.
AttachPoints BuildBody(Object& root, std::string_view name);
void BuildItem(Object& root, std::string_view name);
GunPoints BuildGun(Object& root, std::string_view name);

/// Animates whichever body is below `avatar`, and moves `avatar` as it runs and rolls.
Animator& AddCharacterAnimator(Object& avatar);

/// Colours the parts of every model below `root` that show their side.
void SetTeamColour(const Object& root, Colour colour);

/// The templates "skins/<name>" of every body and item that a look can name.
void RegisterLooks(Registry& registry);

/// Gives `avatar`, whose origin is between the feet, a dressed and armed body and its animator.
Character BuildCharacter(Object& avatar, const CharacterLook& look = {});

}  // namespace railhead
