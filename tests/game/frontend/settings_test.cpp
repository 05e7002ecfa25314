/*
 * Plays settings through simulated clients: a test drives the panel with the UI driver, or starts
 * from a record planted in the account, then reads the outcome from the engine, the managers and
 * the service's store. Two helpers work as a pair, one changing a whole set of controls and the
 * other checking what those changes did, so the same check can be run on a second device after a
 * login. Changes act at once but reach the store later, on quitting or logging out, so the order
 * of changing, checking the store and leaving matters.
 */
#include <gmock/gmock.h>

#include "base/record.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text_field.h"
#include "engine/view/display.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/music_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "harness/game_client.h"
#include "online/voice/voice_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

class Settings : public testing::Test {
protected:
    // Runs after each test body, so an error counted anywhere in the cluster fails a test whose
    // own checks passed.
    ~Settings() override { EXPECT_EQ(game.ErrorCount(), 0); }

    // The record goes in as raw text, so a test can plant JSON that is cut short, incomplete or
    // out of range.
    GameClient& PlayerWith(std::string record) {
        return game.AddPlayer({.account = {.records = {{records::kSettings, std::move(record)}}}});
    }
    // An account without the record gives an empty string, which is how a test sees that nothing
    // was saved yet.
    std::string Stored(const std::string& id) { return game.Store().Records(id)[records::kSettings]; }
    // Refers to the running manager's data and follows later changes; copy it to keep a snapshot.
    static SettingData& Data(GameClient& player) { return player.Get<SettingsManager>().data; }

    /// Gives the player's account an e-mail login.
    void Register(GameClient& player) {
        // The second of running lets the request be answered before the test uses this login or
        // closes the device.
        player.Do([] { PlayFabManager::instance->AddUsernamePassword(kEmail, kPassword, "dusty"); });
        game.Run(1s);
    }

    static constexpr char kEmail[] = "dusty@example.com";
    static constexpr char kPassword[] = "six-shooter";
    harness::GameCluster game;
};

/// What `TurnEverythingAround` must have done to a client.
void ExpectTurnedAround(GameClient& player) {
    harness::Client& device = player.Device();
    EXPECT_EQ(device.Use<Audio>().masterVolume, 1);
    EXPECT_EQ(player.Get<MusicManager>().audioSource->Volume(), 0);
    EXPECT_EQ(player.Get<UIAudioManager>().audioSource->Volume(), 1);
    // The voice volume is pressed, not dragged to an end, so it lands near the middle and needs a
    // tolerance.
    EXPECT_NEAR(device.Use<VoiceClient>().remoteVolume, 0.5f, 0.05f);
    EXPECT_TRUE(device.Use<VoiceClient>().deafened);
    EXPECT_FALSE(player.Get<VibrationsManager>().on);
    EXPECT_EQ(device.Use<Display>().quality.framesPerSecond, 30);
    const SettingsManager& settings = player.Get<SettingsManager>();
    EXPECT_EQ(settings.GetAimSensitivity(), 1.25f);
    EXPECT_TRUE(settings.GetInvert());
    EXPECT_TRUE(settings.GetHideJoysticks());
    EXPECT_EQ(settings.data.aimAssist, 1);
}

// Expects fresh settings: the switches are flipped by one press each, so a second call would turn
// them back. The drags are long enough to reach the ends, which gives exact values of 1, 0 and 1.
void TurnEverythingAround(harness::UiDriver ui) {
    ui.Press("SettingsButton");
    ui.Drag("game_volume", {200, 0});
    ui.Drag("music_volume", {-200, 0});
    ui.Drag("menu_volume", {200, 0});
    for (const char* control :
         {"voice_volume", "voice_chat", "haptics", "aim_assist", "swap_sticks", "hide_sticks"})
        ui.Press(control);
    ui.Choose("FrameRate", 0);
    ui.Fill("SensitivityField", "1.25");
    // Enter submits the typed text. 1.25 lies within the accepted range of 0.5 to 1.5, so it is
    // kept unchanged.
    ui.PressKey(Key::Enter);
}

TEST_F(Settings, TakeEffectAtOnceAreSavedByQuittingAndFollowTheAccountToAnotherDevice) {
    GameClient& player = game.AddPlayer();
    Register(player);
    EXPECT_TRUE(player.Get<VibrationsManager>().on);
    TurnEverythingAround(player.Ui());
    ExpectTurnedAround(player);
    // Still empty although the changes already work: the save comes with the quit on the next
    // line.
    EXPECT_EQ(Stored(player.PlayerId()), "");
    player.Device().Quit();

    GameClient& elsewhere = game.Launch();
    elsewhere.GoToLogin();
    elsewhere.SubmitEmailForm(kEmail, kPassword);
    elsewhere.AwaitScene(scenes::kMatchMaking);
    game.Step();
    ExpectTurnedAround(elsewhere);
}

