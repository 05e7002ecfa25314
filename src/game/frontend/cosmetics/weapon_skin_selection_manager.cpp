/*
 * Runs the browser in which a weapon's skins are previewed, equipped and bought. Load fills the
 * selections from the account's record, SetWeaponSkinSelectionUI builds one tile per skin of a
 * weapon, and a click on a tile moves `previewIndex`, while equipping moves `currentIndex` after
 * it. A purchase goes to the gateway, and its answer returns through the WeaponSkinSelection
 * overload that takes a weapon and an index. Selections change in memory first; Save then
 * publishes and stores them. `shownWeapon_` tells which weapon the indices and tiles belong to,
 * and `purchasing_` holds back a second purchase.
 */
#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/cosmetics/weapon_skin_selection_ui.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/player/view/model_companions.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr std::string_view kSkinItems = "WeaponSkin";
/// Its name is part of the sticky launcher's, whose skins are not its own.
constexpr std::string_view kGrenadeLauncher = "GrenadeLauncher";
constexpr std::string_view kSticky = "Sticky";

void Acknowledge() {
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
}

bool HasPicture(std::string_view picture) {
    return Runtime::Current().GetAssets().Has(fmt::format("pictures/{}.png", picture));
}

// Weapon "Bow" with skin 2 gives the picture folder followed by "Bow/2".
std::string SkinPictureName(std::string_view weapon, int skin) {
    return fmt::format("{}{}/{}", WeaponSkinSelectionManager::kPictureFolder, weapon, skin);
}

}  // namespace

// Pairs a weapon's name with the member that holds its picker image, so one lookup serves them
// all. A weapon without an entry here gets only a warning in SetWeaponSelectSprite, and no picker
// picture changes.
const std::vector<WeaponSkinSelectionManager::PickerIcon>& WeaponSkinSelectionManager::PickerIcons() {
    using Self = WeaponSkinSelectionManager;
    static const std::vector<PickerIcon> icons = {
        {"AssaultRifle", &Self::AssaultRifle},
        {"AK47", &Self::AK47},
        {"Shotgun", &Self::Shotgun},
        {"GrenadeLauncher", &Self::GrenadeLauncher},
        {"Flamethrower", &Self::Flamethrower},
        {"Bow", &Self::Bow},
        {"StickyGrenadeLauncher", &Self::StickyGrenadeLauncher},
        {"RocketLauncher", &Self::RocketLauncher},
        {"Minigun", &Self::Minigun},
        {"Buttercup", &Self::Buttercup},
        {"Autobow", &Self::Autobow},
        {"Bulldog", &Self::Bulldog},
        {"SentryLauncher", &Self::SentryLauncher},
    };
    return icons;
}

// Counts a weapon's skins, with 1 added for skin 0, which needs no catalog item. Two matching
// items give 3, and the browser then makes tiles 0, 1 and 2, so a weapon's skins must be numbered
// without gaps.
int WeaponSkinSelectionManager::SkinCount(const std::map<std::string, int, std::less<>>& catalog,
                                          std::string_view weaponName) {
    const bool grenades = weaponName == kGrenadeLauncher;
    const auto counts = [&](const auto& item) {
        // The search is case-sensitive, which keeps "Bow" from matching the items of "Autobow".
        const auto holds = [id = std::string_view(item.first)](std::string_view part) {
            return id.find(part) != std::string_view::npos;
        };
        return holds(kSkinItems) && holds(weaponName) && !(grenades && holds(kSticky));
    };
    return 1 + static_cast<int>(std::ranges::count_if(catalog, counts));
}

void WeaponSkinSelectionManager::OnCreate() {
    // The first manager made stays the instance; a later one does not replace it.
    if (!instance) instance = this;
}

void WeaponSkinSelectionManager::Start() {
    if (const PlayFabManager* gateway = PlayFabManager::instance.Get(); gateway && coins)
        coins->SetText(std::to_string(gateway->PlayerCoins()));
    Load();
}

// Overlays the stored selections on those in memory and shows them in the picker. With no record,
// or an unreadable one, it returns early and publishes nothing.
void WeaponSkinSelectionManager::Load() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    const std::optional<std::string> record =
        gateway ? gateway->Record(records::kWeaponSelections) : std::nullopt;
    if (!record) return;
    const std::optional<WeaponSelections> stored = WeaponSelections::Read(*record);
    // As if there were none: every weapon wears its own, and the next save writes a good record.
    if (!stored) return log::Warning("The stored weapon skins are unreadable; every weapon wears its own");
    // Should a weapon occur twice in the record, the later entry wins, because Select overwrites
    // the earlier one.
    for (const WeaponSelection& entry : stored->weaponSkinSelections) {
        Select(entry.weapon, entry.selection);
        SetWeaponSelectSprite(entry.weapon, entry.selection);
    }
    // Only the player's properties are written: the account already holds this record.
    SaveToPhoton(WeaponSelections{.weaponSkinSelections = weaponSkinSelections}.Text());
}

