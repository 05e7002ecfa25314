// How every copy of an avatar dresses from its owner's published look, and is coloured for its viewer.

#include <fmt/core.h>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/ui/image.h"
#include "engine/view/mesh_renderer.h"
#include "game/match/colour_reference.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_shield.h"
#include "game/match/player/skin_list.h"
#include "game/match/player/skin_references.h"
#include "game/match/player/view/model_companions.h"
#include "game/weapons/melee.h"
#include "game/weapons/weapon.h"
#include "online/rooms/room.h"

namespace railhead {
namespace {

// SetSkin reads the look text that the owner has published, and Dress turns it into a character
// model that replaces the one worn. Dress passes the model's hand to Arm, which fills it with
// weapon, shield and melee model, and passes each named item to ActivateSkinItem. RebindAnimator
// then reveals the finished model a frame later. Names in a look come from a peer, so SkinTemplate
// checks each before it is instantiated. SetColours is separate: it tints whatever model, ring and
// shield the avatar has when it is called.
constexpr char kSkinsFolder[] = "skins/";
constexpr char kWeaponsFolder[] = "weapons/";
constexpr char kShieldModel[] = "weapons/QuantumShield";
constexpr char kMeleeModel[] = "weapons/Melee";

/// The template of a character model or item that a peer names, when the name is one.
std::string SkinTemplate(const Runtime& runtime, std::string_view item) {
    // A name that fails this test never reaches the registry. Callers get the same empty string
    // for a bad name and for a missing template, so one check covers both.
    if (!IsNameInFolder(item)) return {};
    std::string resource = kSkinsFolder + std::string(item);
    return runtime.GetRegistry().FindTemplate(resource) ? resource : std::string();
}

/// Made in its template's pose and hung below `parent` with it. A hidden one hears nothing until it is shown.
Ref<Object> Hang(Object& parent, std::string_view resource, bool hidden = false) {
    Ref<Object> made = parent.GetRuntime().Instantiate(resource, {}, [hidden](Object& root) {
        if (hidden) root.SetActive(false);
    });
    if (made) made->SetParent(&parent, Keep::LocalPose);
    return made;
}

// `part` picks which colour of the material is written: `accent` for the model and the ring,
// `tint` for the shield.
void TintTree(const Object& root, Colour Material::*part, Colour colour) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>())
        renderer->material.*part = colour;
}

}  // namespace

void PlayerManager::SetSkin() {
    const Ref<RoomPlayer> owner = Owner();
    const std::optional<std::string> text =
        owner ? owner->Property<std::string>(look_properties::kSkin) : std::nullopt;
    // An owner without a published look is an ordinary case and passes silently; only text that is
    // there but can't be read is logged.
    if (!text) return;
    const std::optional<SkinList> look = SkinList::Read(*text);
    if (!look) return log::Warning("The look of player {} is unreadable; the avatar keeps its own", playerID);
    if (!Dress(*look)) return;
    // Hidden only after Dress has hung everything on it; RebindAnimator shows it again.
    newSkinModel->SetActive(false);
    StartRoutine(RebindAnimator());
}

// Returns false before anything on the avatar has changed, so a refused look leaves the old model,
// weapon and references in use.
bool PlayerManager::Dress(const SkinList& look) {
    const std::string* main = look.Find(skin_slots::kMain);
    const std::string resource = main ? SkinTemplate(GetRuntime(), *main) : std::string();
    const Ref<Object> model = resource.empty() ? Ref<Object>() : GetRuntime().Instantiate(resource);
    // An item in its place would leave the avatar without a hand for its weapon.
    if (!model || !model->Get<SkinReferences>()) {
        if (model) model->Destroy();
        log::Warning("The look of player {} names no character model; the avatar keeps its own", playerID);
        return false;
    }
    // The old model goes only now that its replacement is known to be a character.
    if (skinParent) skinParent->Destroy();
    model->SetParent(&GetObject(), Keep::LocalPose);
    // Overrides the position and rotation kept from the template, so the model's root sits exactly
    // on the avatar's.
    model->SetLocalPosition({});
    model->SetLocalRotation(kNoRotation);
    newSkinModel = model;
    skinParent = model;
    skinReferences = model->Get<SkinReferences>();
    if (skinReferences->weaponParent) {
        log::Info("spawn weapon");
        Arm(*skinReferences->weaponParent);
    }
    for (const SkinParent& point : skinReferences->parentList) {
        // A slot that the look leaves out or leaves empty stays bare without a warning.
        const std::string* item = look.Find(point.key);
        if (item && !item->empty() && point.parent) ActivateSkinItem(*point.parent, *item);
    }
    return true;
}

