/*
 * Keeps two accounts of a look and brings the preview model into line with them. currentSkin is
 * the chosen look, which is stored and published; activeSkin is what is on show, with items that
 * are only tried on. A stored record goes through AdoptLook into currentSkin, and SelectMainSkin
 * then builds and dresses the model. A pressed tile goes through ChangeItem, which saves the
 * choice only if the tile is unlocked. A new model stays hidden until RebindModel runs a frame
 * later. While another player's look is viewed, MayStore holds back storing and publishing.
 */
#include "game/frontend/cosmetics/skin_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/cosmetics/purchase_confirmation.h"
#include "game/frontend/cosmetics/skin_ui.h"
#include "game/frontend/cosmetics/wardrobe.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/player/skin_references.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace skin_slots;

/// Whether a stored or pressed value may stand in a slot: a shipped item of that slot, or "" for none.
bool IsWearable(std::string_view key, std::string_view value) {
    // Every slot but the character may be bare; the preview needs a model to dress.
    if (value.empty()) return key != kMain;
    const WardrobeItem* item = FindWardrobeItem(value);
    // A shipped item still fails in a slot other than its own, so a hair cannot be stored as a
    // back item.
    return item && item->slot == key;
}

void Feedback() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick3();
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

void HideConfirmation(const Ref<PurchaseConfirmation>& confirmation) {
    if (confirmation) confirmation->GetObject().SetActive(false);
}

}  // namespace

void SkinManager::OnCreate() {
    if (!instance) instance = this;
}

void SkinManager::Start() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (gateway && !gateway->getCatalogItems) {
        Show(CustomizerContent, false);
        Show(RetrievingItems, true);
    }
    SetDefaultSkin();
    activeSkin.clear();
    // The slots are taken from the default look, so that must be set first. Their values stay
    // unset, which means never shown, while an empty string means shown bare.
    for (const CurrentSkin& slot : currentSkin) activeSkin.push_back({.key = slot.key});
    FindPreview();
    Show(ShownModel(), false);
    Show(spinner, true);
    if (gateway) {
        GetPlayerCharacterData();
        if (coinsText) coinsText->SetText(std::to_string(gateway->PlayerCoins()));
    } else {
        SetupSavedSkin(true);
    }
}

void SkinManager::SetDefaultSkin() {
    currentSkin = DefaultSkin().list;
}

// Starts from the default look and takes over only entries whose slot it has and whose item is
// wearable there. An empty or unreadable record therefore gives the default look, and a slot that
// the record lacks keeps its default.
void SkinManager::AdoptLook(std::string_view record) {
    SetDefaultSkin();
    const std::optional<SkinList> stored = record.empty() ? std::nullopt : SkinList::Read(record);
    if (!record.empty() && !stored) log::Warning("A stored look is unreadable; the starting look stands");
    if (!stored) return;
    for (const CurrentSkin& entry : stored->list) {
        const auto saved = std::ranges::find(currentSkin, entry.key, &CurrentSkin::key);
        if (saved == currentSkin.end()) continue;
        if (IsWearable(entry.key, entry.val)) {
            saved->val = entry.val;
            continue;
        }
        // Only shipped names become resource paths; the model keeps its default, an item comes off.
        log::Warning("A stored look names \"{}\" for {}, which is no such item", entry.val, entry.key);
        if (entry.key != kMain) saved->val.clear();
    }
}

void SkinManager::GetPlayerCharacterData() {
    ActivateCharacterPreloader(true);
    // Must be cleared before SetupSavedSkin, which publishes the look and would be refused by
    // MayStore.
    showsViewedLook = false;
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    AdoptLook(gateway ? gateway->Record(records::kSkin).value_or("") : "");
    SetupSavedSkin(true);
    ActivateCharacterPreloader(false);
}

void SkinManager::ViewLook(std::string_view record) {
    // From here on currentSkin holds someone else's look. GetPlayerCharacterData ends this by
    // reading the player's own record again.
    showsViewedLook = true;
    AdoptLook(record);
    RevertToSavedSkin();
}

void SkinManager::SetupSavedSkin(bool save) {
    SelectMainSkin(Saved(kMain), save);
    SaveSkinToPhoton();
    ShowModel(true);
    Show(spinner, false);
}

