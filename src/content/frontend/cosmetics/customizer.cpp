/*
 * Builds the screen where the player tries on and buys items for the character, and connects it to
 * the SkinManager. BuildCustomizer makes the canvas and the hidden panel, then AddWardrobe turns
 * the wardrobe's items into tiles under one tab per slot, and AddConfirmation makes the offer
 * panel. While building, each part stores references to its widgets in the manager or in a tile's
 * SkinUI. Later a click calls back into the manager with the tile's name, and two small behaviours
 * follow along: WornMarker polls what is previewed, and CustomizerFraming moves the camera on
 * opening and closing.
 */
#include "content/frontend/cosmetics/customizer.h"

#include <fmt/core.h>

#include "content/actors/character.h"
#include "content/frontend/canvas_order.h"
#include "content/kit/kit.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/frontend/cosmetics/drag_rotate.h"
#include "game/frontend/cosmetics/purchase_confirmation.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/cosmetics/skin_ui.h"
#include "game/frontend/cosmetics/wardrobe.h"
#include "game/frontend/menu/main_menu.h"
#include "game/match/player/skin_references.h"

namespace railhead {
namespace {

using namespace kit;
using namespace skin_slots;

// Used twice: as the panel's width and as the strip that the turntable leaves free on its right. A
// change here moves both.
constexpr float kWardrobeWidth = 816;
constexpr Vec2 kTile{224, 240};
constexpr Vec2 kTilePicture{152, 152};
/// Sideways, so that the character stands in the room beside the wardrobe.
constexpr Vec3 kCameraShift{1.4f, 0, 0};
constexpr char kHeldGun[] = "assault_rifle";

// One tab of the wardrobe. The slot string picks the items, asks the manager what is previewed and
// prefixes object names, so it must equal the slot written in the wardrobe's items.
struct SlotTab {
    const char* slot;
    const char* titleKey;
    /// For an item without a picture yet.
    std::string_view icon;
    // Called on a click with the name of the tile, which for an item is its wardrobe value.
    void (SkinManager::*change)(const std::string&);
    /// The slot may be left bare.
    bool hasEmptyTile;
};

// The tabs appear in this order. The outfit is the one slot without an empty tile, so it cannot be
// taken off here.
constexpr SlotTab kSlotTabs[] = {
    {kMain, "customizer_outfit", "user", &SkinManager::ChangeMainSkin, false},
    {kHair, "customizer_hats", "hat", &SkinManager::ChangeHair, true},
    {kFacialHair, "customizer_facial_hair", "star", &SkinManager::ChangeFacialHair, true},
    {kBack, "customizer_back", "shirt", &SkinManager::ChangeBack, true},
};

/// While the customizer is open the camera steps aside, and the character turns back to face it when it
/// closes.
class CustomizerFraming : public Behaviour {
public:
    Ref<Object> camera;
    Ref<Object> stand;

private:
    void OnEnable() override {
        if (!camera || !stand) return;
        // Read afresh at each opening, before the shift, so the shift never adds up: a camera at x
        // = 0 goes to 1.4, returns to 0 on closing and goes to 1.4 again the next time.
        restPlace_ = camera->LocalPosition();
        restTurn_ = stand->LocalRotation();
        camera->SetLocalPosition(restPlace_ + kCameraShift);
    }
    void OnDisable() override {
        if (!camera || !stand) return;
        camera->SetLocalPosition(restPlace_);
        // Undoes whatever the turntable's drag did to the stand while the screen was open.
        stand->SetLocalRotation(restTurn_);
    }

