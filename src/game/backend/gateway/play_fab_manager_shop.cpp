#include <limits>

#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/requests.h"
#include "game/backend/progress/double_xp_manager.h"
#include "game/common/utilities.h"
#include "game/frontend/cosmetics/purchase_confirmation.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/cosmetics/skin_ui.h"
#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"
#include "game/frontend/cosmetics/weapon_skin_selection_ui.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"

namespace railhead {
namespace {

/// A change of coins whose outcome is unknown is settled within a minute of the service's return.
constexpr int kSettleAttempts = 60;

/// Makes a bought item part of the saved look, if it is still being tried on.
void KeepOn(SkinManager& skins, const std::string& itemId) {
    for (const ActiveSkin& slot : skins.activeSkin) {
        if (slot.val == itemId) skins.SaveItemSelection(itemId, slot.key);
    }
    if (!skins.confirmation) return;
    skins.confirmation->ReactivateButton();
    skins.confirmation->GetObject().SetActive(false);
}

}  // namespace

void PlayFabManager::ChangeCoins(std::int64_t change) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    SetPlayerCoins(static_cast<int>(std::clamp(playerCoins + change, -kMost, kMost)));
}

void PlayFabManager::AddUserVirtualCurrency(int amount) {
    // Not sent again: the service may have paid already. The purse is read instead.
    Send(
        "CLOUNDSCRIPT: ADD USER VIRTUAL CURRENCY", api::function::AddUserVirtualCurrency{amount},
        [this, amount](api::Balance) { ChangeCoins(amount); },
        [this](const Error& error) {
            OnFailure(error);
            if (error.code == api::ErrorCode::NoConnection) RereadPurse(kSettleAttempts);
        });
}

void PlayFabManager::SubtractVirtualCurrency(int amount) {
    if (DoubleXPManager::instance) DoubleXPManager::instance->ToggleLoading(true);
    const auto onAnswer = [this, amount](api::Balance) {
        ChangeCoins(-amount);
        if (DoubleXPManager* booster = DoubleXPManager::instance.Get()) {
            booster->ActivateDoubleXP(Utilities::LocalNow(), true);
            booster->ToggleLoading(false);
            if (booster->unlocked) booster->unlocked->SetActive(true);
        } else {
            // It is paid for, so it must be running when the menu is back.
            UpdateDoubleXP(ToJson(Utilities::CreateNewDateTime(Utilities::LocalNow())).Text());
        }
        ShowSuccess(Localize("double_xp_activated"));
    };
    const auto onError = [this](const Error& error) {
        if (DoubleXPManager* booster = DoubleXPManager::instance.Get()) {
            booster->ToggleLoading(false);
            if (booster->locked) booster->locked->SetActive(true);
        }
        OnFailure(error);
    };
    Send("CLOUNDSCRIPT: SUBTRACT USER VIRTUAL CURRENCY", api::function::SubtractUserVirtualCurrency{amount},
         onAnswer, onError);
}

int PlayFabManager::GetItemPrice(std::string_view itemId) const {
    const auto found = catalogItems.find(itemId);
    return found == catalogItems.end() ? 0 : found->second;
}

bool PlayFabManager::IsItemInInventory(std::string_view itemId) const {
    return catalogItems.contains(itemId) && std::ranges::count(playerInventory, itemId) > 0;
}

std::string PlayFabManager::WeaponSkinId(std::string_view weapon, int index) {
    return fmt::format("WeaponSkin/{}/{}", weapon, index);
}

