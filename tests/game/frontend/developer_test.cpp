#include <gmock/gmock.h>

#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/developer/developer_settings.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

bool IsDeveloper(GameClient& player) {
    return player.Do([] { return DeveloperSettings::instance->isDeveloper; });
}

std::string GameVersion(GameClient& player) {
    return player.Do([] { return Rooms().settings.gameVersion; });
}

// Only the exact record makes a developer, and each login reads it again: rights end with the logout.
TEST(DeveloperRights, AreDecidedAtEveryLoginFromTheExactRecord) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer({.name = "Dusty", .account = {.developer = true}});
    const std::string id = player.PlayerId();
    ASSERT_TRUE(game.RunUntil([&] { return player.Do([] { return Rooms().InLobby(); }); }));
    EXPECT_TRUE(IsDeveloper(player));
    EXPECT_EQ(GameVersion(player), "1.0d");

    const auto relogWith = [&](const char* value) {
        game.Store().PutRecord(id, std::string(records::kDeveloper), value);
        harness::UiDriver ui = player.Ui();
        ui.Press("AccountButton");
        ui.Press("Logout");
        ui.Press("PopUp/Confirm");
        player.AwaitScene(scenes::kLogin);
        game.Run(3500ms);
        player.AwaitScene(scenes::kMatchMaking);
        ASSERT_TRUE(game.RunUntil([&] { return player.Do([] { return Rooms().InLobby(); }); }));
    };
    relogWith("True");
    EXPECT_FALSE(IsDeveloper(player));
    EXPECT_EQ(GameVersion(player), "1.0");
    relogWith("true");
    EXPECT_TRUE(IsDeveloper(player));
    EXPECT_EQ(GameVersion(player), "1.0d");
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
