#include <gmock/gmock.h>

#include <functional>

#include "engine/core/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/view/display.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/flags/flag_manager.h"
#include "harness/game_client.h"
#include "online/rooms/room_behaviour.h"
#include "online/rooms/rooms_client.h"
#include "services/accounts/account_store.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;
using testing::HasSubstr;

bool IsDeveloper(GameClient& player) {
    return player.Do([] { return DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper; });
}

std::string GameVersion(GameClient& player) {
    return player.Do([] { return Rooms().settings.gameVersion; });
}

bool InLobby(GameClient& player) {
    return player.Do([] { return Rooms().InLobby(); });
}

/// The screenshots that the keys asked for and that no renderer has taken yet.
std::vector<ScreenshotRequest> PressScreenshotKeys(GameClient& player) {
    harness::UiDriver ui = player.Ui();
    ui.PressKey(Key::C);
    ui.PressKey(Key::B);
    return player.Do([] { return Use<Display>().TakeScreenshotRequests(); });
}

/// Logs out through the account panel and back in on the same device, after `between`.
void LogOutAndIn(harness::GameCluster& game, GameClient& player, const std::function<void()>& between = {}) {
    harness::UiDriver ui = player.Ui();
    ui.Press("AccountButton");
    ui.Press("Logout");
    ui.Press("PopUp/Confirm");
    player.AwaitScene(scenes::kLogin);
    if (between) between();
    game.Run(3500ms);
    player.AwaitScene(scenes::kMatchMaking);
    ASSERT_TRUE(game.RunUntil([&] { return InLobby(player); }));
}

// Only the exact record makes a developer, and each login reads it again: rights, panel, readouts and keys
// end with the logout, and come back with a login that has them.
TEST(DeveloperRights, AreDecidedAtEveryLoginFromTheExactRecord) {
    harness::GameCluster game;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "railhead-developer-test";
    GameClient& player = game.AddPlayer(
        {.name = "Dusty", .account = {.developer = true}, .headless = false, .dataFolder = folder});
    const std::string id = player.PlayerId();
    ASSERT_TRUE(game.RunUntil([&] { return InLobby(player); }));
    harness::UiDriver ui = player.Ui();

    const auto expectDeveloper = [&](bool developer, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(IsDeveloper(player), developer);
        EXPECT_EQ(GameVersion(player), developer ? "1.0d" : "1.0");
        EXPECT_EQ(ui.IsVisible("DevSettingsButton"), developer);
        EXPECT_EQ(ui.IsVisible("DeveloperReadouts"), developer);
        player.Do([] { PersistentMenuManager::instance->OpenDeveloperPanel(true); });
        EXPECT_EQ(ui.IsVisible("DevSettings"), developer);
        player.Do([] { PersistentMenuManager::instance->OpenDeveloperPanel(false); });
        const std::vector<ScreenshotRequest> shots = PressScreenshotKeys(player);
        if (!developer) {
            EXPECT_TRUE(shots.empty());
            return;
        }
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_EQ(shots[0].file, folder / "screenshot.png");
        EXPECT_TRUE(shots[0].options.transparent);
        EXPECT_EQ(shots[1].options.scale, 4);
        EXPECT_FALSE(shots[1].options.transparent);
    };
    expectDeveloper(true, "a developer's first login");

    // A developer's choice of limits is this device's, and comes back with the next developer's login.
    ui.Press("DevSettingsButton");
    ui.Choose("MaxPlayers", 4);
    const auto relogWith = [&](const char* value) {
        LogOutAndIn(game, player,
                    [&] { game.Store().PutRecord(id, std::string(records::kDeveloper), value); });
    };
    relogWith("True");
    expectDeveloper(false, "an ordinary login after it");
    relogWith("true");
    expectDeveloper(true, "a developer's login after that");
    player.Do([] {
        EXPECT_EQ(DeveloperSettings::instance->maxPlayerDropdown->Value(), 4);
        EXPECT_EQ(MatchMaking::instance->maxMatchPlayersPerRoom, 8);
    });
    EXPECT_EQ(game.ErrorCount(), 0);
}