void PlayFabManager::PurchaseItem(std::string weapon, int index, int price,
                                  Ref<WeaponSkinSelectionUI> skinUI) {
    const std::string itemId = WeaponSkinId(weapon, index);
    const auto onAnswer = [=, this](api::Balance) {
        OnPurchased(itemId, price);
        OnWeaponSkinBought(weapon, index, skinUI);
    };
    const auto onError = [=, this](const Error& error) {
        // The service may have sold it all the same: a lost answer, or a sale that this client never heard
        // of.
        if (error.code == api::ErrorCode::NoConnection || error.code == api::ErrorCode::AlreadyExists) {
            OnFailure(error);
            return SettleWeaponSkin(weapon, index, skinUI);
        }
        OnPurchaseFailure(error);
        if (WeaponSkinSelectionManager::instance) WeaponSkinSelectionManager::instance->ReactivateButton();
    };
    Send(kUncounted, api::PurchaseItem{.itemId = itemId, .price = price}, onAnswer, onError);
    if (WeaponSkinSelectionManager::instance) WeaponSkinSelectionManager::instance->ToggleModel(true);
}

void PlayFabManager::OnWeaponSkinBought(const std::string& weapon, int index,
                                        const Ref<WeaponSkinSelectionUI>& skinUI) {
    if (skinUI) skinUI->SetIsUnlocked(true);
    // Also when its tile is gone: the skin is equipped for its own weapon, whatever the browser shows.
    if (WeaponSkinSelectionManager* browser = WeaponSkinSelectionManager::instance.Get())
        browser->WeaponSkinSelection(weapon, index);
}

void PlayFabManager::SettleWeaponSkin(std::string weapon, int index, Ref<WeaponSkinSelectionUI> skinUI) {
    const auto reactivate = [] {
        if (WeaponSkinSelectionManager::instance) WeaponSkinSelectionManager::instance->ReactivateButton();
    };
    const auto onAnswer = [=, this](const api::Inventory& inventory) {
        TakeInventory(inventory);
        if (!IsItemInInventory(WeaponSkinId(weapon, index))) {
            OnPurchaseFailure({.code = api::ErrorCode::NotFound, .message = "The skin was not sold"});
            return reactivate();
        }
        if (UIAudioManager::instance) UIAudioManager::instance->PlayPurchasedItem();
        if (VibrationsManager::instance) VibrationsManager::instance->Success();
        OnWeaponSkinBought(weapon, index, skinUI);
    };
    Send("GET USER INVENTORY", api::GetInventory{}, onAnswer, [=, this](const Error& error) {
        OnPurchaseFailure(error);
        reactivate();
        // Whether it was sold is still open; the purse and the owned items follow once the service is back.
        if (error.code == api::ErrorCode::NoConnection) RereadPurse(kSettleAttempts);
    });
}

void PlayFabManager::PurchaseItem(std::string itemId, int price, Ref<SkinUI> skinUI) {
    const auto onAnswer = [=, this](api::Balance) {
        if (skinUI) skinUI->Unlock();
        OnPurchased(itemId, price);
        if (SkinManager::instance) KeepOn(*SkinManager::instance, itemId);
    };
    const auto onError = [this](const Error& error) {
        OnPurchaseFailure(error);
        if (SkinManager::instance && SkinManager::instance->confirmation)
            SkinManager::instance->confirmation->ReactivateButton();
        // The service may have sold it all the same: the inventory tells, and the tile follows.
        if (error.code == api::ErrorCode::NoConnection) RereadPurse(kSettleAttempts);
    };
    Send("PURCHASE ITEM", api::PurchaseItem{.itemId = itemId, .price = price}, onAnswer, onError);
}

void PlayFabManager::OnPurchased(std::string itemId, int price) {
    playerInventory.push_back(std::move(itemId));
    ChangeCoins(-price);
    if (UIAudioManager::instance) UIAudioManager::instance->PlayPurchasedItem();
    if (VibrationsManager::instance) VibrationsManager::instance->Success();
}

void PlayFabManager::OnPurchaseFailure(const Error& error) {
    OnFailure(error);
    ShowError("You don't have enough alpha coins to purchase this item :(");
    if (VibrationsManager::instance) VibrationsManager::instance->Failure();
}

}  // namespace railhead
