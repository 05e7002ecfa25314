#include "game/frontend/cosmetics/purchase_confirmation.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/cosmetics/skin_ui.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"

namespace railhead {

std::string PriceText(int price) {
    return FormatPadded(price, 2) + " ";
}

void PurchaseConfirmation::SetUI(int price, std::string name, std::string picture, Ref<SkinUI> skinUI) {
    if (skinImage) skinImage->picture = std::move(picture);
    // An icon that stands in for a picture is tinted as on its tile.
    if (skinImage && skinUI && skinUI->skin) skinImage->tint = skinUI->skin->tint;
    if (priceText) priceText->SetText(PriceText(price));
    selectedSkinUI = std::move(skinUI);
    itemPrice = price;
    itemName = std::move(name);
    GetObject().SetActive(true);
}

void PurchaseConfirmation::Purchase() {
    // A second press while the first is under way would be a second charge if the service took both.
    if (purchasing_) return;
    log::Info("purchase");
    if (!PlayFabManager::instance) return log::Warning("There is no shop without the account service");
    purchasing_ = true;
    PlayFabManager::instance->PurchaseItem(itemName, itemPrice, selectedSkinUI);
    Show(spinner, true);
    Show(priceUI, false);
    Show(purchaseButton, false);
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

void PurchaseConfirmation::ReactivateButton() {
    purchasing_ = false;
    Show(spinner, false);
    Show(priceUI, true);
    Show(purchaseButton, true);
}

}  // namespace railhead
