#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One item's tile in the customizer. Its object's name is the item's slot value.
class SkinUI : public Behaviour {
public:
    int unlockLevel = 1;
    /// The tile that takes the slot's item off. It keeps the state that its layout gives it.
    bool empty = false;
    Ref<ui::Image> skin;
    Ref<ui::Text> priceText;
    Ref<Object> locked;
    Ref<Object> levelLocked;
    Ref<ui::Text> levelLockedText;

    /// In coins, from the catalog.
    int price = 0;
    bool isLocked = false;
    /// The account has it, whatever its level.
    bool owned = false;

    void Lock();
    void Unlock();
    /// Tries the tile's item on as the model, or as the hair, without saving it.
    void Purchase();
    void PurchaseHair();
    /// Reads price and ownership again, as when the tile starts.
    void Refresh();
    /// Whether the player's level is below the tile's.
    bool IsAboveLevel() const;

private:
    void Start() override;
};

}  // namespace railhead