    Vec3 restPlace_{};
    Quat restTurn_ = kNoRotation;
};

/// Frames the tile of what the preview wears in its slot.
class WornMarker : public Behaviour {
public:
    std::string slot;
    /// The slot's value for this tile; "" for the empty tile.
    std::string value;
    Ref<Object> frame;

private:
    void Update() override {
        const SkinManager* skins = SkinManager::instance.Get();
        // A slot with nothing previewed counts as "", which is the empty tile's value, so that
        // tile gets the frame. Without a manager no tile is framed.
        const bool worn = skins && skins->Previewed(slot).value_or(std::string()) == value;
        // Compared first, since this runs on every frame and the frame object needs switching only
        // when the answer changes.
        if (frame && frame->IsActiveSelf() != worn) frame->SetActive(worn);
    }
};

/// The picture that the art tools render of an item, or the slot's icon while there is none.
std::string ItemPicture(Runtime& runtime, const SlotTab& tab, std::string_view value) {
    // The name returned has neither folder nor extension: for a value "cap" the file looked for is
    // pictures/skins/cap.png and the result is "skins/cap".
    const std::string picture = fmt::format("skins/{}", value);
    return runtime.GetAssets().Has(fmt::format("pictures/{}.png", picture)) ? picture : IconPicture(tab.icon);
}

/// A tile with a picture and a price, a padlock while it is not owned, and a cover while the level is short.
SkinUI& AddTile(Widget& grid, SkinManager& skins, const SlotTab& tab, std::string name, std::string picture) {
    // The name serves twice, as the object's name and as the argument of the slot's change method,
    // so renaming a tile changes what a click asks for.
    Button& card = AddCardButton(grid, name, {.size = kTile});
    card.flow = ColumnFlow(8, {16, 16, 16, 12}, Align::Centre);
    SkinUI& tile = card.GetObject().Add<SkinUI>();
    card.Wire(skins, tab.change, name);
    // Must be read before the next line, which moves the string away. Icons are tinted to suit the
    // card, while rendered pictures keep their own colours.
    const bool icon = picture.starts_with("icons/");
    tile.skin = AddPicture(card, std::move(picture), {.size = kTilePicture});
    if (icon) tile.skin->tint = kTimber;

    Widget& price = AddRow(card, {.size = {kFit, 40}}, 8, Align::Centre);
    // AddSlotPage finds this row and the padlock below by their names to switch them off on the
    // empty tile.
    price.GetObject().name = "Price";
    AddIcon(price, "coin", 32, kBrass);
    tile.priceText = AddLabel(price, {}, Sized(kHeading, 30));

    // Floating keeps the badge out of the card's column, so it does not push the picture down. A
    // radius of 24 on a 48 square makes it a circle.
    const Box corner{.anchor = kTopRight, .size = Vec2(48), .margin = 12, .floating = true};
    Image& padlock = AddRounded(card, "Locked", kSoot.WithAlpha(0.85f), corner, 24);
    AddIcon(padlock, "lock", 28, kParchment, {.anchor = kCentre});
    tile.locked = padlock.GetObject();

    Image& cover =
        AddRounded(card, "LevelLocked", kSoot.WithAlpha(0.8f), {.anchor = kFill, .floating = true});
    cover.flow = ColumnFlow(8, {16, 16}, Align::Centre);
    AddIcon(cover, "lock", 48, kFaded);
    tile.levelLockedText = AddLabel(cover, {}, Wrapped(Centred(Tinted(kCaption, kParchment))));
    tile.levelLocked = cover.GetObject();
    cover.SetVisible(false);

    // Added last, after the cover, so that a previewed tile's frame is not hidden beneath it.
    Image& frame = AddFrame(card, kBrass);
    frame.SetVisible(false);
    // The value is left empty here and would match a bare slot, so the caller sets it as soon as
    // it has the tile.
    card.GetObject().Add<WornMarker>([&](WornMarker& marker) {
        marker.slot = tab.slot;
        marker.frame = frame.GetObject();
    });
    return tile;
}

// Walks the whole wardrobe and keeps the items of one slot, so tiles stand in the wardrobe's
// order. An item whose slot has no tab gets no tile.
void AddSlotPage(Widget& page, SkinManager& skins, const SlotTab& tab) {
    const List list = AddList(page, fmt::format("{}Tiles", tab.slot), {.cell = kTile, .gap = kGap});
    Runtime& runtime = page.GetRuntime();
    if (tab.hasEmptyTile) {
        // It takes the item off, and is always there to take.
        SkinUI& none =
            AddTile(list.items, skins, tab, fmt::format("{}None", tab.slot), IconPicture("blocked"));
        none.empty = true;
        // The empty value is what WornMarker compares with when the slot is bare. The tile's name,
        // such as a slot "hair" giving "hairNone", is still what a click passes on.
        none.GetObject().Get<WornMarker>()->value.clear();
        none.GetObject().FindChild("Price")->SetActive(false);
        none.GetObject().FindChild("Locked")->SetActive(false);
    }
    for (const WardrobeItem& item : Wardrobe()) {
        if (item.slot != tab.slot) continue;
        // The item's value becomes the tile's name and so the argument of the change method. The
        // same value goes to the marker below.
        SkinUI& tile =
            AddTile(list.items, skins, tab, std::string(item.value), ItemPicture(runtime, tab, item.value));
        tile.unlockLevel = item.level;
        tile.GetObject().Get<WornMarker>()->value = item.value;
    }
}

// The panel holds two bodies of which one should show at a time: the tabs, and a spinner with a
// message for the time the items are being fetched. Both are handed to the manager, and the
// spinner's starts hidden.
void AddWardrobe(Widget& screen, SkinManager& skins) {
    const Box right{.anchor = kAlongRight, .size = {kWardrobeWidth, kFit}, .margin = kScreenMargin};
    Image& panel = AddPanel(screen, "Wardrobe", right);
    panel.motion = kPopIn;

    Widget& header = AddRow(panel, {.size = {kFit, kTouchSize}});
    AddIcon(header, "hat", 48, kBrass);
    AddLabel(header, Tr("customize"), kTitle, {.grow = 1});
    skins.coinsText = AddCounter(header, "coin", "0");
    skins.coinsText->GetObject().name = "Coins";

    Widget& content = AddColumn(panel, {.grow = 1});
    content.GetObject().name = "CustomizerContent";
    skins.CustomizerContent = content.GetObject();
    Tabs& tabs = AddTabs(content, "Slots");
    for (const SlotTab& tab : kSlotTabs) {
        Widget& page = AddColumn(content, {.grow = 1});
        AddSlotPage(page, skins, tab);
        tabs.AddTab(fmt::format("{}Tab", tab.slot), Tr(tab.titleKey), page);
    }
    // What was tried on comes off with a change of tab, and so does the offer.
    tabs.changed.Subscribe(skins, [&skins](int) {
        skins.RevertToSavedSkin();
        // The offer is made after the wardrobe, by AddConfirmation, so the reference is still
        // empty when this handler is set up.
        if (skins.confirmation) skins.confirmation->GetObject().SetActive(false);
    });

    Widget& waiting = AddColumn(panel, {.grow = 1}, kGap, Align::Centre);
    waiting.GetObject().name = "RetrievingItems";
    AddSpinner(waiting, 96);
    AddLabel(waiting, Tr("retrieving_items"), Centred(Tinted(kParagraph, kFaded)));
    waiting.SetVisible(false);
    skins.RetrievingItems = waiting.GetObject();
}

void AddConfirmation(Widget& screen, SkinManager& skins) {
    const Box low{.anchor = kBottomLeft, .size = {560, kFit}, .margin = kScreenMargin};
    Image& panel = AddPanel(screen, "PurchaseConfirmation", low);
    panel.motion = kRiseIn;
    // The component sits on the panel's own object, so switching its object off, as the close
    // button and a change of tab do, hides the whole offer.
    PurchaseConfirmation& offer = panel.GetObject().Add<PurchaseConfirmation>();

    Widget& header = AddRow(panel, {.size = {kFit, 56}});
    AddLabel(header, Tr("customizer_buy_title"), Sized(kTitle, 36), {.grow = 1});
    AddIconButton(header, "Close", "close", Tone::Quiet, {.size = Vec2(kTouchSize)}).Wire([&offer] {
        offer.GetObject().SetActive(false);
    });

    Widget& row = AddRow(panel, {}, 24);
    Image& well = AddRounded(row, "Item", kSoot, {.size = Vec2(176)});
    offer.skinImage = AddPicture(well, IconPicture("hat"), {.anchor = kFill, .margin = 16});

    Widget& side = AddColumn(row, {.grow = 1}, kGap, Align::Centre);
    Widget& price = AddRow(side, {.size = {kFit, 64}}, 8);
    price.GetObject().name = "PriceUI";
    AddIcon(price, "coin", 48, kBrass);
    offer.priceText = AddLabel(price, {}, Sized(kTitle, 48));
    offer.priceUI = price.GetObject();
    Button& buy = AddButton(side, "PurchaseButton", Tr("customizer_buy"),
                            {.tone = Tone::Primary, .icon = "shop", .box = {.size = {kFit, kTouchSize}}});
    buy.Wire(offer, &PurchaseConfirmation::Purchase);
    offer.purchaseButton = buy.GetObject();
    Image& spinner = AddSpinner(side, 72);
    spinner.SetVisible(false);
    offer.spinner = spinner.GetObject();

    // Hidden once it is complete. It waits for the manager, which gets it on the next line, to
    // bring it up.
    panel.SetVisible(false);
    skins.confirmation = offer;
}

}  // namespace

void BuildCustomizer(Scene& scene, const MenuSet& set, SkinManager& skins, MainMenu& menu) {
    set.stand.tag = SkinManager::kPreviewTag;
    // Kept by the manager and run on a model later, not now. A model without a weapon parent goes
    // without the gun but still gets the team colour.
    skins.dressModel = [](Object& model) {
        const Ref<SkinReferences> references = model.Get<SkinReferences>();
        if (references && references->weaponParent)
            BuildGun(references->weaponParent->CreateChild(kHeldGun), kHeldGun);
        SetTeamColour(model, kOwnSide);
    };

    Object& root = scene.Create("Customizer");
    Canvas& canvas = AddScreen(root, canvas_order::kOverShell);
    // The character loads where it stands, on the home screen as well.
    Image& loading = AddSpinner(canvas, 96, {.anchor = kCentre});
    loading.SetVisible(false);
    skins.spinner = loading.GetObject();

    Widget& screen = AddGroup(canvas, "SkinSelectionPanel");
    screen.SetVisible(false);
    skins.SkinSelectionPanel = screen.GetObject();
    screen.GetObject().Add<CustomizerFraming>([&](CustomizerFraming& framing) {
        framing.camera = set.camera;
        framing.stand = set.stand;
    });

    // The room beside the wardrobe turns the character.
    Widget& turntable = AddGroup(screen, "Turntable", {.anchor = kFill, .margin = {0, 0, kWardrobeWidth, 0}});
    // The group draws nothing itself, so it has to be told to catch the pointer for a drag to
    // reach it.
    turntable.catches = Catches::Everything;
    turntable.GetObject().Add<DragRotate>().target = set.stand;

    // Comes after the turntable, which covers this corner too, so that the button lies above it
    // and gets the click.
    Button& back = AddIconButton(screen, "Back", "back", Tone::Secondary,
                                 {.anchor = kTopLeft, .size = Vec2(kTouchSize), .margin = kScreenMargin});
    back.Wire(menu, &MainMenu::CloseSkinCustomizer);

    AddWardrobe(screen, skins);
    AddConfirmation(screen, skins);
}

}  // namespace railhead
