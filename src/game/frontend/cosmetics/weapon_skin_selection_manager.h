#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "game/match/player/skin_list.h"

namespace railhead {

namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui

class MeshReference;
class WeaponSkinSelectionUI;

/// The weapon-skin browser of the menu: a turning preview of one operator's weapon, a tile for each of its
/// skins, and the buttons that equip an owned skin or buy another with coins. When the menu starts it
/// publishes the stored choice of skins, from which every client puts them on this player's weapons in a
/// match.
class WeaponSkinSelectionManager : public Behaviour {
public:
    static constexpr Instance<WeaponSkinSelectionManager> instance{};
    /// Skin n of weapon w is the model w/n below this folder, whose first node holds the mesh.
    static constexpr std::string_view kMeshFolder = "BakedMeshes/WeaponSkins/";
    /// And its picture is w/n below this folder of the pictures.
    static constexpr std::string_view kPictureFolder = "WeaponSkins/";

    /// Each weapon's equipped skin, in the order in which the weapons were first chosen for; no weapon has
    /// two entries. Equipping changes it, and only `Save` stores it.
    std::vector<WeaponSelection> weaponSkinSelections;
    /// The tiles of the weapon on show, by skin number.
    std::map<int, Ref<WeaponSkinSelectionUI>> activeWeaponSkinSelections;
    /// The equipped skin of the weapon on show, and the skin in the preview.
    int currentIndex = 0;
    int previewIndex = 0;

    Ref<Object> weaponSkinSelectionPanel;
    /// Builds a tile; the tiles go under `weaponSkinSelectionContent`.
    Template weaponSkinSelectionTemplate;
    Ref<Object> weaponSkinSelectionContent;
    /// The weapon on the preview's turntable.
    Ref<MeshReference> weaponModel;
    /// The heading.
    Ref<ui::Text> weaponText;
    /// Its label and icon change with the skin in the preview.
    Ref<ui::Button> equipButton;
    Ref<ui::Button> purchaseButton;
    /// The equip button's pictures: to equip, and for the skin already equipped.
    std::string equipIcon;
    std::string equippedIcon;
    /// The browser's screen, and the camera that films the preview for it. The camera runs only while the
    /// browser is open.
    Ref<ui::Canvas> canvasPanel;
    Ref<Object> canvasCamera;
    Ref<ui::Text> coins;
    /// Shown while a skin that is not owned is in the preview.
    Ref<Object> limitedEdition;

    // The operators' pictures in the operator picker, each named after its weapon. Each shows the skin
    // equipped.
    Ref<ui::Image> AssaultRifle;
    Ref<ui::Image> AK47;
    Ref<ui::Image> Shotgun;
    Ref<ui::Image> GrenadeLauncher;
    Ref<ui::Image> Flamethrower;
    Ref<ui::Image> Bow;
    Ref<ui::Image> StickyGrenadeLauncher;
    Ref<ui::Image> RocketLauncher;
    Ref<ui::Image> Minigun;
    Ref<ui::Image> Buttercup;
    Ref<ui::Image> Autobow;
    Ref<ui::Image> Bulldog;
    Ref<ui::Image> SentryLauncher;
    /// The picture of each weapon's standard look, for the skins whose picture this build lacks.
    std::map<std::string, std::string, std::less<>> standardPictures;

    /// The weapon names that skins are chosen for, with the picker picture of each.
    struct PickerIcon {
        std::string_view weapon;
        Ref<ui::Image> WeaponSkinSelectionManager::*image;
    };
    static const std::vector<PickerIcon>& PickerIcons();

    /// Skin 0 and those of the catalog's weapon skins whose ids name the weapon, as written: the sticky
    /// launcher's skins are not the grenade launcher's.
    static int SkinCount(const std::map<std::string, int, std::less<>>& catalog, std::string_view weaponName);

    /// Opens the browser on a weapon, under a heading, with a fresh tile for each of its skins.
    void SetWeaponSkinSelectionUI(const std::string& weaponName, const std::string& text);
    void DeleteWeaponSkinUIs();
    /// Opening hides the operator picker, closing brings it back.
    void ToggleWeaponSkinSelectionUI(bool toggle);
    /// A tile's click: an owned skin offers the equip button, another the purchase.
    void PreviewSkinSelection(const std::string& weaponName, int weaponIndex, bool isUnlocked);
    /// The equip button: the skin in the preview becomes the equipped one.
    void WeaponSkinSelection();
    /// Equips a skin that has just been bought, whichever weapon is on show by then.
    void WeaponSkinSelection(const std::string& weaponName, int weaponIndex);
    /// The purchase button: asks before buying the skin in the preview.
    void PurchaseItemPopUp();
    void PurchaseItem();
    /// Buys a tile's skin, unless one purchase is under way already.
    void PurchaseItem(WeaponSkinSelectionUI& tile);
    /// The purchase under way has been refused, or its answer lost and the skin turned out not to be bought.
    void ReactivateButton();
    bool IsPurchasing() const { return purchasing_.has_value(); }
    void ToggleModel(bool toggle);
    bool IsActive() const;
    /// Stores every weapon's equipped skin for the account and publishes it to the room.
    void Save();

    /// The weapon whose tiles there are; empty before the browser first opens.
    const std::string& ShownWeapon() const { return shownWeapon_; }
    /// The equipped skin of any weapon; 0 for one never chosen for.
    int SelectionOf(std::string_view weapon) const;
    /// A skin's picture, or for one that this build lacks, the weapon's standard picture.
    std::string SkinPicture(std::string_view weapon, int skin) const;

private:
    void OnCreate() override;
    void Start() override;

    /// Takes the account's stored choices and publishes them; without any, publishes nothing.
    void Load();
    void SaveToPhoton(const std::string& selections);
    void SetWeaponSelectSprite(const std::string& weaponName, int skin);

    void Select(std::string_view weapon, int skin);
    /// Moves the equipped marker between the tiles that there are.
    void MoveMarker(int from, int to);
    /// The equip button for the skin equipped, or for one that may be.
    void ShowEquipButton(bool equipped);
    WeaponSkinSelectionUI* TileAt(int index) const;

    std::string shownWeapon_;
    /// The item id of the purchase that has been sent and not yet answered.
    std::optional<std::string> purchasing_;
};

}  // namespace railhead
