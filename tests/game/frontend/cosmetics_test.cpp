/*
 * Checks that the look and weapon skins stored with an account reach the room properties that the
 * menu publishes and, from there, the player's copy on other clients. The tests add players to one
 * cluster, run its clock and read a client's state from inside Do. The first two stop at the
 * published properties; the last takes six players into a match and inspects the objects there.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/model/model.h"
#include "engine/ui/button.h"
#include "engine/view/mesh_renderer.h"
#include "game/common/scene_names.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/skin_list.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

/// A saved look that names only some of the slots, one of them without a value, and one that is no slot.
constexpr char kSavedLook[] =
    R"({"list":[{"key":"skin_main","val":"Chr_Rancher_01","value":0,"def":0},{"key":"skin_back","val":"back/Bedroll_01"},)"
    R"({"key":"skin_hair"},{"key":"skin_tail","val":"back/Bedroll_01"}]})";
// Only the rifle's selection shows in the match test: its 1 is the last part of the asset path
// that the test loads.
constexpr char kSavedWeapons[] =
    R"({"weaponSkinSelections":[{"weapon":"AssaultRifle","selection":1},{"weapon":"Shotgun","selection":2}]})";

harness::PlayerSettings Dressed() {
    return {.account = {.records = {{"skin", kSavedLook}, {"Weapon_selections", kSavedWeapons}}}};
}

// Gives nullopt for a property that is not set, which differs from an empty text.
std::optional<std::string> Published(GameClient& player, std::string_view key) {
    return player.Do([&] { return Rooms().LocalPlayer().Property<std::string>(key); });
}

class Cosmetics : public testing::Test {
protected:
    ~Cosmetics() override { EXPECT_EQ(game.ErrorCount(), 0) << log.Text(); }

    // Declared before the game, so destroyed after it: lines written while the game shuts down
    // still have a sink.
    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
};

TEST_F(Cosmetics, TheMenuPublishesTheStartingLookOfAPlayerWhoHasSavedNone) {
    GameClient& player = game.AddPlayer();
    game.Run(0.5s);
    EXPECT_EQ(Published(player, look_properties::kSkin), DefaultSkin().Text());
    EXPECT_EQ(Published(player, look_properties::kWeaponSelections), std::nullopt);
}

TEST_F(Cosmetics, TheMenuPublishesTheSavedLookOverTheStartingOneAndTheSavedWeaponSkins) {
    GameClient& player = game.AddPlayer(Dressed());
    game.Run(0.5s);
    // The record is merged slot by slot: index 0, the model, and index 3, the back item, come from
    // it. Hair, named there without a value, keeps the starting one, and skin_tail adds no entry.
    SkinList expected = DefaultSkin();
    expected.list[0].val = "Chr_Rancher_01";
    expected.list[3].val = "back/Bedroll_01";
    EXPECT_EQ(Published(player, look_properties::kSkin), expected.Text());
    EXPECT_EQ(Published(player, look_properties::kWeaponSelections), kSavedWeapons);
}

TEST_F(Cosmetics, EveryoneInTheMatchSeesTheSavedLookAndWeaponSkin) {
    std::vector<GameClient*> players{&game.AddPlayer(Dressed())};
    for (GameClient* other : game.AddPlayers(5)) players.push_back(other);
    for (GameClient* player : players) {
        ASSERT_TRUE(game.RunUntil([&] { return player->Ui().Find<ui::Button>("PlayButton").interactable; }));
        player->Ui().Press("PlayButton");
    }
    const int dressed = players[0]->Do([] { return Rooms().LocalPlayer().Actor(); });
    const auto everyoneIn = [&] {
        return std::ranges::all_of(players, [](GameClient* player) {
            return player->SceneName() == scenes::kWestland &&
                   player->Do([] { return Runtime::Current().FindAll<PlayerManager>().size() == 6; });
        });
    };
    // Clients load at their own pace, so wait until each of the six holds all six player copies;
    // an earlier check could miss some.
    ASSERT_TRUE(game.RunUntil(everyoneIn, 90s));
    game.Run(0.5s);

    for (GameClient* viewer : players) {
        viewer->Do([&] {
            const auto skin =
                Runtime::Current().GetAssets().Get<Model>("BakedMeshes/WeaponSkins/AssaultRifle/1");
            for (const Ref<PlayerManager>& copy : Runtime::Current().FindAll<PlayerManager>()) {
                const bool saved = copy->playerID == dressed;
                const Ref<Object> back = copy->skinParent->FindChild("BackSlot");
                const Ref<Object> hair = copy->skinParent->FindChild("HairSlot");
                EXPECT_EQ(back->Children().size(), saved ? 1 : 0) << viewer->Name();
                // The starting look's hat, under the name that the starting look gives it.
                EXPECT_EQ(hair->Children().size(), 1) << viewer->Name();
                // Holds both ways: the dressed player's copy must carry the skin's mesh, and the
                // other five must not.
                EXPECT_EQ(copy->currentWeapon->Get<MeshRenderer>()->mesh == skin.nodes.front().mesh, saved)
                    << viewer->Name();
            }
        });
    }
}

}  // namespace
}  // namespace railhead