// An ordinary account asks the services through the game's own gateway to make it a developer: they refuse,
// and its next login is as ordinary as the last.
TEST(DeveloperRights, AreNotTheClientsToGive) {
    harness::GameCluster game;
    GameClient& player = game.AddPlayer({.name = "Bart"});
    ASSERT_TRUE(game.RunUntil([&] { return InLobby(player); }));
    player.Do([] { PlayFabManager::instance->SetPlayerData(records::kDeveloper, "true"); });
    game.Run(2s);
    EXPECT_EQ(game.ErrorCount(), 1);
    EXPECT_FALSE(game.Store().Records(player.PlayerId()).contains(std::string(records::kDeveloper)));
    EXPECT_FALSE(IsDeveloper(player));
    LogOutAndIn(game, player);
    EXPECT_FALSE(IsDeveloper(player));
    EXPECT_FALSE(player.Ui().IsVisible("DevSettingsButton"));
}

class DeveloperPanel : public testing::Test {
protected:
    DeveloperPanel()
        : player(game.AddPlayer({.name = "Dusty", .account = {.developer = true}})), ui(player.Ui()) {
        EXPECT_TRUE(game.RunUntil([&] { return InLobby(player); }));
        ui.Press("DevSettingsButton");
    }

    std::string Console() { return ui.Read("DevConsole"); }

    harness::GameCluster game;
    GameClient& player;
    harness::UiDriver ui;
};

// Each control of the panel in the menu, pressed as a person would, and what it is for. Those that need a
// match or a room do nothing outside one but say so in the log.
TEST_F(DeveloperPanel, EveryControlDoesWhatItSays) {
    // A device without stored limits starts with those of ordinary play, and stores them.
    player.Do([] {
        const Preferences& preferences = Runtime::Current().GetPreferences();
        EXPECT_EQ(preferences.GetInt(DeveloperSettings::kMaxPlayersKey), 6);
        EXPECT_EQ(preferences.GetInt(DeveloperSettings::kMaxTeamPlayersKey), 3);
        EXPECT_EQ(preferences.GetInt(DeveloperSettings::kMaxPartyPlayersKey), 6);
    });
    player.Do(
        [] { PlayFabManager::instance->AddUsernamePassword("dusty@example.com", "six-shooter", "dusty"); });
    game.Run(1s);

    const int coins = player.Do([] { return PlayFabManager::instance->PlayerCoins(); });
    const std::size_t mails = game.Store().Outbox().size();
    const auto matchmaking = [&]() -> MatchMaking& { return player.Get<MatchMaking>(); };
    const auto stored = [&](std::string_view key) {
        return player.Do([key] { return Runtime::Current().GetPreferences().GetInt(key); });
    };
    const auto lag = [&] { return player.Do([] { return Rooms().settings.lagSimulation; }); };

    struct Control {
        const char* name;
        std::function<void()> work;
        std::function<bool()> done;
    };
    const Control controls[] = {
        {"AddCoins",
         [&] {
             ui.Choose("AddCoinsAmount", 2);
             ui.Press("AddCoins");
         },
         [&] { return player.Do([] { return PlayFabManager::instance->PlayerCoins(); }) == coins + 1000; }},
        {"AddXP",
         [&] {
             ui.Choose("AddXPAmount", 0);
             ui.Press("AddXP");
         },
         [&] {
             const LevelManager& levels = player.Get<LevelManager>();
             return levels.currentExperience > 0 || levels.currentLevel > 1;
         }},
        {"ResetXP", [&] { ui.Press("ResetXP"); },
         [&] {
             return player.Do([] {
                 return LevelManager::instance->currentLevel == 1 &&
                        LevelManager::instance->currentExperience == 0;
             });
         }},
        {"SendVerificationEmail", [&] { ui.Press("SendVerificationEmail"); },
         [&] { return game.Store().Outbox().size() > mails; }},
        {"MaxPlayers", [&] { ui.Choose("MaxPlayers", 3); },
         [&] {
             return matchmaking().maxMatchPlayersPerRoom == 4 &&
                    stored(DeveloperSettings::kMaxPlayersKey) == 4;
         }},
        {"MaxTeamPlayers", [&] { ui.Choose("MaxTeamPlayers", 0); },
         [&] {
             return matchmaking().maxTeamPlayers == 1 && stored(DeveloperSettings::kMaxTeamPlayersKey) == 1;
         }},
        {"MaxPartyPlayers", [&] { ui.Choose("MaxPartyPlayers", 2); },
         [&] {
             return matchmaking().maxPartyPlayers == 3 && stored(DeveloperSettings::kMaxPartyPlayersKey) == 3;
         }},
        {"TogglePhotonLagSimulation", [&] { ui.Press("TogglePhotonLagSimulation"); },
         [&] { return ui.IsVisible("LagSimulation"); }},
        {"SimulateLag", [&] { ui.Press("SimulateLag"); }, [&] { return lag().enabled; }},
        {"Lag",
         [&] {
             ui.Drag("LagSimulation/Lag", {200, 0});
         },
         [&] { return lag().lagMs > 100; }},
        {"Jitter",
         [&] {
             ui.Drag("LagSimulation/Jitter", {200, 0});
         },
         [&] { return lag().jitterMs > 0; }},
        {"Loss",
         [&] {
             ui.Drag("LagSimulation/Loss", {200, 0});
         },
         [&] { return lag().lossPercent > 0; }},
        {"TestFunction", [&] { ui.Press("TestFunction"); },
         [&] { return Console().find("DEVELOPER SETTINGS: TESTFUNCTION CALLED") != std::string::npos; }},
        {"MaxUltimate", [&] { ui.Press("MaxUltimate"); },
         [&] { return Console().find("Need to be in match for this to work.") != std::string::npos; }},
        {"StarSentyLauncher", [&] { ui.Press("StarSentyLauncher"); },
         [&] { return ui.IsVisible("DevSettings"); }},
        {"ToggleCanvasUI", [&] { ui.Press("ToggleCanvasUI"); }, [&] { return ui.IsVisible("DevSettings"); }},
        {"ToggleControlsUI", [&] { ui.Press("ToggleControlsUI"); },
         [&] { return ui.IsVisible("DevSettings"); }},
        {"Disconnect", [&] { ui.Press("Disconnect"); },
         [&] { return !player.Do([] { return Rooms().IsConnected(); }); }},
    };
    for (const Control& control : controls) {
        control.work();
        EXPECT_TRUE(game.RunUntil(control.done, 5s)) << control.name;
    }
    // The readouts beside the panel: the round trip every 3 s, the frame rate, and the matchmaking's status.
    EXPECT_THAT(ui.Read("DevSettings"), HasSubstr(" ms"));
    EXPECT_THAT(ui.Read("DeveloperReadouts"), HasSubstr("fps"));
    EXPECT_EQ(game.ErrorCount(), 0);
}

