/*
 * Buys, previews and equips weapon skins through the menu of simulated clients, and compares three
 * places: the browser's widgets, the service's store and the property published to other players.
 * A purchase changes the store as soon as the service handles it, while the choice of skin is
 * stored and published when the browser is left. Many tests therefore press buttons, look at the
 * client, run the game for a while and then look at the store. Line settings such as a delay,
 * failed requests or lost answers are switched on after the browser is open, or before a purchase,
 * to hit that step.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/model/model.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/mesh_renderer.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"
#include "game/frontend/cosmetics/weapon_skin_selection_ui.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/skin_list.h"
#include "game/match/player/view/model_companions.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

// Expected for an unreachable service as well as for too few coins.
constexpr char kNotEnoughCoins[] = "You don't have enough alpha coins to purchase this item :(";

// The count includes the standard look, so a weapon without skins gives 1. Names must match in
// full: GrenadeLauncher gives 2, not 3, although StickyGrenadeLauncher ends in the same word, and
// an item called just "Minigun" is not a skin.
TEST(WeaponSkinCount, CountsTheCatalogsSkinsThatNameTheWeaponAsWritten) {
    const std::map<std::string, int, std::less<>> launchers{{"WeaponSkin/StickyGrenadeLauncher/1", 100},
                                                            {"WeaponSkin/GrenadeLauncher/1", 100}};
    const std::map<std::string, int, std::less<>> bows{{"WeaponSkin/Autobow/1", 100},
                                                       {"WeaponSkin/Autobow/2", 250}};
    const std::map<std::string, int, std::less<>> outfits{{"hats/Stetson", 300}, {"Minigun", 50}};
    const struct {
        const std::map<std::string, int, std::less<>>& catalog;
        std::string_view weapon;
        int count;
    } cases[] = {
        {launchers, "StickyGrenadeLauncher", 2},
        {launchers, "GrenadeLauncher", 2},
        {launchers, "RocketLauncher", 1},
        {bows, "Autobow", 3},
        {bows, "Bow", 1},
        {outfits, "Minigun", 1},
        {{}, "AK47", 1},
    };
    for (const auto& test : cases)
        EXPECT_EQ(WeaponSkinSelectionManager::SkinCount(test.catalog, test.weapon), test.count)
            << test.weapon;
}

class WeaponSkins : public testing::Test {
protected:
    // Replaces the whole catalog, so a cluster made from this sells nothing but what is passed in.
    static harness::ClusterSettings Selling(std::map<std::string, std::int32_t> catalog) {
        harness::ClusterSettings settings;
        settings.host.accounts.content.catalog = std::move(catalog);
        return settings;
    }

    /// Every operator is open to it.
    GameClient& Join(harness::PreparedAccount account = {}) {
        // Overwrites a level given by the caller.
        account.level = 20;
        return game.AddPlayer({.account = std::move(account)});
    }
    // Starts from the menu and goes through the list of operators, so a browser that is already
    // open has to be closed first.
    static void Open(GameClient& player, std::string_view weapon) {
        harness::UiDriver ui = player.Ui();
        ui.Press("OperatorsButton");
        ui.Press(fmt::format("WeaponSelection/{}", weapon));
    }
    // Selects the tile first, because the purchase button buys the skin that is selected. Returns
    // without waiting for the answer; the caller has to run the game until it arrives.
    static void Buy(GameClient& player, int skin) {
        harness::UiDriver ui = player.Ui();
        ui.Press(fmt::format("WeaponSkins/Skin{}", skin));
        ui.Press("WeaponSkins/Purchase");
        ui.Press("PopUp/Confirm");
    }
    static WeaponSkinSelectionManager& Browser(GameClient& player) {
        return player.Get<WeaponSkinSelectionManager>();
    }
    // Look the tile up again after the browser was reopened, since tiles are made anew then. A
    // skin without a tile makes at() throw.
    static WeaponSkinSelectionUI& Tile(GameClient& player, int skin) {
        return *Browser(player).activeWeaponSkinSelections.at(skin);
    }
    /// The skins whose tiles carry the equipped marker.
    static std::vector<int> Marked(GameClient& player) {
        std::vector<int> marked;
        for (const auto& [skin, tile] : Browser(player).activeWeaponSkinSelections) {
            if (tile->equipped->IsActive()) marked.push_back(skin);
        }
        return marked;
    }
    static std::string EquipLabel(GameClient& player) {
        return Browser(player).equipButton->label->GetText();
    }
    static bool Shown(GameClient& player, std::string_view path) { return player.Ui().IsVisible(path); }

    // Skin 0 is the standard look. Meshes are compared as pointers, so a match means the very mesh
    // that the assets hand out, not one that merely looks alike.
    static std::shared_ptr<const Mesh> SkinMesh(GameClient& player, std::string_view weapon, int skin) {
        return player.Do([&] {
            return Runtime::Current()
                .GetAssets()
                .Get<Model>(fmt::format("BakedMeshes/WeaponSkins/{}/{}", weapon, skin))
                .nodes.front()
                .mesh;
        });
    }
    static std::shared_ptr<const Mesh> Previewed(GameClient& player) {
        return Browser(player).weaponModel->meshFilter->mesh;
    }

    // Tells a missing record, nullopt, from one that is there, so a test can prove that nothing
    // was saved.
    std::optional<std::string> Stored(GameClient& player) {
        const auto records = game.Store().Records(player.PlayerId());
        const auto found = records.find(std::string(records::kWeaponSelections));
        return found == records.end() ? std::nullopt : std::optional(found->second);
    }
    // What the client's own player carries in the rooms service, as opposed to what the account
    // has stored.
    static std::optional<std::string> Published(GameClient& player) {
        return player.Do(
            [] { return Rooms().LocalPlayer().Property<std::string>(look_properties::kWeaponSelections); });
    }
    // The service's balance. Checked next to the number in the browser, since the client keeps its
    // own count, which could drift from it.
    int StoredCoins(GameClient& player) {
        return game.Store().FindAccount(services::AccountKey::Id, player.PlayerId())->coins;
    }
    std::vector<std::string> StoredItems(GameClient& player) { return game.Store().Items(player.PlayerId()); }

    harness::GameCluster game;
};

TEST_F(WeaponSkins, ACatalogWithoutSkinsOffersOnlyTheStandardLookOwnedAndEquipped) {
    // Needs a cluster of its own, because the fixture's catalog sells skins. The fixture's cluster
    // stays unused, so the errors are counted on this one.
    harness::GameCluster plain(Selling({{"hats/Stetson", 300}}));
    GameClient& player = plain.AddPlayer({.account = {.level = 20}});
    Open(player, "Bow");
    EXPECT_EQ(Browser(player).activeWeaponSkinSelections.size(), 1u);
    EXPECT_TRUE(Tile(player, 0).IsUnlocked());
    EXPECT_EQ(Marked(player), std::vector{0});
    EXPECT_EQ(EquipLabel(player), "Equipped");
    // The standard look is on from the start, so the button states that and cannot be pressed.
    EXPECT_FALSE(Browser(player).equipButton->interactable);
    EXPECT_FALSE(Shown(player, "WeaponSkins/Purchase"));
    EXPECT_EQ(plain.ErrorCount(), 0);
}

TEST_F(WeaponSkins, AnOwnedSkinIsOfferedToEquipAnotherToBuyAndOnlyLeavingStoresTheChoice) {
    // Owns skin 1 without wearing it, and not skin 2, so one weapon shows the owned, the unowned
    // and the equipped state.
    GameClient& player = Join({.coins = 1000, .items = {"WeaponSkin/AssaultRifle/1"}});
    harness::UiDriver ui = player.Ui();
    Open(player, "AssaultRifle");
    ASSERT_TRUE(Shown(player, "WeaponSkins"));
    EXPECT_FALSE(Shown(player, "WeaponSelection"));
    EXPECT_THAT(Browser(player).weaponText->GetText(), testing::StartsWith("Assault rifle"));
    EXPECT_EQ(Browser(player).coins->GetText(), "1000");
    EXPECT_EQ(Marked(player), std::vector{0});
    EXPECT_EQ(Previewed(player), SkinMesh(player, "AssaultRifle", 0));

    // Not owned: a faded tile with its price, the badge and the purchase.
    ui.Press("WeaponSkins/Skin2");
    EXPECT_EQ(Previewed(player), SkinMesh(player, "AssaultRifle", 2));
    EXPECT_TRUE(Shown(player, "WeaponSkins/LimitedEdition"));
    EXPECT_TRUE(Shown(player, "WeaponSkins/Purchase"));
    EXPECT_FALSE(Shown(player, "WeaponSkins/Equip"));
    EXPECT_FLOAT_EQ(Tile(player, 2).icon->tint.a, 0.3333333f);
    EXPECT_EQ(Tile(player, 2).price->GetText(), "250");

    // Owned: the equip button, which says whether the skin is on already.
    ui.Press("WeaponSkins/Skin1");
    EXPECT_FALSE(Shown(player, "WeaponSkins/LimitedEdition"));
    EXPECT_FALSE(Shown(player, "WeaponSkins/Purchase"));
    EXPECT_EQ(EquipLabel(player), "Equip");
    EXPECT_TRUE(Browser(player).equipButton->interactable);
    EXPECT_FLOAT_EQ(Tile(player, 1).icon->tint.a, 1);
    ui.Press("WeaponSkins/Skin0");
    EXPECT_EQ(EquipLabel(player), "Equipped");
    EXPECT_FALSE(Browser(player).equipButton->interactable);

    // Equipping the skin that is on changes nothing.
    player.Do([] { WeaponSkinSelectionManager::instance->WeaponSkinSelection(); });
    // The standard look is in force without an entry, and equipping it again must not add one.
    EXPECT_TRUE(Browser(player).weaponSkinSelections.empty());
    EXPECT_EQ(Marked(player), std::vector{0});

    ui.Press("WeaponSkins/Skin1");
    ui.Press("WeaponSkins/Equip");
    EXPECT_EQ(Marked(player), std::vector{1});
    EXPECT_EQ(EquipLabel(player), "Equipped");
    // The picker behind the browser takes the new picture at once, before anything is saved.
    EXPECT_EQ(Browser(player).AssaultRifle->picture,
              player.Do([] { return WeaponSkinSelectionManager::instance->SkinPicture("AssaultRifle", 1); }));
    // Time enough for a save to arrive, so the two empty results mean that none was sent.
    game.Run(1s);
    EXPECT_EQ(Stored(player), std::nullopt);
    EXPECT_EQ(Published(player), std::nullopt);

    // Only the weapon whose skin was changed is listed; the others are left out.
    const std::string saved = R"({"weaponSkinSelections":[{"weapon":"AssaultRifle","selection":1}]})";
    ui.Press("WeaponSkins/Close");
    EXPECT_FALSE(Shown(player, "WeaponSkins"));
    EXPECT_TRUE(Shown(player, "WeaponSelection/Close"));
    game.Run(1s);
    EXPECT_EQ(Stored(player), saved);
    EXPECT_EQ(Published(player), saved);
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(WeaponSkins, ABoughtSkinIsEquippedAtOnceAndLeavingWithoutSavingKeepsOnlyThePurchase) {
    // Skin 2 costs 250, which leaves the 50 coins checked below.
    GameClient& player = Join({.coins = 300});
    Open(player, "Shotgun");
    player.Ui().Press("WeaponSkins/Skin2");
    player.Ui().Press("WeaponSkins/Purchase");
    ASSERT_TRUE(Shown(player, "PopUp"));
    // The weapon's model is hidden while the question is open and comes back with the answer.
    EXPECT_FALSE(Browser(player).weaponModel->GetObject().IsActive());
    player.Ui().Press("PopUp/Confirm");
    EXPECT_TRUE(Browser(player).weaponModel->GetObject().IsActive());
    game.Run(1s);

    EXPECT_TRUE(Tile(player, 2).IsUnlocked());
    EXPECT_EQ(Marked(player), std::vector{2});
    // No press on the equip button was needed: the answer to the purchase selected and equipped
    // the skin.
    EXPECT_EQ(Browser(player).currentIndex, 2);
    EXPECT_EQ(EquipLabel(player), "Equipped");
    EXPECT_FALSE(Shown(player, "WeaponSkins/LimitedEdition"));
    EXPECT_EQ(Browser(player).coins->GetText(), "50");
    EXPECT_EQ(StoredCoins(player), 50);
    EXPECT_EQ(StoredItems(player), std::vector<std::string>{"WeaponSkin/Shotgun/2"});

    // The browser never closed, so nothing was saved.
    player.Restart();
    player.GoToMenu();
    Open(player, "Shotgun");
    EXPECT_TRUE(Tile(player, 2).IsUnlocked());
    // The purchase belongs to the account and is still there, while the choice was held by the
    // client and went with it.
    EXPECT_EQ(Marked(player), std::vector{0});
    EXPECT_EQ(Stored(player), std::nullopt);
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(WeaponSkins, ASavedSkinOutlivesARestartAndEveryoneInTheNextMatchSeesIt) {
    // At the others' level, so that they meet.
    GameClient& dressed = game.AddPlayer({.account = {.items = {"WeaponSkin/AssaultRifle/2"}}});
    Open(dressed, "AssaultRifle");
    dressed.Ui().Press("WeaponSkins/Skin2");
    dressed.Ui().Press("WeaponSkins/Equip");
    // The back key leaves as the back button does.
    dressed.Ui().PressKey(Key::Escape);
    EXPECT_FALSE(Shown(dressed, "WeaponSkins"));
    game.Run(1s);
    const std::string saved = R"({"weaponSkinSelections":[{"weapon":"AssaultRifle","selection":2}]})";
    EXPECT_EQ(Stored(dressed), saved);

    dressed.Restart();
    dressed.GoToMenu();
    game.Run(0.5s);
    // Published after a restart without the browser having been opened, so it was read from the
    // stored record.
    EXPECT_EQ(Published(dressed), saved);
    EXPECT_EQ(Browser(dressed).AssaultRifle->picture, dressed.Do([] {
        return WeaponSkinSelectionManager::instance->SkinPicture("AssaultRifle", 2);
    }));
    Open(dressed, "AssaultRifle");
    EXPECT_EQ(Marked(dressed), std::vector{2});
    dressed.Ui().Press("WeaponSkins/Close");
    // Both panels have to be closed to get back to the menu with the play button.
    dressed.Ui().Press("WeaponSelection/Close");

    std::vector<GameClient*> players{&dressed};
    for (GameClient* other : game.AddPlayers(5)) players.push_back(other);
    for (GameClient* player : players) {
        // The button can be asleep for a while, and a press would then do nothing.
        ASSERT_TRUE(game.RunUntil([&] { return player->Ui().Find<ui::Button>("PlayButton").interactable; }));
        player->Ui().Press("PlayButton");
    }
    const int actor = dressed.Do([] { return Rooms().LocalPlayer().Actor(); });
    // Six players in each client's own world, not just in one of them, so that each viewer has a
    // copy of the dressed player to look at.
    const auto everyoneIn = [&] {
        return std::ranges::all_of(players, [](GameClient* player) {
            return player->Do([] { return Runtime::Current().FindAll<PlayerManager>().size() == 6; });
        });
    };
    ASSERT_TRUE(game.RunUntil(everyoneIn, 90s));
    game.Run(0.5s);
    // Taken from one client and compared by pointer in the others, which works because the clients
    // share the loaded model.
    const std::shared_ptr<const Mesh> skin = SkinMesh(dressed, "AssaultRifle", 2);
    for (GameClient* viewer : players) {
        viewer->Do([&] {
            for (const Ref<PlayerManager>& copy : Runtime::Current().FindAll<PlayerManager>()) {
                // Looks at one player in each world, the copy of the one who wears the skin; the
                // others carry the standard look.
                if (copy->playerID != actor) continue;
                EXPECT_EQ(copy->currentWeapon->Get<MeshRenderer>()->mesh, skin) << viewer->Name();
            }
        });
    }
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(WeaponSkins, AnUnreadableRecordCountsAsNoneAndAnUnshippedSkinShowsTheStandardLook) {
    // The JSON breaks off in the middle. It is not passed on to other players either, and the
    // weapon starts with skin 0.
    GameClient& garbled = Join({.records = {{"Weapon_selections", "{\"weaponSkinSelections\": [{"}}});
    game.Run(0.5s);
    EXPECT_EQ(Published(garbled), std::nullopt);
    Open(garbled, "AssaultRifle");
    EXPECT_EQ(Marked(garbled), std::vector{0});
    EXPECT_EQ(Browser(garbled).currentIndex, 0);

    // Skin 7 was never made: no tile is marked, the preview and the picker show the standard look, and any
    // owned skin can be equipped in its place.
    const std::string unshipped = R"({"weaponSkinSelections":[{"weapon":"AssaultRifle","selection":7}]})";
    GameClient& player =
        Join({.records = {{"Weapon_selections", unshipped}}, .items = {"WeaponSkin/AssaultRifle/1"}});
    game.Run(0.5s);
    // The number is published as it was stored, even though this client has no such skin.
    EXPECT_EQ(Published(player), unshipped);
    EXPECT_EQ(Browser(player).AssaultRifle->picture,
              player.Do([] { return WeaponSkinSelectionManager::instance->SkinPicture("AssaultRifle", 0); }));
    Open(player, "AssaultRifle");
    // The choice itself stays 7. Just the pictures fall back to skin 0, which is why no tile
    // carries the marker.
    EXPECT_EQ(Browser(player).currentIndex, 7);
    EXPECT_TRUE(Marked(player).empty());
    EXPECT_EQ(Previewed(player), SkinMesh(player, "AssaultRifle", 0));
    player.Ui().Press("WeaponSkins/Skin1");
    player.Ui().Press("WeaponSkins/Equip");
    EXPECT_EQ(Marked(player), std::vector{1});
    // Equipping replaces the entry for this weapon, so the 7 is gone.
    EXPECT_EQ(Browser(player).SelectionOf("AssaultRifle"), 1);
}

TEST_F(WeaponSkins, APurchaseAnsweredAfterTheTilesWereMadeAgainEquipsTheSkinOfItsOwnWeapon) {
    GameClient& player = Join({.coins = 1000});
    harness::UiDriver ui = player.Ui();
    // A second of delay leaves time to close the browser and open it again before the answer to a
    // purchase arrives.
    player.Device().Line().delay = 1s;

    // Answered while the browser shows another weapon.
    Open(player, "Shotgun");
    Buy(player, 1);
    ui.Press("WeaponSkins/Close");
    ui.Press("WeaponSelection/AssaultRifle");
    // Longer than the delay, so the answer for the Shotgun comes in while the AssaultRifle is
    // shown.
    game.Run(3s);
    EXPECT_EQ(Browser(player).ShownWeapon(), "AssaultRifle");
    EXPECT_EQ(Marked(player), std::vector{0});
    EXPECT_EQ(Browser(player).currentIndex, 0);
    // Both weapons have a skin 1. An answer applied to the tile in view, by number alone, would
    // unlock the wrong one.
    EXPECT_FALSE(Tile(player, 1).IsUnlocked());
    EXPECT_EQ(Browser(player).SelectionOf("Shotgun"), 1);
    EXPECT_EQ(Browser(player).SelectionOf("AssaultRifle"), 0);
    ui.Press("WeaponSkins/Close");
    ui.Press("WeaponSelection/Shotgun");
    EXPECT_TRUE(Tile(player, 1).IsUnlocked());
    EXPECT_EQ(Marked(player), std::vector{1});

    // Answered after the same weapon's tiles were made again, from an inventory that lacked the skin.
    Buy(player, 2);
    ui.Press("WeaponSkins/Close");
    ui.Press("WeaponSelection/Shotgun");
    // The new tile was made before the answer, so it starts locked and has to be unlocked later by
    // that answer.
    EXPECT_FALSE(Tile(player, 2).IsUnlocked());
    game.Run(3s);
    EXPECT_TRUE(Tile(player, 2).IsUnlocked());
    EXPECT_EQ(Marked(player), std::vector{2});
    EXPECT_EQ(EquipLabel(player), "Equipped");
    // Skin 1 for 100 and skin 2 for 250: 1000 - 100 - 250 = 650.
    EXPECT_EQ(Browser(player).coins->GetText(), "650");
    EXPECT_EQ(StoredCoins(player), 650);
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(WeaponSkins, TooFewCoinsOrAnUnreachableServiceBuyNothingAndTheButtonAnswersAgain) {
    const struct {
        int coins;
        /// The share of requests that never reach the service.
        double unreachable;
    } cases[] = {{50, 0}, {1000, 1}};
    for (const auto& test : cases) {
        GameClient& player = Join({.coins = test.coins});
        Open(player, "Shotgun");
        // Set after the browser is open, so that login and menu work and the purchase is the first
        // thing to fail.
        player.Device().HttpLine().failure = test.unreachable;
        Buy(player, 1);
        // Asleep from the confirmation until the answer, and awake again below even though the
        // purchase failed.
        EXPECT_FALSE(Browser(player).purchaseButton->interactable);
        game.Run(1s);
        EXPECT_EQ(player.Toast(), kNotEnoughCoins) << test.coins;
        EXPECT_FALSE(Tile(player, 1).IsUnlocked()) << test.coins;
        EXPECT_EQ(Marked(player), std::vector{0}) << test.coins;
        EXPECT_TRUE(Shown(player, "WeaponSkins/Purchase")) << test.coins;
        EXPECT_TRUE(Browser(player).purchaseButton->interactable) << test.coins;
        EXPECT_EQ(Browser(player).coins->GetText(), std::to_string(test.coins));
        EXPECT_EQ(StoredCoins(player), test.coins);
        EXPECT_TRUE(StoredItems(player).empty()) << test.coins;
    }
}

TEST_F(WeaponSkins, ASecondClickWhileAPurchaseIsUnderWaySendsNothing) {
    GameClient& player = Join({.coins = 1000});
    // Keeps the first purchase open while the further attempts are made.
    player.Device().Line().delay = 1s;
    Open(player, "Shotgun");
    Buy(player, 1);
    // The button is asleep, and the tile's own purchase waits its turn as well.
    player.Ui().Press("WeaponSkins/Purchase");
    EXPECT_FALSE(Shown(player, "PopUp"));
    // Goes past the button and calls both ways to purchase directly, so a sleeping button alone
    // would not be enough to pass.
    player.Do([] {
        WeaponSkinSelectionManager::instance->PurchaseItem();
        WeaponSkinSelectionManager::instance->activeWeaponSkinSelections.at(1)->PurchaseItem();
    });
    game.Run(3s);
    // The extra attempts are dropped quietly; a refusal from the service would have shown a
    // message.
    EXPECT_EQ(player.Toast(), "");
    EXPECT_TRUE(Tile(player, 1).IsUnlocked());
    EXPECT_EQ(StoredItems(player), std::vector<std::string>{"WeaponSkin/Shotgun/1"});
    // 1000 - 100: paid once despite the repeated attempts.
    EXPECT_EQ(StoredCoins(player), 900);
    EXPECT_EQ(Browser(player).coins->GetText(), "900");
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(WeaponSkins, ALostAnswerEndsWithTheSkinOwnedEquippedAndPaidForOnce) {
    GameClient& player = Join({.coins = 1000});
    Open(player, "Shotgun");
    // The request arrives and is carried out, but its answer is dropped, so the client cannot tell
    // a sale from a failure.
    player.Device().HttpLine().lostAnswer = 1;
    Buy(player, 1);
    // Long enough for the service to sell the skin. Answers get through again after this, so the
    // client can find out what happened.
    game.Run(0.2s);
    player.Device().HttpLine().lostAnswer = 0;
    // Sold, and the client does not know it yet.
    ASSERT_EQ(StoredItems(player), std::vector<std::string>{"WeaponSkin/Shotgun/1"});
    // Still asleep: the purchase counts as under way until its outcome is known.
    EXPECT_FALSE(Browser(player).purchaseButton->interactable);

    game.Run(12s);
    // A lost answer must not be taken for a refusal, since the skin has been paid for.
    EXPECT_NE(player.Toast(), kNotEnoughCoins);
    EXPECT_TRUE(Tile(player, 1).IsUnlocked());
    EXPECT_EQ(Marked(player), std::vector{1});
    EXPECT_EQ(StoredCoins(player), 900);
    EXPECT_EQ(Browser(player).coins->GetText(), "900");
    EXPECT_FALSE(Browser(player).IsPurchasing());

    // Buying it again is refused by the service as already owned, and costs nothing either.
    player.Do([] { PlayFabManager::instance->PurchaseItem("Shotgun", 1, 100, nullptr); });
    game.Run(2s);
    EXPECT_EQ(StoredCoins(player), 900);
    EXPECT_EQ(StoredItems(player).size(), 1u);
}

TEST_F(WeaponSkins, ALostAnswerWhoseCheckFindsTheServiceDownShowsThePurseOnceItIsBack) {
    GameClient& player = Join({.coins = 1000});
    Open(player, "Shotgun");
    player.Device().HttpLine().lostAnswer = 1;
    Buy(player, 1);
    game.Run(0.2s);
    player.Device().HttpLine().lostAnswer = 0;
    ASSERT_EQ(StoredItems(player), std::vector<std::string>{"WeaponSkin/Shotgun/1"});
    // The host goes down before the client can ask its inventory whether the skin was sold.
    game.KillHost();
    // The client's question about the sale goes unanswered for this long, so it cannot settle the
    // purchase yet.
    game.Run(15s);
    game.RestartHost();
    // Gives the client time to reach the restarted host and fetch its coins and items again.
    game.Run(30s);
    EXPECT_EQ(StoredCoins(player), 900);
    // Read from the client's gateway, not the store: the client has to learn of the 100 coins
    // spent and of the skin without a new login by the test.
    EXPECT_EQ(player.Get<PlayFabManager>().PlayerCoins(), 900);
    EXPECT_TRUE(player.Get<PlayFabManager>().IsItemInInventory("WeaponSkin/Shotgun/1"));
}

}  // namespace
}  // namespace railhead
