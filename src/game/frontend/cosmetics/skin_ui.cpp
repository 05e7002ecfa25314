/*
 * Draws one customizer tile from its catalog price, the inventory and the player's level, and
 * passes try-ons to SkinManager without saving them. Start runs Refresh, which ends in either Lock
 * or Unlock; Lock leaves `owned` alone, so an owned item above the player's level is locked and
 * still counts as owned.
 */
#include "game/frontend/cosmetics/skin_ui.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/frontend/cosmetics/purchase_confirmation.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/visibility.h"

namespace railhead {

void SkinUI::Start() {
    Refresh();
}

bool SkinUI::IsAboveLevel() const {
    // Without a level manager the player counts as level 1, so a tile with unlockLevel 1 stays
    // within reach and one with 2 does not.
    const LevelManager* levels = LevelManager::instance.Get();
    return (levels ? levels->currentLevel : 1) < unlockLevel;
}

void SkinUI::Refresh() {
    if (empty) return;
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    const std::string& item = GetObject().name;
    // With no gateway the price is 0 and nothing is owned, so the tile reads as free yet stays
    // locked.
    price = gateway ? gateway->GetItemPrice(item) : 0;
    if (priceText) priceText->SetText(price == 0 ? Localize("free") + " " : PriceText(price));
    owned = gateway && gateway->IsItemInInventory(item);
    const bool aboveLevel = IsAboveLevel();
    if (owned && !aboveLevel) {
        Unlock();
        Show(levelLocked, false);
        return;
    }
    Lock();
    Show(levelLocked, aboveLevel);
    if (aboveLevel && levelLockedText)
        levelLockedText->SetText(Localize("unlocked_at_level", {std::to_string(unlockLevel)}));
}

void SkinUI::Lock() {
    Show(locked, true);
    isLocked = true;
}

void SkinUI::Unlock() {
    Show(locked, false);
    isLocked = false;
    owned = true;
}

void SkinUI::Purchase() {
    if (SkinManager::instance) SkinManager::instance->SelectMainSkin(GetObject().name, false);
}

void SkinUI::PurchaseHair() {
    log::Info("{}", GetObject().name);
    if (SkinManager::instance) SkinManager::instance->SelectHair(GetObject().name, false);
}

}  // namespace railhead