/// Tells whether a join by name was refused.
class Knocker : public RoomBehaviour {
public:
    std::string refusal;

private:
    void OnJoinRoomFailed(const std::string& message) override { refusal = message; }
};

// The test room is closed, with room for one more than its developer, and leads to the flag map. The panel
// closes as the search starts.
TEST_F(DeveloperPanel, TheTestRoomIsAClosedRoomForOne) {
    GameClient& other = game.AddPlayer({.name = "Bart"});
    ASSERT_TRUE(game.RunUntil([&] { return InLobby(other); }));
    ui.Press("TestPlay");
    EXPECT_FALSE(ui.IsVisible("DevSettings"));
    ASSERT_TRUE(game.RunUntil([&] { return player.Do([] { return Rooms().InRoom(); }); }));
    const std::string name = player.Do([] {
        const Room& room = Rooms().CurrentRoom();
        EXPECT_EQ(room.PlayerCount(), 1);
        EXPECT_EQ(room.MaxPlayers(), 2);
        EXPECT_EQ(MatchMaking::instance->map, MatchMaking::Maps::TestScene);
        return room.Name();
    });
    Knocker& knocker = other.Do([&]() -> Knocker& {
        Knocker& added = Runtime::Current().GetScenes().Active().Create("Knocker").Add<Knocker>();
        Rooms().JoinRoom(name);
        return added;
    });
    ASSERT_TRUE(game.RunUntil([&] { return !other.Do([&] { return knocker.refusal; }).empty(); }));
    EXPECT_EQ(player.Do([] { return Rooms().CurrentRoom().PlayerCount(); }), 1);
    // And on into the flag map, alone.
    player.AwaitScene(scenes::kWestlandCtf, 60s);
    EXPECT_TRUE(player.Do([] { return FlagManager::Instance.Get() != nullptr; }));
    EXPECT_EQ(player.Do([] { return Rooms().CurrentRoom().PlayerCount(); }), 1);
}