void WeaponSkinSelectionManager::SetWeaponSkinSelectionUI(const std::string& weaponName,
                                                          const std::string& text) {
    // Must come before the new tiles are made: they reuse the indices from 0, and would overwrite
    // the map entries through which the old tiles are found and destroyed.
    DeleteWeaponSkinUIs();
    shownWeapon_ = weaponName;
    // Both indices start at the equipped skin, so the equip handler does nothing until another
    // tile is previewed.
    currentIndex = previewIndex = SelectionOf(weaponName);
    if (weaponText) weaponText->SetText(text);
    if (weaponModel) weaponModel->ShowSkin(weaponName, currentIndex);

    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    const int count = gateway ? SkinCount(gateway->catalogItems, weaponName) : 1;
    ShowEquipButton(true);
    if (purchaseButton) purchaseButton->SetVisible(false);
    Show(limitedEdition, false);

    // A layout without the template or its parent gets no tiles, but the panel still opens.
    for (int n = 0; n < count && weaponSkinSelectionTemplate && weaponSkinSelectionContent; ++n) {
        Object& made = GetRuntime().Instantiate(fmt::format("Skin{}", n), weaponSkinSelectionTemplate,
                                                {.parent = weaponSkinSelectionContent.Get()});
        const Ref<WeaponSkinSelectionUI> tile = made.Get<WeaponSkinSelectionUI>();
        // An instance without the tile component is dropped and its index stays out of the map, so
        // TileAt gives null for it.
        if (!tile) {
            made.Destroy();
            continue;
        }
        const std::string itemId = PlayFabManager::WeaponSkinId(weaponName, n);
        tile->index = n;
        tile->weapon = weaponName;
        if (tile->icon) tile->icon->picture = SkinPicture(weaponName, n);
        // PurchaseItem reads the price back from this text, so it must stay plain digits, with no
        // currency sign or separators.
        if (tile->price) tile->price->SetText(std::to_string(gateway ? gateway->GetItemPrice(itemId) : 0));
        // Skin 0 is the weapon's own and counts as unlocked even without a gateway.
        tile->SetIsUnlocked(n == 0 || (gateway && gateway->IsItemInInventory(itemId)));
        Show(tile->equipped, n == currentIndex);
        if (n == currentIndex) SetWeaponSelectSprite(weaponName, n);
        made.SetActive(true);
        activeWeaponSkinSelections[n] = tile;
    }
    ToggleWeaponSkinSelectionUI(true);
}

void WeaponSkinSelectionManager::DeleteWeaponSkinUIs() {
    for (const auto& [index, tile] : activeWeaponSkinSelections) {
        if (tile) tile->GetObject().Destroy();
    }
    // The entries go at once, so TileAt cannot return a tile that is on its way out.
    activeWeaponSkinSelections.clear();
}

// Swaps the browser with the weapon picker: showing one hides the other.
void WeaponSkinSelectionManager::ToggleWeaponSkinSelectionUI(bool toggle) {
    Show(weaponSkinSelectionPanel, toggle);
    if (WeaponSelectionManager::instance)
        WeaponSelectionManager::instance->ToggleWeaponSelection(!toggle, true);
    // The preview is filmed only while it can be seen.
    Show(canvasCamera, toggle);
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->ToggleCanvasCamera(toggle);
    Acknowledge();
}

// Shows a skin on the model and offers either to equip or to buy it. `currentIndex` stays as it
// is, so looking at a skin equips nothing.
void WeaponSkinSelectionManager::PreviewSkinSelection(const std::string& weaponName, int weaponIndex,
                                                      bool isUnlocked) {
    if (weaponName != shownWeapon_) return log::Warning("The browser does not show {}", weaponName);
    previewIndex = weaponIndex;
    if (weaponModel) weaponModel->ShowSkin(weaponName, weaponIndex);
    if (purchaseButton) {
        purchaseButton->SetVisible(!isUnlocked);
        // While a purchase awaits its answer, the button of another locked skin can be seen but
        // not pressed.
        purchaseButton->interactable = !purchasing_;
    }
    if (equipButton) equipButton->SetVisible(isUnlocked);
    Show(limitedEdition, !isUnlocked);
    // ShowEquipButton also makes the button visible, so calling it for a locked skin would undo
    // the hiding above.
    if (isUnlocked) ShowEquipButton(weaponIndex == currentIndex);
}