void SkinManager::ActivateCharacterPreloader(bool activate) {
    FindPreview();
    ShowModel(!activate);
    Show(spinner, activate);
}

void SkinManager::ShowModel(bool shown) {
    const Ref<Object> model = ShownModel();
    // A model that waits for its rebind shows itself then.
    if (shown && model && model == skinModel && startChangeMainSkin) return;
    Show(model, shown);
}

void SkinManager::FindPreview() {
    skinPreview = GetRuntime().FindByTag(kPreviewTag);
}

// The model is the second living child of the preview. Doomed children are not counted, so a new
// model moves into second place as soon as the old one is destroyed.
Ref<Object> SkinManager::ShownModel() const {
    if (!skinPreview) return {};
    int index = 0;
    for (Object* child : skinPreview->Children()) {
        if (child->IsDoomed()) continue;
        if (index++ == 1) return child;
    }
    return {};
}

// Adds the slot if it is not there yet. The reference points into activeSkin and may dangle once
// another slot is added.
ActiveSkin& SkinManager::Active(std::string_view key) {
    const auto found = std::ranges::find(activeSkin, key, &ActiveSkin::key);
    if (found != activeSkin.end()) return *found;
    return activeSkin.emplace_back(ActiveSkin{.key = std::string(key)});
}

const std::string& SkinManager::Saved(std::string_view key) const {
    // Static, so that a reference to it can be returned for an unknown slot.
    static const std::string kNone;
    const auto found = std::ranges::find(currentSkin, key, &CurrentSkin::key);
    return found == currentSkin.end() ? kNone : found->val;
}

std::optional<std::string> SkinManager::Previewed(std::string_view key) const {
    const auto found = std::ranges::find(activeSkin, key, &ActiveSkin::key);
    return found == activeSkin.end() ? std::nullopt : found->val;
}

void SkinManager::SelectMainSkin(const std::string& name, bool save) {
    FindPreview();
    // startChangeMainSkin is set from a build until RebindModel runs, so no second model is built
    // in between.
    if (skinPreview && !startChangeMainSkin) BuildModel(name);
    // Dresses from the saved look, so an item that was only tried on gives way to the saved one.
    DressFromSaved();
    if (save) SaveItemSelection(name, kMain);
    Active(kMain).val = name;
}

void SkinManager::BuildModel(const std::string& name) {
    const Registry& registry = GetRuntime().GetRegistry();
    std::string resource = kSkinsFolder + name;
    // A name that is not a shipped character, or has no template, is replaced by the default
    // character before anything is instantiated.
    if (!IsWearable(kMain, name) || !registry.FindTemplate(resource)) {
        log::Warning("There is no character model {}; the preview shows the starting one", name);
        resource = kSkinsFolder + *DefaultSkin().Find(kMain);
    }
    const Ref<Object> model = GetRuntime().Instantiate(resource, {}, [this](Object& root) {
        // The model is switched off here and on again in RebindModel; dressModel, where set, can
        // alter it while it is hidden.
        root.SetActive(false);
        if (dressModel) dressModel(root);
    });
    // Without SkinReferences there are no attachment points to dress. This returns before any
    // state has changed, so the old model stays.
    if (!model || !model->Get<SkinReferences>()) {
        if (model) model->Destroy();
        log::Error("The starting character model {} is missing; the preview keeps its model", resource);
        return;
    }
    startChangeMainSkin = true;
    skinModel = model;
    // Found before the new model joins the preview, while the second living child is still the old
    // one.
    const Ref<Object> old = ShownModel();
    model->SetParent(skinPreview.Get(), Keep::WorldPose);
    // The local pose is set after parenting, because it is relative to the parent; WorldPose has
    // kept the pose that the model had without one.
    model->SetLocalScale(Vec3(1));
    model->SetLocalPosition({});
    model->SetLocalRotation(kNoRotation);
    if (old) old->Destroy();
    skinPreview->SetLocalPosition({});
    StartRoutine(RebindModel(model));
}