// Everything in the hand is replaced together. If the weapon model is missing, the hand is already
// empty and neither shield nor melee model is hung.
void PlayerManager::Arm(Object& hand) {
    hand.DestroyChildren();
    const Ref<Object> weapon = Hang(hand, kWeaponsFolder + weaponPrefab);
    if (!weapon) return log::Error("There is no weapon model {}{}", kWeaponsFolder, weaponPrefab);

    if (const Ref<MeshReference> mesh = weapon->Get<MeshReference>()) {
        const Ref<RoomPlayer> owner = Owner();
        const std::optional<std::string> text =
            owner ? owner->Property<std::string>(look_properties::kWeaponSelections) : std::nullopt;
        const std::optional<WeaponSelections> selections =
            text ? WeaponSelections::Read(*text) : std::nullopt;
        // Missing or unreadable selections both end up as selection 0.
        mesh->ShowSkin(weaponPrefab, selections ? selections->SelectionOf(weaponPrefab) : 0);
    }

    // Shield and melee model hang in the hand from the start but hidden, ready to be switched on.
    if (const Ref<Object> shield = Hang(hand, kShieldModel, true)) {
        if (playerShield) playerShield->shieldWeapon = shield;
    }
    if (const Ref<Object> melee = Hang(hand, kMeleeModel, true)) {
        meleeWeapon = melee;
        // The namespace is needed because inside this class plain `Melee` means the method.
        meleeScript = melee->GetInChildren<railhead::Melee>();
        if (meleeScript) {
            // Only the owner's strike lands.
            meleeScript->isOwner = IsMine();
            if (IsMine()) meleeScript->playerManager = this;
        }
    }

    // The order of children in the weapon's template matters: the first one becomes the fire
    // point.
    if (!weapon->Children().empty()) firePoint = weapon->Children().front();
    SetOperatorReferences(*weapon);
    currentWeapon = weapon;
}

// The reverse of the test in Dress: there a model must have SkinReferences, here it must not. The
// item is already hung when it is tested, so a refused one has to be destroyed.
void PlayerManager::ActivateSkinItem(Object& Parent, const std::string& item) {
    const std::string resource = SkinTemplate(GetRuntime(), item);
    const Ref<Object> made = resource.empty() ? Ref<Object>() : Hang(Parent, resource);
    // A whole character is no item.
    if (made && !made->Get<SkinReferences>()) return;
    if (made) made->Destroy();
    log::Warning("The look of player {} names no item {}; its place stays bare", playerID, item);
}

// The members are read after the wait, so if the avatar has been dressed again meanwhile, it is
// the newest model that is shown.
Routine PlayerManager::RebindAnimator() {
    co_await NextFrame();
    if (anim) anim->Rebind();
    if (newSkinModel) newSkinModel->SetActive(true);
}

void PlayerManager::SetOperatorReferences(Object& weapon) {
    if (const Ref<Weapon> behaviour = GetObject().Get<Weapon>()) behaviour->SetWeaponReferences(weapon);
}

// Friend or foe is judged from the viewer's side, so one avatar has TeamColour on a teammate's
// client and EnemyColour on an opponent's. The colours go to the renderers present now; a model
// dressed later needs another call.
void PlayerManager::SetColours() {
    const ColourReference* colours = ColourReference::instance.Get();
    if (!colours) return;
    const bool friendly = playerTeam == GameManager::LocalTeam();
    const Colour colour = friendly ? colours->TeamColour : colours->EnemyColour;
    if (healthBar) healthBar->tint = colour;
    if (nameTag) nameTag->tint = friendly ? colours->TeamColourAlpha : colours->EnemyColourAlpha;
    if (trailRenderer) trailRenderer->tint = colour;
    if (skinParent) TintTree(*skinParent, &Material::accent, colour);
    if (ring) TintTree(*ring, &Material::accent, colour);
    if (playerShield && playerShield->shieldMesh) {
        TintTree(*playerShield->shieldMesh, &Material::tint,
                 friendly ? colours->TeamShieldColour : colours->EnemyShieldColour);
    }
}

}  // namespace railhead