// Equips the previewed skin, in memory and on screen; storing it is left to Save.
void WeaponSkinSelectionManager::WeaponSkinSelection() {
    if (previewIndex == currentIndex) return;
    const WeaponSkinSelectionUI* tile = TileAt(previewIndex);
    // The button is only offered for an owned skin.
    if (!tile || !tile->IsUnlocked()) return;
    const std::string weapon = tile->weapon;
    // Needs the old `currentIndex` to clear its marker, so it comes before the assignment.
    MoveMarker(currentIndex, previewIndex);
    currentIndex = previewIndex;
    Select(weapon, currentIndex);
    ShowEquipButton(true);
    Acknowledge();
    SetWeaponSelectSprite(weapon, previewIndex);
}

// Unlocks and equips a skin once its purchase has gone through, without a further press of the
// equip button.
void WeaponSkinSelectionManager::WeaponSkinSelection(const std::string& weaponName, int weaponIndex) {
    // Only the answer to the pending purchase frees the button; one for another item leaves the
    // wait in place.
    if (purchasing_ == PlayFabManager::WeaponSkinId(weaponName, weaponIndex)) ReactivateButton();
    // The browser may have moved on to another weapon while the purchase was under way: the skin is still
    // that weapon's, and the tiles on show are not.
    if (weaponName != shownWeapon_) {
        // Both indices belong to the weapon on show, so they are left alone here.
        Select(weaponName, weaponIndex);
        SetWeaponSelectSprite(weaponName, weaponIndex);
        return;
    }
    // The tiles may have been made again before the answer came, from an inventory without the skin.
    if (WeaponSkinSelectionUI* tile = TileAt(weaponIndex)) tile->SetIsUnlocked(true);
    previewIndex = weaponIndex;
    if (previewIndex == currentIndex) return;
    if (weaponModel) weaponModel->ShowSkin(weaponName, weaponIndex);
    MoveMarker(currentIndex, previewIndex);
    currentIndex = previewIndex;
    Select(weaponName, currentIndex);
    if (equipButton) equipButton->SetVisible(true);
    if (purchaseButton) purchaseButton->SetVisible(false);
    ShowEquipButton(true);
    SetWeaponSelectSprite(weaponName, previewIndex);
    Show(limitedEdition, false);
}

// Asks before buying. The skin is looked up by `previewIndex` when the player confirms, not when
// the question is put.
void WeaponSkinSelectionManager::PurchaseItemPopUp() {
    if (purchasing_ || !PopUpManager::instance) return;
    PopUpManager::instance->Ask(*this, {.heading = Localize("weapon_skin_purchase_title"),
                                        .body = Localize("weapon_skin_purchase_info"),
                                        .confirmLabel = Localize("yes"),
                                        .onConfirm = [this] { PurchaseItem(); }});
    ToggleModel(false);
}

void WeaponSkinSelectionManager::PurchaseItem() {
    WeaponSkinSelectionUI* tile = TileAt(previewIndex);
    if (!tile) return log::Warning("There is no tile for skin {} to buy", previewIndex);
    PurchaseItem(*tile);
}

// Checks the tile and sends its purchase. The tile is not unlocked here; that waits for the
// answer.
void WeaponSkinSelectionManager::PurchaseItem(WeaponSkinSelectionUI& tile) {
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (!gateway) return;
    // One at a time: a second click must not send a second purchase before the first is answered.
    if (purchasing_) return log::Info("A purchase is under way already");
    if (tile.IsUnlocked()) return log::Info("{} skin {} is owned already", tile.weapon, tile.index);
    const std::string text = tile.price ? tile.price->GetText() : std::string();
    int price = 0;
    // The whole text must be a number: "250" passes, while "250 c" stops before its end and is
    // refused. A tile without a price text yields an empty string, which fails as well.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), price);
    if (failure != std::errc() || end != text.data() + text.size())
        return log::Error("The price of {} skin {} is not a number: \"{}\"", tile.weapon, tile.index, text);

    // Set before the request goes out, so that even an immediate answer finds the identifier it
    // has to clear.
    purchasing_ = PlayFabManager::WeaponSkinId(tile.weapon, tile.index);
    if (purchaseButton) purchaseButton->interactable = false;
    gateway->PurchaseItem(tile.weapon, tile.index, price, Ref<WeaponSkinSelectionUI>(&tile));
}

// Ends the wait for a purchase. Until `purchasing_` is reset, both the question and the purchase
// itself are refused.
void WeaponSkinSelectionManager::ReactivateButton() {
    purchasing_.reset();
    if (purchaseButton) purchaseButton->interactable = true;
}

void WeaponSkinSelectionManager::ToggleModel(bool toggle) {
    if (weaponModel) weaponModel->GetObject().SetActive(toggle);
}

bool WeaponSkinSelectionManager::IsActive() const {
    return IsShown(weaponSkinSelectionPanel);
}