// The reference is taken by value, so it lives on in the routine across the wait and is empty if
// the model has gone by then.
Routine SkinManager::RebindModel(Ref<Object> model) {
    co_await NextFrame();
    // Cleared before the model is checked; otherwise a model destroyed during the wait would block
    // every later build.
    startChangeMainSkin = false;
    if (!model) co_return;
    model->SetActive(true);
    const Ref<Animator> animator = skinPreview ? skinPreview->Get<Animator>() : nullptr;
    if (!animator) co_return;
    // The animator sits on the preview and not on the model, so it has to bind to the new model's
    // parts before the idle state plays.
    animator->Rebind();
    animator->Play(kIdleState);
}

void SkinManager::DressFromSaved() {
    const Ref<SkinReferences> references = skinModel ? skinModel->Get<SkinReferences>() : nullptr;
    if (!references) return;
    for (const SkinParent& point : references->parentList) {
        const auto saved = std::ranges::find(currentSkin, point.key, &CurrentSkin::key);
        // Points without a slot in the look, or without an object to hang things on, are left as
        // they are.
        if (saved == currentSkin.end() || !point.parent) continue;
        ActivateSkinItem(*point.parent, point.key, saved->val);
    }
}

void SkinManager::ActivateSkinItem(Object& parent, std::string_view key, const std::string& item) {
    parent.DestroyChildren();
    ActiveSkin& shown = Active(key);
    // The slot counts as bare until the item really hangs on the model, so every early end of this
    // method leaves the right value.
    shown.val = "";
    if (item.empty()) return;
    const std::string resource = kSkinsFolder + item;
    const bool known = IsWearable(key, item) && GetRuntime().GetRegistry().FindTemplate(resource);
    const Ref<Object> made = known ? GetRuntime().Instantiate(resource) : Ref<Object>();
    // A whole character is no item.
    if (made && !made->Get<SkinReferences>()) {
        made->SetParent(&parent, Keep::LocalPose);
        shown.val = item;
        return;
    }
    if (made) made->Destroy();
    log::Warning("There is no item {} for {}; its place stays bare", item, key);
}

// Undoes what was only tried on. A different character means a new model, which is dressed as a
// whole; otherwise only the slots that differ are made again.
void SkinManager::RevertToSavedSkin() {
    if (Saved(kMain) != Previewed(kMain)) {
        SelectMainSkin(Saved(kMain), false);
    } else if (const Ref<SkinReferences> references =
                   skinModel ? skinModel->Get<SkinReferences>() : nullptr) {
        for (const SkinParent& point : references->parentList) {
            const auto saved = std::ranges::find(currentSkin, point.key, &CurrentSkin::key);
            if (saved == currentSkin.end() || !point.parent) continue;
            const std::optional<std::string> shown = Previewed(point.key);
            // With nothing saved, a slot never shown counts as bare and is left alone. A saved
            // item differs from an unset value as well, so it is put on.
            const bool differs = saved->val.empty() ? shown && !shown->empty() : saved->val != shown;
            if (differs) ActivateSkinItem(*point.parent, point.key, saved->val);
        }
    }
    ShowModel(true);
    Show(spinner, false);
}

void SkinManager::SelectItem(std::string_view key, const std::string& item, bool save) {
    // Without a preview the press has no effect at all: nothing is saved either.
    if (!skinPreview) return;
    // The hair on show is not made again, nor saved again.
    const bool same = key == kHair && Previewed(key) == item;
    if (!same) {
        const Ref<SkinReferences> references = skinModel ? skinModel->Get<SkinReferences>() : nullptr;
        const auto point = references ? std::ranges::find(references->parentList, key, &SkinParent::key)
                                      : std::vector<SkinParent>::iterator();
        // Without references, point is a default iterator that belongs to no list, so references
        // must be tested before the comparison.
        if (references && point != references->parentList.end() && point->parent)
            ActivateSkinItem(*point->parent, key, item);
        if (save) SaveItemSelection(item, std::string(key));
    }
    // Recorded whether or not the model has a point for the slot, so RefreshTiles can find what
    // was tried on.
    Active(key).val = item;
    Feedback();
}

void SkinManager::SelectHair(const std::string& item, bool save) {
    SelectItem(kHair, item, save);
}

void SkinManager::SelectFacialHair(const std::string& item, bool save) {
    SelectItem(kFacialHair, item, save);
}

