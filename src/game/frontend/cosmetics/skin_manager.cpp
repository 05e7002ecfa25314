#include "game/frontend/cosmetics/skin_manager.h"

#include <algorithm>

#include "game/backend/gateway/play_fab_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void SkinManager::OnCreate() {
    if (!instance) instance = this;
}

void SkinManager::Start() {
    SetDefaultSkin();
    activeSkin.clear();
    for (const CurrentSkin& slot : currentSkin) activeSkin.push_back({.key = slot.key});
    if (PlayFabManager::instance) {
        GetPlayerCharacterData();
    } else {
        SetupSavedSkin(true);
    }
}

void SkinManager::SetDefaultSkin() {
    currentSkin = DefaultSkin().list;
}

void SkinManager::AdoptLook(std::string_view record) {
    SetDefaultSkin();
    const std::optional<SkinList> stored = record.empty() ? std::nullopt : SkinList::Read(record);
    if (!stored) return;
    for (const CurrentSkin& entry : stored->list) {
        const auto saved = std::ranges::find(currentSkin, entry.key, &CurrentSkin::key);
        if (saved == currentSkin.end()) continue;
        saved->val = entry.val;
        const auto shown = std::ranges::find(activeSkin, entry.key, &ActiveSkin::key);
        if (shown != activeSkin.end()) shown->val = entry.val;
    }
}

void SkinManager::GetPlayerCharacterData() {
    ActivateCharacterPreloader(true);
    AdoptLook(PlayFabManager::instance->Record(records::kSkin).value_or(""));
    SetupSavedSkin(true);
    ActivateCharacterPreloader(false);
}

void SkinManager::SetupSavedSkin(bool /*save*/) {
    SaveSkinToPhoton();
}

void SkinManager::SaveSkinToPhoton() {
    Rooms().LocalPlayer().SetProperty(look_properties::kSkin, SkinList{.list = currentSkin}.Text());
}

}  // namespace railhead
