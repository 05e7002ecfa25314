/*
 * Builds the browser in which weapon skins are viewed, equipped and bought, and hands its parts to
 * a WeaponSkinSelectionManager. BuildWeaponSkins lays out a page with a turning weapon on top and,
 * below it, the row of skins beside the equip and buy buttons. The row is left empty: the manager
 * receives BuildSkinTile as the template for its tiles. LinkPicker comes last and ties the manager
 * to the operator picker's pictures, so the picker has to exist by then.
 */
#include "content/frontend/cosmetics/weapon_skins.h"

#include <cmath>

#include "content/frontend/canvas_order.h"
#include "content/frontend/menu/page.h"
#include "content/frontend/pickers/pickers.h"
#include "content/match/player/operators.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/view/camera.h"
#include "engine/view/mesh_renderer.h"
#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"
#include "game/frontend/cosmetics/weapon_skin_selection_ui.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/player/view/model_companions.h"

namespace railhead {
namespace {

using namespace kit;

// The height also fixes that of the row of skins, so the two stay equal.
constexpr Vec2 kTileSize{336, 232};
constexpr Vec2 kTilePicture{288, 144};
constexpr float kOfferWidth = 520;
constexpr TextStyle kPrice = Sized(kHeading, 30);

/// Swings the weapon to and fro about its side view, slowly enough to take in each finish.
class Turntable : public Behaviour {
    static constexpr float kSideOn = 90;
    static constexpr float kSwing = 32;
    static constexpr float kRadiansPerSecond = 0.6f;

    void Update() override {
        seconds_ += DeltaTime();
        // The cosine runs between 1 and -1, so the angle swings between 58 and 122 degrees. It
        // starts at 58, where the cosine is 1, reaches 122 after about 5.2 seconds and is back
        // after about 10.5. Turning slows towards both ends, so there is no jerk on the way back.
        GetObject().SetLocalRotation(Euler(0, kSideOn - kSwing * std::cos(seconds_ * kRadiansPerSecond), 0));
    }