void SkinManager::SelectBack(const std::string& item, bool save) {
    SelectItem(kBack, item, save);
}

// Works on the tile that the interface has selected, which is why the public Change methods can
// ignore their argument.
void SkinManager::ChangeItem(std::string_view key, bool offerAboveLevel) {
    const Ref<Object> pressed = Use<ui::Interface>().Selected();
    const Ref<SkinUI> tile = pressed ? pressed->Get<SkinUI>() : nullptr;
    if (!tile) return;
    const std::string& name = tile->GetObject().name;
    // An empty tile takes the item off; otherwise the tile object's name is the item's name.
    const std::string value = tile->empty ? std::string() : name;
    const auto select = [&](bool save) {
        if (key == kMain) return SelectMainSkin(value, save);
        SelectItem(key, value, save);
    };
    if (!tile->isLocked) {
        select(true);
        return HideConfirmation(confirmation);
    }
    // Tried on without saving: currentSkin keeps the earlier choice, to which RevertToSavedSkin
    // can return.
    select(false);
    // An item that the account has already, but may not wear yet, is never sold again.
    const bool mayOffer = !tile->owned && (offerAboveLevel || !tile->IsAboveLevel());
    if (!mayOffer || !confirmation) return HideConfirmation(confirmation);
    confirmation->SetUI(tile->price, name, tile->skin ? tile->skin->picture : std::string(), tile);
}

void SkinManager::ChangeMainSkin(const std::string& /*unused*/) {
    ChangeItem(kMain, false);
    // SelectItem gives this feedback itself, but SelectMainSkin does not.
    Feedback();
}

void SkinManager::ChangeHair(const std::string& /*unused*/) {
    ChangeItem(kHair, true);
}

void SkinManager::ChangeFacialHair(const std::string& /*unused*/) {
    ChangeItem(kFacialHair, false);
}

void SkinManager::ChangeBack(const std::string& /*unused*/) {
    ChangeItem(kBack, true);
}

void SkinManager::RefreshTiles() {
    for (const Ref<SkinUI>& tile : GetRuntime().FindAll<SkinUI>(Search::All)) {
        const bool wasLocked = tile->isLocked;
        tile->Refresh();
        // Only a tile that this refresh has unlocked goes on.
        if (!wasLocked || tile->isLocked) continue;
        // Bought after all, though its answer went astray: as after a purchase, what is tried on is kept.
        const std::string& item = tile->GetObject().name;
        for (const ActiveSkin& slot : activeSkin) {
            // This changes currentSkin alone, so the loop over activeSkin is not disturbed.
            if (slot.val == item) SaveItemSelection(item, slot.key);
        }
        HideConfirmation(confirmation);
    }
}

// Changes the look in memory only; SaveSkinToPlayfab sends it to the account.
void SkinManager::SaveItemSelection(const std::string& value, const std::string& key) {
    const auto found = std::ranges::find(currentSkin, key, &CurrentSkin::key);
    if (found != currentSkin.end()) {
        found->val = value;
    } else {
        currentSkin.push_back({.key = key, .val = value});
    }
}

bool SkinManager::MayStore() const {
    if (showsViewedLook) log::Warning("Another player's look is on show; it is neither stored nor published");
    return !showsViewedLook;
}

void SkinManager::SaveSkinToPhoton() {
    if (!MayStore()) return;
    Rooms().LocalPlayer().SetProperty(look_properties::kSkin, SkinList{.list = currentSkin}.Text());
}

void SkinManager::OnPause(bool paused) {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (!paused || !gateway || gateway->PlayFabId.empty()) return;
    // A missing record differs from any text, so a first look is written too. A viewed look may
    // also differ, but SaveSkinToPlayfab refuses it.
    if (gateway->Record(records::kSkin) != SkinList{.list = currentSkin}.Text()) SaveSkinToPlayfab();
}

void SkinManager::SaveSkinToPlayfab() {
    if (!MayStore()) return;
    if (PlayFabManager::instance)
        PlayFabManager::instance->UpdateSkin(records::kSkin, SkinList{.list = currentSkin}.Text());
    // Runs without a gateway as well, so the room still learns of the look.
    SaveSkinToPhoton();
}

}  // namespace railhead