void WeaponSkinSelectionManager::Save() {
    // The text is made once, so the room and the account receive the same selections.
    const std::string text = WeaponSelections{.weaponSkinSelections = weaponSkinSelections}.Text();
    SaveToPhoton(text);
    if (PlayFabManager::instance) PlayFabManager::instance->UpdateWeaponSelections(text);
}

// A weapon without an entry wears its own skin, 0.
int WeaponSkinSelectionManager::SelectionOf(std::string_view weapon) const {
    const auto found = std::ranges::find(weaponSkinSelections, weapon, &WeaponSelection::weapon);
    return found == weaponSkinSelections.end() ? 0 : found->selection;
}

// Falls back step by step: for skin 3 it tries picture 3, then picture 0, then the weapon's
// standard picture. The result is empty when none exists, and SetWeaponSelectSprite then keeps the
// old picture.
std::string WeaponSkinSelectionManager::SkinPicture(std::string_view weapon, int skin) const {
    for (const int shown : {skin, 0}) {
        if (std::string picture = SkinPictureName(weapon, shown); HasPicture(picture)) return picture;
    }
    const auto standard = standardPictures.find(weapon);
    return standard == standardPictures.end() ? std::string() : standard->second;
}

void WeaponSkinSelectionManager::SaveToPhoton(const std::string& selections) {
    Rooms().LocalPlayer().SetProperty(look_properties::kWeaponSelections, selections);
}

void WeaponSkinSelectionManager::SetWeaponSelectSprite(const std::string& weaponName, int skin) {
    log::Info("set weapon sprite");
    const auto& icons = PickerIcons();
    const auto icon = std::ranges::find(icons, weaponName, &PickerIcon::weapon);
    if (icon == icons.end()) return log::Warning("Incorrect intelligence level.");
    // Applies the table's member pointer to this manager; the image may be absent from the layout.
    const Ref<ui::Image>& image = this->*(icon->image);
    if (!image) return;
    if (std::string picture = SkinPicture(weaponName, skin); !picture.empty())
        image->picture = std::move(picture);
}

// Keeps one entry per weapon: choosing 1 and then 2 for "Bow" leaves a single entry with 2.
void WeaponSkinSelectionManager::Select(std::string_view weapon, int skin) {
    const auto found = std::ranges::find(weaponSkinSelections, weapon, &WeaponSelection::weapon);
    if (found == weaponSkinSelections.end()) {
        weaponSkinSelections.push_back({.weapon = std::string(weapon), .selection = skin});
    } else {
        found->selection = skin;
    }
}

void WeaponSkinSelectionManager::MoveMarker(int from, int to) {
    // A skin equipped from a record may have no tile: a catalog that sells fewer skins than it once did.
    if (const WeaponSkinSelectionUI* tile = TileAt(from)) Show(tile->equipped, false);
    if (const WeaponSkinSelectionUI* tile = TileAt(to)) Show(tile->equipped, true);
}

// Shows the button in either state. For the equipped skin it serves as a label and cannot be
// pressed.
void WeaponSkinSelectionManager::ShowEquipButton(bool equipped) {
    if (!equipButton) return;
    equipButton->SetVisible(true);
    equipButton->interactable = !equipped;
    if (equipButton->label)
        equipButton->label->SetText(equipped ? Localize("weapon_skin_equipped")
                                             : Localize("weapon_skin_equip"));
    if (equipButton->icon) equipButton->icon->picture = equipped ? equippedIcon : equipIcon;
}

// Gives null both for an index that has no tile and for a tile whose object is gone, so callers
// need a single check.
WeaponSkinSelectionUI* WeaponSkinSelectionManager::TileAt(int index) const {
    const auto found = activeWeaponSkinSelections.find(index);
    return found == activeWeaponSkinSelections.end() ? nullptr : found->second.Get();
}

// Redraws at once, so the lock and the icon's fading follow a purchase without the tile being
// rebuilt.
void WeaponSkinSelectionUI::SetIsUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    Redraw();
}

void WeaponSkinSelectionUI::Redraw() {
    Show(locked, !unlocked_);
    if (icon) icon->tint = icon->tint.WithAlpha(unlocked_ ? 1 : kLockedAlpha);
}

// Passes on the tile's own weapon, which lets the manager turn down a click from a tile of another
// weapon.
void WeaponSkinSelectionUI::OnClick() {
    if (WeaponSkinSelectionManager::instance)
        WeaponSkinSelectionManager::instance->PreviewSkinSelection(weapon, index, unlocked_);
    Acknowledge();
}

// Buys this very tile's skin, whichever one is being previewed, and without the question.
void WeaponSkinSelectionUI::PurchaseItem() {
    if (WeaponSkinSelectionManager::instance) WeaponSkinSelectionManager::instance->PurchaseItem(*this);
}

}  // namespace railhead