TEST_F(Settings, TheNextAccountOnADeviceGetsItsOwn) {
    GameClient& owner = PlayerWith(R"({"gameVolume":0.25})");
    Register(owner);
    const std::string ownerId = owner.PlayerId();
    // Killed rather than quit, and the prepared 0.25 must still be in the account when it logs in
    // below.
    owner.Device().Kill();

    GameClient& player = game.AddPlayer();
    const std::string guestId = player.PlayerId();
    TurnEverythingAround(player.Ui());
    player.Ui().Press("AccountButton");
    player.Ui().Press("Logout");
    game.Run(300ms);
    player.Ui().Press("PopUp/Confirm");
    player.AwaitScene(scenes::kLogin);
    // Logging out saved the guest's choices under the guest's own id.
    EXPECT_TRUE(ReadRecord<SettingData>(Stored(guestId))->invert);

    player.SubmitEmailForm(kEmail, kPassword);
    player.AwaitScene(scenes::kMatchMaking);
    game.Step();
    // 0.25 comes from the owner's record; the guest had left the volume at 1.
    EXPECT_EQ(player.Device().Use<Audio>().masterVolume, 0.25f);
    player.Device().Quit();
    // The quit saves under the owner's id, and an invert still false shows that nothing of the
    // guest's was carried over.
    EXPECT_FALSE(ReadRecord<SettingData>(Stored(ownerId))->invert);
}

TEST_F(Settings, OddRecordsLoadSoundly) {
    // The closing brace is missing, so the record is dropped as a whole and the defaults of 0.5
    // and 1 apply.
    const SettingData broken = Data(PlayerWith(R"({"gameVolume":"loud")"));
    EXPECT_EQ(broken.gameVolume, 0.5f);
    EXPECT_EQ(broken.frameRate, 1);

    // This one parses, so its fields are taken one by one: the absent gameVolume reads as 0, not
    // as the default 0.5, a voiceVolume of 0 becomes 1, and frame rate choice 7, which does not
    // exist, runs at 60.
    GameClient& player = PlayerWith(R"({"musicVolume":0.75,"voiceVolume":0,"frameRate":7})");
    EXPECT_EQ(Data(player).musicVolume, 0.75f);
    EXPECT_EQ(Data(player).gameVolume, 0);
    EXPECT_EQ(Data(player).voiceVolume, 1);
    EXPECT_EQ(player.Device().Use<Display>().quality.framesPerSecond, 60);
}

TEST_F(Settings, TypedSensitivityIsClampedAndResetSparesTheLayout) {
    GameClient& player = PlayerWith(R"({"invert":true,"shieldButtonScale":0.8,"moveJoystick":2})");
    harness::UiDriver ui = player.Ui();
    ui.Press("SettingsButton");
    // The order matters: "nan" and "fast" are refused and leave the value of the case before them,
    // 0.75. Numbers outside the range move to its nearer end, so 0.1 gives 0.5 and 1e99 gives 1.5.
    const std::pair<const char*, float> cases[] = {{"2", 1.5f},    {"0.1", 0.5f},   {"0.75", 0.75f},
                                                   {"nan", 0.75f}, {"fast", 0.75f}, {"1e99", 1.5f}};
    for (const auto& [typed, stored] : cases) {
        ui.Fill("SensitivityField", typed);
        ui.PressKey(Key::Enter);
        EXPECT_EQ(Data(player).aimSensitivity, stored) << typed;
    }
    EXPECT_EQ(ui.Find<ui::TextField>("SensitivityField").GetText(), "1.50");

    ui.Press("ResetSettings");
    ui.Press("PopUp/Confirm");
    EXPECT_EQ(Data(player).aimSensitivity, 1);
    EXPECT_FALSE(Data(player).invert);
    // The reset puts sensitivity and invert back but keeps the button's scale and the joystick
    // choice from the record.
    EXPECT_EQ(Data(player).shieldButtonScale, 0.8f);
    EXPECT_EQ(Data(player).moveJoystick, 2);
}

TEST_F(Settings, ChoosingALanguageRewritesTheOpenPanel) {
    GameClient& player = game.AddPlayer();
    player.Ui().Press("SettingsButton");
    player.Ui().Choose("SettingsPanel/Language", 2);
    game.Run(100ms);
    // The panel was open during the change and is not opened again, so its texts must have been
    // rewritten in place.
    EXPECT_THAT(player.Ui().Read("SettingsPanel"), testing::HasSubstr("EINSTELLUNGEN"));
}

}  // namespace
}  // namespace railhead