    float seconds_ = 0;
};

/// One skin: its picture, and under it the padlock and the price while it is not owned. A brass frame marks
/// the equipped one.
void BuildSkinTile(Object& root) {
    Button& tile = root.Add<Button>([](Button& button) { button.box.size = kTileSize; });
    StyleAsCard(tile);
    tile.pressedScale = 0.985f;
    tile.flow = ColumnFlow(8, {16, 16, 16, 12}, Align::Centre);
    tile.flow.across = Align::Centre;
    WeaponSkinSelectionUI& ui = root.Add<WeaponSkinSelectionUI>();
    // Left without a picture, since the template does not know its skin. The same goes for the
    // price of "0" below.
    ui.icon = AddPicture(tile, {}, {.size = kTilePicture});

    Widget& foot = AddRow(tile, {.size = {kFit, 44}}, 8, Align::Centre);
    Widget& locked = AddRow(foot, {}, 8, Align::Centre);
    locked.GetObject().name = "Locked";
    AddIcon(locked, "lock", 30, kFaded);
    AddIcon(locked, "coin", 34, kBrass);
    ui.price = AddLabel(locked, "0", kPrice);
    ui.price->GetObject().name = "Price";
    // Padlock, coin and price share this row, so switching one object hides them all once the skin
    // is owned.
    ui.locked = locked.GetObject();

    Image& marker = AddFrame(tile, kBrass);
    marker.GetObject().name = "Equipped";
    // A child of the frame, so it comes and goes with it. Its centre sits 12 in from the corner on
    // both axes.
    Image& check = AddRounded(marker, "Check", kBrass,
                              {.anchor = kTopRight.Centred(), .position = {-12, -12}, .size = Vec2(48)}, 24);
    check.flow = RowFlow(0, {}, Align::Centre);
    AddIcon(check, "check", 32, kSoot);
    ui.equipped = marker.GetObject();
    marker.SetVisible(false);

    tile.Wire(ui, &WeaponSkinSelectionUI::OnClick);
}

/// The turning weapon in a well, with the badge of a skin that is for sale.
void AddShowcase(Widget& body, WeaponSkinSelectionManager& browser) {
    Image& well = body.Add<Image>("Showcase", {.grow = 1});
    StyleAsWell(well);
    well.box.size = {kFit, kFit};

    Object& stand = well.GetObject().CreateChild("Stand");
    PreviewCamera& camera = stand.Add<PreviewCamera>();
    camera.fitToContent = true;
    camera.pitch = 12;
    Object& turntable = stand.CreateChild("Turntable");
    turntable.Add<Turntable>();
    // Kept apart from the object that turns: the swing overwrites its parent's rotation on each
    // frame and leaves the weapon's own alone.
    Object& weapon = turntable.CreateChild("Weapon");
    MeshReference& model = weapon.Add<MeshReference>();
    model.meshFilter = weapon.Add<MeshRenderer>();
    model.meshFilter->shadow = Shadow::None;
    browser.weaponModel = model;
    browser.canvasCamera = stand;
    // Off until the manager switches it on through canvasCamera. Camera, turntable and weapon are
    // all below it, so nothing turns or renders for a closed page.
    stand.SetActive(false);
    AddPreview(well, camera, {.anchor = kFill, .margin = 24});

    Text& badge = AddTag(well, Tr("weapon_skin_limited"), kBrass,
                         {.anchor = kTopLeft, .size = {kFit, 48}, .margin = {24, 24}, .floating = true});
    // AddTag returns the text, while the plate behind it is the parent. Name, motion and
    // visibility go to the plate, or hiding the badge would leave it standing.
    Widget& tag = *badge.ParentWidget();
    tag.GetObject().name = "LimitedEdition";
    // The label is already in the tag, so the star is moved to the front to stand before it.
    AddIcon(tag, "star", 28, kSoot).GetObject().SetSiblingIndex(0);
    tag.flow.gap = 8;
    tag.motion = kPopIn;
    tag.SetVisible(false);
    browser.limitedEdition = tag.GetObject();
}

/// The one action that the skin in the preview offers: equip it, or buy it.
void AddOffer(Widget& row, WeaponSkinSelectionManager& browser) {
    // Both buttons share this column and the manager shows the one that fits. Equip is visible at
    // first and buy is hidden.
    Widget& offer = AddColumn(row, {.size = {kOfferWidth, kFit}}, kGap, Align::End);
    const ButtonLook action{.tone = Tone::Primary, .icon = "check", .box = {.size = {kFit, 104}}};
    // The browser writes the label, which says whether the skin is on already.
    Button& equip = AddButton(offer, "Equip", {}, action);
    equip.Wire([&browser] { browser.WeaponSkinSelection(); });
    browser.equipButton = equip;
    browser.equipIcon = IconPicture("swap");
    browser.equippedIcon = IconPicture("check");

    // A copy, so both buttons keep the same size and tone and differ in the icon.
    ButtonLook buy = action;
    buy.icon = "coin";
    Button& purchase = AddButton(offer, "Purchase", Tr("weapon_skin_buy"), buy);
    purchase.Wire(browser, &WeaponSkinSelectionManager::PurchaseItemPopUp);
    purchase.SetVisible(false);
    browser.purchaseButton = purchase;
}

/// Each operator's picture in the picker shows the skin equipped, and its standard picture stands in for the
/// skins that this build has no picture of.
void LinkPicker(Runtime& runtime, WeaponSkinSelectionManager& browser) {
    // Filled before the picker is looked up, so the standard pictures are there even when the
    // function returns early.
    for (const OperatorKit& kit : Operators())
        browser.standardPictures[kit.name] = OperatorPicture(runtime, kit.name);
    const Ref<WeaponSelectionManager> picker = runtime.Find<WeaponSelectionManager>(Search::All);
    if (!picker) return;
    for (const auto& [weapon, image] : WeaponSkinSelectionManager::PickerIcons()) {
        // Each entry pairs a weapon with a pointer to a member of the manager, and the tile's
        // picture is stored in that member. A weapon without a tile leaves its member as it was.
        if (const PickerTile* tile = picker->Tile(weapon)) browser.*image = tile->icon;
    }
}

}  // namespace

void BuildWeaponSkins(Scene& scene) {
    Object& root = scene.Create("WeaponSkinSelectionManager");
    WeaponSkinSelectionManager& browser = root.Add<WeaponSkinSelectionManager>();
    Canvas& screen = AddScreen(root.CreateChild("Screen"), canvas_order::kOverShell);
    browser.canvasPanel = screen;

    const Page page = AddPage(screen, "WeaponSkins", {}, {.icon = "gun", .coversBar = true});
    browser.weaponSkinSelectionPanel = page.root.GetObject();
    browser.weaponText = page.title;
    // Leaving keeps what was equipped.
    page.close.Wire([&browser] {
        // Saves before the page goes away. Escape is a shortcut for this same button, so both ways
        // out save.
        browser.Save();
        browser.ToggleWeaponSkinSelectionUI(false);
    });
    page.close.shortcut = Key::Escape;

    AddSpacer(page.tools);
    browser.coins = AddCounter(page.tools, "coin", "0", kBrass, {.size = {kFit, 72}});
    browser.coins->GetObject().name = "Coins";

    AddShowcase(page.body, browser);
    Widget& foot = AddRow(page.body, {}, kPadding);
    foot.flow.across = Align::End;
    Widget& finishes = AddColumn(foot, {.size = {kFit, kFit}}, 8);
    AddLabel(finishes, Tr("weapon_skin_finishes"), kSection, {.size = {kFit, 40}});
    // The height is fixed because the row has no tiles yet and would otherwise collapse until the
    // manager adds them.
    Widget& tiles = AddRow(finishes, {.size = {kFit, kTileSize.y}}, kGap);
    tiles.GetObject().name = "Skins";
    // The function itself is stored, not a finished tile. It is run on an empty object for each
    // skin, so it must not rely on anything outside that object.
    browser.weaponSkinSelectionTemplate = BuildSkinTile;
    browser.weaponSkinSelectionContent = tiles.GetObject();
    // Takes up the spare width and so pushes the offer to the right edge.
    AddSpacer(foot);
    AddOffer(foot, browser);

    LinkPicker(scene.GetRuntime(), browser);
}

}  // namespace railhead