bool HasAvatar(GameClient& player) {
    return player.Do([] { return GameManager::instance && GameManager::instance->localPlayer; });
}

// Two developers in a room of two of their own make a match, where the match's wrench opens the panel and its
// match controls act on the match. An ordinary player's match has no wrench.
TEST(DeveloperMatch, ThePanelsMatchControlsActOnTheMatch) {
    harness::GameCluster game;
    const std::vector<GameClient*> developers = game.AddPlayers(2, {.account = {.developer = true}});
    for (GameClient* developer : developers) {
        ASSERT_TRUE(game.RunUntil([&] { return InLobby(*developer); }));
        harness::UiDriver ui = developer->Ui();
        ui.Press("DevSettingsButton");
        ui.Choose("MaxPlayers", 2);
        ui.PressKey(Key::Escape);
        ASSERT_TRUE(game.RunUntil([&] { return ui.Find<ui::Button>("PlayButton").interactable; }));
        ui.Press("PlayButton");
        if (ui.IsVisible("PopUp")) ui.Press("PopUp/Confirm");
    }
    ASSERT_TRUE(game.RunUntil([&] { return HasAvatar(*developers[0]) && HasAvatar(*developers[1]); }, 60s));
    game.Run(1s);

    GameClient& master =
        developers[0]->Do([] { return Rooms().IsMaster(); }) ? *developers[0] : *developers[1];
    GameClient& other = &master == developers[0] ? *developers[1] : *developers[0];
    harness::UiDriver ui = master.Ui();
    // The match opens with the operator picker; a pick puts the HUD in its place.
    ui.Press("WeaponSelection/AssaultRifle");
    game.Run(0.5s);
    ui.Press("DeveloperSettings");
    ASSERT_TRUE(ui.IsVisible("DevSettings"));

    struct Control {
        const char* name;
        std::function<bool()> done;
    };
    const Control controls[] = {
        {"MaxUltimate", [&] { return master.Get<UltimateManager>().ultimateProgress >= 100; }},
        {"StarSentyLauncher",
         [&] { return master.Do([] { return GameManager::instance->lastOperator == "SentryLauncher"; }); }},
        {"ToggleControlsUI",
         [&] { return master.Do([] { return GameManager::instance->controlsCanvas->opacity; }) == 0; }},
        {"TestFunction", [&] { return other.Do([] { return Rooms().IsMaster(); }); }},
        // The last: hiding the HUD closes the panel.
        {"ToggleCanvasUI",
         [&] {
             return master.Do([] { return GameManager::instance->mainCanvas->opacity; }) == 0 &&
                    !ui.IsVisible("DevSettings");
         }},
    };
    for (const Control& control : controls) {
        ui.Press(control.name);
        EXPECT_TRUE(game.RunUntil(control.done, 5s)) << control.name;
    }
    EXPECT_EQ(game.ErrorCount(), 0);
}

// An ordinary player's match, with bots, has no wrench, and the panel stays shut however it is asked for.
TEST(DeveloperMatch, AnOrdinaryPlayersMatchHasNoDeveloperControls) {
    harness::GameCluster game;
    game.AddBots(5);
    GameClient& person = game.AddPlayer({.name = "Bart"});
    harness::UiDriver ui = person.Ui();
    ASSERT_TRUE(game.RunUntil([&] { return ui.Find<ui::Button>("PlayButton").interactable; }, 40s));
    ui.Press("PlayButton");
    if (ui.IsVisible("PopUp")) ui.Press("PopUp/Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return HasAvatar(person); }, 60s));
    ui.Press("WeaponSelection/AssaultRifle");
    game.Run(1s);
    EXPECT_TRUE(ui.IsVisible("MatchSettings"));
    EXPECT_FALSE(ui.IsVisible("DeveloperSettings"));
    person.Do([] { GameMenuManager::instance->ToggleDeveloperSettings(); });
    EXPECT_FALSE(ui.IsVisible("DevSettings"));
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
