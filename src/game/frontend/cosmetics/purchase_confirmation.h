#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui
class SkinUI;

/// The customizer's purchase panel: the item's picture and price, and the button that buys it.
class PurchaseConfirmation : public Behaviour {
public:
    Ref<ui::Text> priceText;
    Ref<ui::Image> skinImage;
    Ref<Object> spinner;
    Ref<Object> priceUI;
    Ref<Object> purchaseButton;

    Ref<SkinUI> selectedSkinUI;
    int itemPrice = 0;
    std::string itemName;

    /// Offers the item and shows the panel.
    void SetUI(int price, std::string name, std::string picture, Ref<SkinUI> skinUI);
    /// Sends the purchase. Until its answer, a further press sends nothing.
    void Purchase();
    /// The purchase has been answered, either way.
    void ReactivateButton();
    bool IsPurchasing() const { return purchasing_; }

private:
    bool purchasing_ = false;
};

/// "07 " for 7 and "150 " for 150: the way the shop writes a price.
std::string PriceText(int price);

}  // namespace railhead
