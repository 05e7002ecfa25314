#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Text;
}
class PurchaseConfirmation;

/// One slot of the look on show.
struct ActiveSkin {
    std::string key;
    std::optional<std::string> val;
};

/// The character customizer.
// PENDING(wardrobe)
class SkinManager : public Behaviour {
public:
    static constexpr Instance<SkinManager> instance{};

    std::vector<ActiveSkin> activeSkin;
    Ref<Object> CustomizerContent;
    Ref<Object> RetrievingItems;
    Ref<ui::Text> coinsText;
    Ref<PurchaseConfirmation> confirmation;

    /// Makes `currentSkin` the default look, overlaid with the slots of this stored look (which may be
    /// empty).
    void AdoptLook(std::string_view /*record*/) {}
    void SaveItemSelection(const std::string& /*value*/, const std::string& /*key*/) {}
    void RevertToSavedSkin() {}
    void ActivateCharacterPreloader(bool /*activate*/) {}
    void SaveSkinToPlayfab() {}

    Ref<Object> SkinSelectionPanel;
};

}  // namespace railhead
