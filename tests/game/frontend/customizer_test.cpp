/*
 * Drives the customizer through its buttons and compares the places where a look can live: tried
 * on in the preview, saved in the customizer, published to the room, and stored in the account's
 * record. Open adds a fresh account and enters the screen, Press picks a tile on its tab, and
 * small readers fetch state from inside the client with Do. Trying on changes only the preview;
 * pressing an owned item within the player's level also saves it, and leaving the screen stores
 * and publishes the saved look.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "base/json.h"
#include "base/record.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/cosmetics/purchase_confirmation.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/cosmetics/skin_ui.h"
#include "game/frontend/cosmetics/wardrobe.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/skin_list.h"
#include "game/match/player/skin_references.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"
#include "support/logged_lines.h"
#include "support/preview_look.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using namespace skin_slots;
using harness::GameClient;

constexpr char kBowler[] = "hair/Bowler_Hat_01";
constexpr char kStartingHair[] = "hair/SM_Chr_Attach_Business_Male_Hair_01";
constexpr char kStartingModel[] = "SM_Chr_Business_Male_01";

SkinManager& Skins() {
    return *SkinManager::instance;
}

/// The last part of a value, which names the object that its template makes.
std::string Made(std::string_view value) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so Chr_Outlaw_01 comes back
    // whole, while hair/Bowler_Hat_01 gives Bowler_Hat_01.
    return std::string(value.substr(value.rfind('/') + 1));
}

// Tests compare this text exactly, so the order of the slots matters and an empty slot still gets
// its entry. An empty value means that nothing is worn there.
std::string Look(std::string_view main, std::string_view hair, std::string_view facialHair = "",
                 std::string_view back = "") {
    return SkinList{.list = {{.key = kMain, .val = std::string(main)},
                             {.key = kHair, .val = std::string(hair)},
                             {.key = kFacialHair, .val = std::string(facialHair)},
                             {.key = kBack, .val = std::string(back)}}}
        .Text();
}

/// An error line that no test claims fails it.
class Customizer : public testing::Test {
protected:
    // Each call adds another client to the same cluster and points player at it, so in a test that
    // opens several accounts the helpers act on the latest.
    GameClient& Join(harness::PreparedAccount account = {}) {
        player = &game.AddPlayer({.account = std::move(account)});
        return *player;
    }
    GameClient& Open(harness::PreparedAccount account = {}) {
        Join(std::move(account));
        player->Ui().Press("SkinCustomizerButton");
        return *player;
    }
    /// A tile sets itself up when its tab is first shown.
    void VisitTabs() {
        // The model tab comes last, so a test goes on from there. Tab names join slot and suffix,
        // as in skin_backTab.
        for (const char* slot : {kHair, kFacialHair, kBack, kMain})
            player->Ui().Press(fmt::format("{}Tab", slot));
    }
    // Search::All is needed to reach tiles whose tab is not on show. An unknown value throws, so a
    // misspelt name fails the test with its text.
    SkinUI& Tile(std::string_view value) {
        return *player->Do([&] {
            for (const Ref<SkinUI>& tile : Runtime::Current().FindAll<SkinUI>(Search::All)) {
                if (tile->GetObject().name == value) return tile;
            }
            throw std::runtime_error(fmt::format("There is no tile {}", value));
        });
    }
    /// Chooses the tab of the item's slot and presses its tile.
    void Press(std::string_view value, std::string_view slot) {
        // Changing to another tab drops what was being tried on, so presses in different slots do
        // not add up to one look unless the items are saved.
        player->Ui().Press(fmt::format("{}Tab", slot));
        player->Ui().Press(*Tile(value).GetObject().Get<ui::Widget>());
    }
    std::string Saved(std::string_view key) {
        return player->Do([&] { return Skins().Saved(key); });
    }
    std::optional<std::string> Previewed(std::string_view key) {
        return player->Do([&] { return Skins().Previewed(key); });
    }
    // Looks at what the preview really wears, where Previewed gives the customizer's own account
    // of it, so a test can tell when the two part.
    std::string WornNow(std::string_view key) {
        return player->Do([&] { return test::WornOnPreview(key); });
    }
    std::string ModelName() {
        return player->Do([] {
            const Ref<Object> model = Skins().ShownModel();
            return model ? model->name : std::string();
        });
    }
    std::optional<std::string> Published() {
        return player->Do([] { return Rooms().LocalPlayer().Property<std::string>(look_properties::kSkin); });
    }
    bool Offered() {
        return player->Do([] { return Skins().confirmation->GetObject().IsActiveSelf(); });
    }
    int Coins() {
        return player->Do([] { return PlayFabManager::instance->PlayerCoins(); });
    }

    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    GameClient* player = nullptr;
};

TEST_F(Customizer, APlayerWithoutARecordWearsAndPublishesTheStartingLook) {
    Open();
    EXPECT_EQ(Published(), DefaultSkin().Text());
    EXPECT_EQ(ModelName(), kStartingModel);
    EXPECT_EQ(WornNow(kHair), Made(kStartingHair));
    EXPECT_EQ(WornNow(kFacialHair), "");
    EXPECT_EQ(WornNow(kBack), "");
    // The preview is the stand's second child, and the only model there.
    player->Do([] {
        EXPECT_EQ(Skins().skinPreview->Children().size(), 2u);
        EXPECT_EQ(Skins().skinModel, Skins().ShownModel());
    });
}

// Stored values become resource paths only when they name shipped items of their slot.
TEST_F(Customizer, AStoredLookLoadsOnlyShippedItemsOfTheirSlots) {
    struct Case {
        const char* name;
        std::string record;
        std::string expected;
    };
    // A refused model falls back to the starting one, but a refused item leaves its slot empty and
    // does not bring the starting hair back. In the third case the bowler is a real item, refused
    // because it stands in the facial hair slot; only the lasso survives.
    const Case cases[] = {
        {"unreadable", "{\"list\": [", DefaultSkin().Text()},
        {"no list", R"({"skin_main":"Chr_Rancher_01"})", DefaultSkin().Text()},
        {"paths and strangers",
         Look("../../menu/station", "../items/cattleman_hat", "hair/Bowler_Hat_01", "back/Lasso_01"),
         Look(kStartingModel, "", "", "back/Lasso_01")},
        {"an item for a model", Look("back/Lasso_01", kBowler), Look(kStartingModel, kBowler)},
    };
    for (const Case& entry : cases) {
        GameClient& client = Open({.records = {{"skin", entry.record}}});
        EXPECT_EQ(Published(), entry.expected) << entry.name;
        EXPECT_EQ(ModelName(), *SkinList::Read(entry.expected)->Find(kMain)) << entry.name;
        client.Ui().Press("Back");
    }
    EXPECT_TRUE(log.Has(LogLevel::Warning, "which is no such item"));
}

TEST_F(Customizer, TheTilesShowPricesLocksAndLevels) {
    Open({.level = 2});
    VisitTabs();
    const auto price = [&](std::string_view value) { return Tile(value).priceText->GetText(); };
    // Prices are padded to two digits and followed by a space: 5 gives "05 ", while 500 needs no
    // padding.
    EXPECT_EQ(price(kStartingHair), "free ");
    EXPECT_EQ(price("facialhair/Handlebar_Moustache_01"), "05 ");
    EXPECT_EQ(price("Chr_Outlaw_01"), "500 ");
    EXPECT_EQ(PriceText(7), "07 ");

    SkinUI& topHat = Tile("hair/Top_Hat_01");
    EXPECT_TRUE(topHat.isLocked);
    EXPECT_TRUE(topHat.levelLocked->IsActiveSelf());
    EXPECT_EQ(topHat.levelLockedText->GetText(), "Unlocked at \n level 15");
    // Within reach of the level, only the padlock shows.
    SkinUI& bowler = Tile(kBowler);
    EXPECT_TRUE(bowler.isLocked);
    EXPECT_TRUE(bowler.locked->IsActiveSelf());
    EXPECT_FALSE(bowler.levelLocked->IsActiveSelf());
}

// Every item that ships has a tile and its price in the shipped catalog, and nothing else has a tile.
TEST_F(Customizer, CatalogTilesAndWardrobeAgree) {
    Open();
    VisitTabs();
    // The host serves the catalog that ships.
    const auto catalog = player->Do([] { return PlayFabManager::instance->catalogItems; });
    // This loop goes from the wardrobe to the catalog and the tiles, the one below from the tiles
    // back to the wardrobe, so a tile without an item fails just as an item without a tile does.
    for (const WardrobeItem& item : Wardrobe()) {
        ASSERT_TRUE(catalog.contains(item.value)) << item.value;
        EXPECT_EQ(catalog.find(item.value)->second, item.price) << item.value;
        EXPECT_EQ(Tile(item.value).unlockLevel, item.level) << item.value;
        EXPECT_EQ(Tile(item.value).price, item.price) << item.value;
    }
    player->Do([] {
        for (const Ref<SkinUI>& tile : Runtime::Current().FindAll<SkinUI>(Search::All)) {
            // Tiles that take an item off stand for no wardrobe item.
            if (tile->empty) continue;
            EXPECT_TRUE(FindWardrobeItem(tile->GetObject().name)) << tile->GetObject().name;
        }
    });
}

TEST_F(Customizer, ALockedItemIsTriedOnAndOfferedWhereTheLevelAllows) {
    Open({.level = 1});
    struct Case {
        const char* value;
        const char* slot;
        /// Above the level, a model or whiskers are not offered; a hat or a back item still are.
        bool offered;
    };
    for (const Case& entry :
         {Case{"Chr_Prospector_01", kMain, false}, Case{"facialhair/Goatee_01", kFacialHair, false},
          Case{kBowler, kHair, true}, Case{"back/Lasso_01", kBack, true}}) {
        Press(entry.value, entry.slot);
        EXPECT_EQ(Previewed(entry.slot), entry.value);
        // A model is checked by its own name on the stand, other items by what the model wears.
        // The string_view makes this a comparison of text, not of pointers.
        EXPECT_EQ(entry.slot == std::string_view(kMain) ? ModelName() : WornNow(entry.slot),
                  Made(entry.value));
        EXPECT_EQ(Saved(entry.slot), *DefaultSkin().Find(entry.slot)) << entry.value;
        EXPECT_EQ(Offered(), entry.offered) << entry.value;
    }
    // The lasso, as the last case, is still on offer, so this is its price.
    EXPECT_EQ(player->Do([] { return Skins().confirmation->priceText->GetText(); }), "35 ");
}

TEST_F(Customizer, ClosingOrChangingTabAfterATryOnPutsTheSavedLookBack) {
    Open();
    Press(kBowler, kHair);
    ASSERT_EQ(WornNow(kHair), Made(kBowler));
    player->Ui().Press("skin_backTab");
    EXPECT_EQ(WornNow(kHair), Made(kStartingHair));
    EXPECT_FALSE(Offered());

    Press("Chr_Gambler_01", kMain);
    ASSERT_EQ(ModelName(), "Chr_Gambler_01");
    player->Ui().Press("Back");
    // Gives the saved model time to be built again; the hair above is expected back at once.
    game.Run(0.1s);
    EXPECT_EQ(ModelName(), kStartingModel);
    EXPECT_EQ(WornNow(kHair), Made(kStartingHair));
    EXPECT_EQ(Published(), DefaultSkin().Text());
    // Closing stores the saved look even for an account that began without a record.
    EXPECT_EQ(player->Do([] { return PlayFabManager::instance->Record("skin"); }), DefaultSkin().Text());
}

TEST_F(Customizer, ADragBesideTheWardrobeTurnsTheCharacterUntilTheCustomizerCloses) {
    Open();
    // The angle runs from +z towards +x and jumps between 180 and -180, so differences are folded
    // with remainder: from 170 to -130 is -300, which becomes 60.
    const auto yaw = [&] {
        return player->Do([] {
            const Vec3 facing = Runtime::Current().FindByTag(SkinManager::kPreviewTag)->Forward();
            return glm::degrees(std::atan2(facing.x, facing.z));
        });
    };
    const float before = yaw();
    // 300 units at 0.2 degrees make the 60 expected below, with 8 allowed either way; the
    // direction of the turn is not checked.
    player->Ui().Drag("Turntable", {-300, 0});
    // 0.2 degrees for each unit of a screen 1080 high, which the test's screen is.
    EXPECT_NEAR(std::abs(std::remainder(yaw() - before, 360.0f)), 60, 8);
    player->Ui().Press("Back");
    EXPECT_NEAR(std::remainder(yaw() - before, 360.0f), 0, 0.01f);
}

TEST_F(Customizer, AnOwnedHatPressedAgainIsNeitherMadeNorSavedAgain) {
    Open({.level = 5, .items = {kBowler}});
    Press(kBowler, kHair);
    EXPECT_EQ(Saved(kHair), kBowler);
    EXPECT_FALSE(Offered());
    // Kept across the second press, to show that the same object is still worn and no new one took
    // its place.
    const Ref<Object> hat = player->Do([] { return Skins().skinModel->FindChild(Made(kBowler)); });
    ASSERT_TRUE(hat);
    // Changes the saved hair but not what the preview wears, so the next press meets a hat that is
    // already on. If that press saved, the last check would find the bowler.
    player->Do([] { Skins().SaveItemSelection(kStartingHair, kHair); });
    Press(kBowler, kHair);
    EXPECT_TRUE(hat);
    EXPECT_EQ(player->Do([] { return Skins().skinModel->FindChild(Made(kBowler)); }), hat);
    EXPECT_EQ(Saved(kHair), kStartingHair);
}

TEST_F(Customizer, TheEmptyTilesTakeTheItemOffAndSaveNone) {
    Open({.level = 5,
          .records = {{"skin", Look(kStartingModel, kBowler, "facialhair/Goatee_01", "back/Lasso_01")}},
          .items = {kBowler, "facialhair/Goatee_01", "back/Lasso_01"}});
    for (const char* slot : {kHair, kFacialHair, kBack}) {
        ASSERT_NE(WornNow(slot), "") << slot;
        Press(fmt::format("{}None", slot), slot);
        EXPECT_EQ(WornNow(slot), "") << slot;
        EXPECT_EQ(Saved(slot), "") << slot;
    }
    player->Ui().Press("Back");
    // Empty is a choice of its own: the starting hair does not come back to fill the slot.
    EXPECT_EQ(Published(), Look(kStartingModel, ""));
}

// Closing the game with the customizer open keeps what it had saved, and not what was only tried on.
TEST_F(Customizer, QuittingWithTheCustomizerOpenKeepsTheSavedLook) {
    Open({.level = 20, .items = {kBowler}});
    // Owned and within the level, so this press saves the bowler. The outlaw after it is not owned
    // and stays a try-on.
    Press(kBowler, kHair);
    Press("Chr_Outlaw_01", kMain);
    ASSERT_TRUE(Offered());
    // Back is not pressed first, so the record cannot depend on leaving the screen by its button.
    player->Restart();
    player->GoToMenu();
    EXPECT_EQ(game.Store().Records(player->PlayerId()).at("skin"), Look(kStartingModel, kBowler));
    EXPECT_EQ(Published(), Look(kStartingModel, kBowler));
}

TEST_F(Customizer, TwoModelPressesInOneFrameBuildOneModel) {
    Open({.level = 20});
    // Both calls share one Do, so no frame passes between them and the second comes while the
    // first change is still under way.
    player->Do([] {
        Skins().SelectMainSkin("Chr_Rancher_01", false);
        Skins().SelectMainSkin("Chr_Outlaw_01", false);
    });
    game.Run(0.1s);
    player->Do([] {
        std::vector<std::string> children;
        for (const Object* child : Skins().skinPreview->Children()) children.push_back(child->name);
        // ElementsAre fixes both order and number, so a second or leftover model on the stand
        // fails here.
        EXPECT_THAT(children, testing::ElementsAre("Footing", "Chr_Rancher_01"));
        EXPECT_FALSE(Skins().startChangeMainSkin);
        EXPECT_TRUE(Skins().skinModel->IsActive());
        EXPECT_EQ(Skins().Previewed(kMain), "Chr_Outlaw_01");
    });
}

// After a new model, what the preview says it wears is what it wears, so a hat tried on before is made again.
TEST_F(Customizer, ANewModelWearsWhatThePreviewSays) {
    Open({.level = 5, .items = {"Chr_Prospector_01"}});
    Press(kBowler, kHair);
    // Opening the model tab drops the bowler, which is not owned, so the new model is built with
    // the starting hair and the preview must say the same.
    Press("Chr_Prospector_01", kMain);
    game.Run(0.1s);
    EXPECT_EQ(ModelName(), "Chr_Prospector_01");
    EXPECT_EQ(WornNow(kHair), Made(kStartingHair));
    EXPECT_EQ(Previewed(kHair), kStartingHair);
    Press(kBowler, kHair);
    EXPECT_EQ(WornNow(kHair), Made(kBowler));
}

TEST_F(Customizer, AnOwnedItemAboveTheLevelIsShownButNeverSoldAgain) {
    // Owning an item does not lift its level: at level 1 both can be previewed, but they are
    // neither saved nor offered.
    Open({.level = 1, .coins = 500, .items = {"hair/Top_Hat_01", "Chr_Outlaw_01"}});
    for (const auto& [value, slot] :
         {std::pair{"hair/Top_Hat_01", kHair}, std::pair{"Chr_Outlaw_01", kMain}}) {
        Press(value, slot);
        EXPECT_EQ(Previewed(slot), value);
        EXPECT_FALSE(Offered()) << value;
        EXPECT_EQ(Saved(slot), *DefaultSkin().Find(slot));
    }
    EXPECT_EQ(Coins(), 500);
}

TEST_F(Customizer, AnotherPlayersLookIsShownButNeverStoredOrPublished) {
    Open();
    const std::string theirs = Look("Chr_Outlaw_01", kBowler, "", "back/Guitar_01");
    player->Do([&] { Skins().ViewLook(theirs); });
    game.Run(0.1s);
    EXPECT_EQ(ModelName(), "Chr_Outlaw_01");
    EXPECT_EQ(WornNow(kBack), Made("back/Guitar_01"));
    // Both saves must do nothing while another player's look is on show. This account has no
    // record yet, so a stray write would turn the nullopt below into a text.
    player->Do([] {
        Skins().SaveSkinToPlayfab();
        Skins().SaveSkinToPhoton();
    });
    player->Ui().Press("Back");
    game.Run(1s);
    EXPECT_EQ(Published(), DefaultSkin().Text());
    EXPECT_EQ(player->Do([] { return PlayFabManager::instance->Record("skin"); }), std::nullopt);

    // The own look comes back, and is published again.
    player->Do([] { Skins().GetPlayerCharacterData(); });
    game.Run(0.1s);
    EXPECT_EQ(ModelName(), kStartingModel);
    // The same call that wrote nothing above stores the look now that the player's own is back.
    player->Do([] { Skins().SaveSkinToPlayfab(); });
    game.Run(1s);
    EXPECT_EQ(player->Do([] { return PlayFabManager::instance->Record("skin"); }), DefaultSkin().Text());
}

TEST_F(Customizer, ABoughtHatIsWornStoredPublishedSeenInTheNextMatchAndKeptAfterARestart) {
    Open({.level = 5, .coins = 100});
    Press(kBowler, kHair);
    ASSERT_TRUE(Offered());
    player->Ui().Press("PurchaseButton");
    // Checked before the game runs on, while the purchase still waits for its answer.
    EXPECT_TRUE(player->Ui().IsVisible("PurchaseConfirmation/Spinner"));
    game.Run(1s);
    // 100 coins less 40 for the hat.
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(player->Ui().Read("Coins"), "60");
    EXPECT_FALSE(Tile(kBowler).isLocked);
    EXPECT_FALSE(Offered());
    // The sale itself saves the hat that was tried on; the tile is not pressed again.
    EXPECT_EQ(Saved(kHair), kBowler);
    player->Ui().Press("Back");
    game.Run(1s);
    const std::string bought = Look(kStartingModel, kBowler);
    EXPECT_EQ(Published(), bought);

    // From here on the look has to be read back, since nothing held in the client's memory
    // remains.
    player->Device().Restart();
    player->GoToMenu();
    EXPECT_EQ(Published(), bought);
    EXPECT_EQ(WornNow(kHair), Made(kBowler));
    EXPECT_EQ(Coins(), 60);

    std::vector<GameClient*> players{player};
    for (GameClient* other : game.AddPlayers(5)) players.push_back(other);
    for (GameClient* each : players) {
        ASSERT_TRUE(game.RunUntil([&] { return each->Ui().Find<ui::Button>("PlayButton").interactable; }))
            << each->Name();
        each->Ui().Press("PlayButton");
    }
    const int buyer = player->Do([] { return Rooms().LocalPlayer().Actor(); });
    GameClient& viewer = *players.back();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return viewer.SceneName() != scenes::kMatchMaking &&
                   viewer.Do([] { return Runtime::Current().FindAll<PlayerManager>().size() == 6; });
        },
        90s))
        << [&] {
               // Called only when the wait fails, because gtest evaluates streamed text on failure
               // alone; it lists each client's scene to show who is stuck.
               std::string scenesSeen;
               for (GameClient* each : players) scenesSeen += each->Name() + ":" + each->SceneName() + " ";
               return scenesSeen;
           }();
    game.Run(0.5s);
    viewer.Do([&] {
        for (const Ref<PlayerManager>& copy : Runtime::Current().FindAll<PlayerManager>()) {
            const Ref<Object> hair = copy->skinParent->FindChild("HairSlot");
            // A single child means that the hat replaced the starting hair and was not added to
            // it.
            ASSERT_EQ(hair->Children().size(), 1u);
            // Both sides are true for the buyer's copy and false for the other five.
            EXPECT_EQ(hair->Children().front()->name == Made(kBowler), copy->playerID == buyer);
        }
    });
}

TEST_F(Customizer, APurchaseNeverChargesWithoutTheItemNorTwice) {
    // Too few coins: the service refuses, and nothing changes.
    Open({.level = 5, .coins = 30});
    Press(kBowler, kHair);
    player->Ui().Press("PurchaseButton");
    game.Run(1s);
    EXPECT_EQ(player->Toast(), "You don't have enough alpha coins to purchase this item :(");
    EXPECT_EQ(Coins(), 30);
    EXPECT_TRUE(Tile(kBowler).isLocked);
    EXPECT_TRUE(player->Ui().IsVisible("PurchaseButton"));
    player->Ui().Press("Back");
    // Claims the refusal's error line, which would otherwise fail the test.
    EXPECT_EQ(log.TakeErrors("too few coins"), 1);

    // Two presses before the answer send one purchase.
    Open({.level = 5, .coins = 100});
    Press(kBowler, kHair);
    // No frame passes between the two calls. A second sale would leave 20 coins and a refused one
    // a message, so 60 coins and an empty toast show that one was sent.
    player->Do([] {
        Skins().confirmation->Purchase();
        Skins().confirmation->Purchase();
    });
    game.Run(1s);
    EXPECT_EQ(player->Toast(), "");
    EXPECT_EQ(Coins(), 60);
    player->Ui().Press("Back");

    // The service sells, the answer is lost: the inventory read again shows the hat owned.
    Open({.level = 5, .coins = 100});
    Press(kBowler, kHair);
    player->Device().HttpLine().lostAnswer = 1;
    player->Ui().Press("PurchaseButton");
    game.Run(0.2s);
    // The line is restored once the purchase has gone out, because the inventory is read again
    // over it. The 15 seconds leave time for that after the answer is given up.
    player->Device().HttpLine() = {};
    game.Run(15s);
    EXPECT_EQ(Coins(), 60);
    EXPECT_FALSE(Tile(kBowler).isLocked);
    // As after an answered purchase, the hat that was tried on is kept, and is not offered again.
    EXPECT_EQ(Saved(kHair), kBowler);
    EXPECT_FALSE(Offered());
    player->Ui().Press("Back");
    EXPECT_EQ(Published(), Look(kStartingModel, kBowler));
    // The lost answer logs one error, claimed here.
    EXPECT_EQ(log.TakeErrors(), 1);
}

}  // namespace
}  // namespace railhead
