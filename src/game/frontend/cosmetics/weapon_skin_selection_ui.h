#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One skin's tile in the weapon-skin browser: its picture, and its price while it is not owned.
class WeaponSkinSelectionUI : public Behaviour {
public:
    /// The skin's number; 0 is the weapon's standard look.
    int index = 0;
    std::string weapon;
    Ref<ui::Image> icon;
    /// Shown on the equipped skin's tile.
    Ref<Object> equipped;
    /// The padlock and the price, shown while the skin is not owned.
    Ref<Object> locked;
    /// A plain number of coins, which the purchase sends.
    Ref<ui::Text> price;

    bool IsUnlocked() const { return unlocked_; }
    /// Also redraws the tile.
    void SetIsUnlocked(bool unlocked);

    /// Previews the skin in the browser.
    void OnClick();
    /// Buys the skin without asking first.
    void PurchaseItem();

private:
    static constexpr float kLockedAlpha = 0.3333333f;

    void Redraw();

    bool unlocked_ = false;
};

}  // namespace railhead
