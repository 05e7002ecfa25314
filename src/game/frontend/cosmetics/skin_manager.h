#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "game/match/player/skin_list.h"

namespace railhead {

namespace ui {
class Text;
}
class PurchaseConfirmation;
class SkinReferences;

/// One slot of the look on show. Until the slot is first set it holds no value, which differs from "".
struct ActiveSkin {
    std::string key;
    std::optional<std::string> val;
};

/// The character customizer. It keeps the saved look, which is stored and published, apart from the look that
/// the preview wears, which may be an item being tried on.
class SkinManager : public Behaviour {
public:
    static constexpr Instance<SkinManager> instance{};
    /// The tag of the preview, whose second child is the model on show.
    static constexpr char kPreviewTag[] = "PreviewSkin";
    /// Model and item templates are "skins/" followed by a slot's value.
    static constexpr char kSkinsFolder[] = "skins/";
    static constexpr char kIdleState[] = "IdleStanding";

    /// The saved look, one entry per slot: what is stored and published.
    std::vector<CurrentSkin> currentSkin;
    /// The look that the preview wears, one entry per slot.
    std::vector<ActiveSkin> activeSkin;
    Ref<Object> skinPreview;
    /// The model made last under the preview.
    Ref<Object> skinModel;
    /// From the making of a new model until its rebind, a frame later.
    bool startChangeMainSkin = false;
    /// Child indices for choosing among items placed beforehand at an attach point.
    int currentHair = 0;
    int currentBack = 0;
    int currentFacialHair = 0;
    /// Another player's look is on show: nothing may be stored or published until the own look is back.
    bool showsViewedLook = false;
    /// Run on every new model before it is shown, such as to put a weapon in its hand.
    Template dressModel;

    // The scene's parts; a layout sets those that it has.
    Ref<Object> SkinSelectionPanel;
    Ref<Object> CustomizerContent;
    Ref<Object> RetrievingItems;
    Ref<Object> spinner;
    Ref<ui::Text> coinsText;
    Ref<PurchaseConfirmation> confirmation;

    void SetDefaultSkin();
    /// Makes `currentSkin` the default look overlaid with the slots of this stored look that name shipped
    /// items. Text that is no look counts as none.
    void AdoptLook(std::string_view record);
    /// Takes the account's stored look, or the default one, and shows and publishes it.
    void GetPlayerCharacterData();
    /// Shows another player's stored look on the preview, which stores and publishes nothing until
    /// `GetPlayerCharacterData` brings back the own look.
    void ViewLook(std::string_view record);
    void SetupSavedSkin(bool save);
    /// Hides the model and shows the spinner, or the other way round.
    void ActivateCharacterPreloader(bool activate);

    void SelectMainSkin(const std::string& name, bool save);
    /// Puts the preview back into the saved look, dropping whatever was tried on.
    void RevertToSavedSkin();
    void SelectHair(const std::string& item, bool save);
    void SelectFacialHair(const std::string& item, bool save);
    void SelectBack(const std::string& item, bool save);

    // The tiles' handlers: the tile is the control pressed last, and the argument goes unused.
    void ChangeMainSkin(const std::string& unused);
    void ChangeHair(const std::string& unused);
    void ChangeFacialHair(const std::string& unused);
    void ChangeBack(const std::string& unused);

    /// Every tile reads price and ownership again, as after the inventory has been read again.
    void RefreshTiles();
    /// Makes `value` the saved item of the slot `key`, in memory only.
    void SaveItemSelection(const std::string& value, const std::string& key);
    /// Puts the saved look into the local player's properties.
    void SaveSkinToPhoton();
    /// Stores the saved look in the account's records, then publishes it.
    void SaveSkinToPlayfab();

    /// The value of a slot in the saved look; "" for none.
    const std::string& Saved(std::string_view key) const;
    /// The value of a slot in the previewed look, if it has one.
    std::optional<std::string> Previewed(std::string_view key) const;
    /// The preview's second child, leaving out what goes at the end of this frame.
    Ref<Object> ShownModel() const;

private:
    void OnCreate() override;
    void Start() override;
    /// Closing the game keeps the saved look, should it not be stored yet.
    void OnPause(bool paused) override;

    ActiveSkin& Active(std::string_view key);
    void FindPreview();
    void ShowModel(bool shown);
    void BuildModel(const std::string& name);
    Routine RebindModel(Ref<Object> model);
    /// Dresses the attach points of `skinModel` from the saved look; the previewed slots follow.
    void DressFromSaved();
    void SelectItem(std::string_view key, const std::string& item, bool save);
    /// An item below an attach point; empty or unknown takes it off.
    void ActivateSkinItem(Object& parent, std::string_view key, const std::string& item);
    /// The tile just pressed: locked, it is previewed and maybe offered; owned, it is worn and saved.
    void ChangeItem(std::string_view key, bool offerAboveLevel);
    bool MayStore() const;
};

}  // namespace railhead
