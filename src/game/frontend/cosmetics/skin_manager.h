#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/match/player/skin_list.h"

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

/// The character customizer. When the menu starts it publishes the saved look, from which every client
/// dresses this player's avatar in a match.
// PENDING(wardrobe): the preview, the tiles and the shop.
class SkinManager : public Behaviour {
public:
    static constexpr Instance<SkinManager> instance{};

    /// The saved look, one entry per slot: what is stored and published.
    std::vector<CurrentSkin> currentSkin;
    std::vector<ActiveSkin> activeSkin;
    // Until the customizer is built, these stay empty.
    Ref<Object> CustomizerContent;
    Ref<Object> RetrievingItems;
    Ref<ui::Text> coinsText;
    Ref<PurchaseConfirmation> confirmation;

    void SetDefaultSkin();
    /// Makes `currentSkin` the default look, overlaid with the slots of this stored look (which may be
    /// empty).
    void AdoptLook(std::string_view record);
    /// Takes the account's stored look, or the default one, and publishes it.
    void GetPlayerCharacterData();
    void SetupSavedSkin(bool save);
    /// Puts the saved look into the local player's properties.
    void SaveSkinToPhoton();

    void SaveItemSelection(const std::string& /*value*/, const std::string& /*key*/) {}
    void RevertToSavedSkin() {}
    void ActivateCharacterPreloader(bool /*activate*/) {}
    void SaveSkinToPlayfab() {}

    Ref<Object> SkinSelectionPanel;

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace railhead
