/*
 * Turns the developers' panel on or off for the logged-in account and carries out what its
 * buttons, dropdowns and sliders ask. Creation decides the permission, and the start shows or
 * hides the panel's pieces from it; while it is given, a frame update feeds the frame rate and the
 * console, and a routine feeds the ping. Test limits go from a dropdown's option text through one
 * parser to the matchmaking and to the device's preferences, from which they are restored when the
 * interface comes on. Loading the login scene ends the object's life.
 */
#include "game/frontend/developer/developer_settings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/long_lived.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/game_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

// The ping loop is started and stopped by this name, so both calls have to use the same one.
constexpr char kPingRoutine[] = "UpdatePing";
// In seconds.
constexpr float kPingInterval = 3;
/// The option that is ordinary play, chosen on a device that has stored no limit.
constexpr int kUsualOption = 1;
// This is added to the progress already made, not set in its place.
constexpr int kFullUltimate = 100;
constexpr char kTestOperator[] = "SentryLauncher";
/// How often the frame rate is counted anew.
constexpr double kFrameWindow = 0.5;
/// Of the log lines kept, those the console shows, and how much of each.
constexpr std::size_t kConsoleLines = 5;
constexpr std::size_t kConsoleWidth = 96;

// Anything but full opacity counts as hidden: 1 becomes 0, while 0 and 0.5 both become 1.
void Flip(ui::Canvas& canvas) {
    canvas.opacity = canvas.opacity == 1 ? 0 : 1;
}

}  // namespace

void DeveloperSettings::OnCreate() {
    isDeveloper = false;
    // On a refusal nothing below may run, or this object would also subscribe to scene changes and
    // decide on the permission.
    if (!BecomeLongLived(*this)) return;
    // Its console shows what was logged from here on.
    GetRuntime().GetLogger().KeepRecent();
    GetRuntime().GetScenes().loaded.Subscribe(*this, &DeveloperSettings::OnSceneLoaded);
    // The interface is normally not drawn yet at this point; `Start` does that from the result.
    Decide();
}

void DeveloperSettings::OnSceneLoaded(Scene& scene) {
    // A logout: the next account decides with a settings object of its own.
    if (scene.Name() != scenes::kLogin) return;
    // Nor does a developer's simulated lag outlast its login.
    if (isDeveloper) SimulateLag(false);
    // Lag is switched off above while this flag still tells that a developer was logged in;
    // clearing it first would skip that step and leave the lag in the rooms client's settings.
    isDeveloper = false;
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void DeveloperSettings::Start() {
    ShowInterface();
}

// Both permissions are needed, and a gateway that is absent counts as a refusal. A call after the
// start redraws the interface at once, so the answer may change in either direction.
void DeveloperSettings::Decide() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    playfabConfirmation = gateway && gateway->Record(records::kDeveloper) == "true";
    isDeveloper = localConfirmation && playfabConfirmation;
    if (isDeveloper) log::Info("Developer mode is on for this account.");
    if (IsRunning()) ShowInterface();
}

void DeveloperSettings::ShowInterface() {
    Show(devButton, isDeveloper);
    Show(fpsCounter, isDeveloper);
    Show(debugText ? debugText->GetObject() : Ref<Object>(), isDeveloper);
    Show(devConsole, isDeveloper);
    if (!isDeveloper) {
        // The loop has no end of its own, so withdrawing the permission has to stop it.
        StopRoutine(kPingRoutine);
        Show(photonLagSimulation, false);
        // Forgetting this lets a later grant restore the limits and start the ping again.
        interfaceShown_ = false;
        return;
    }
    // Repeated calls while the interface is on stop here, so they don't reset the limits or
    // restart the ping.
    if (!interfaceShown_) EnableDeveloperInterface();
}

void DeveloperSettings::EnableDeveloperInterface() {
    interfaceShown_ = true;
    RestoreLimit(maxPlayerDropdown, kMaxPlayersKey, &DeveloperSettings::GetMaxPlayers);
    RestoreLimit(maxTeamPlayerDropdown, kMaxTeamPlayersKey, &DeveloperSettings::GetMaxTeamPlayers);
    RestoreLimit(maxPartyPlayerDropdown, kMaxPartyPlayersKey, &DeveloperSettings::GetMaxPartyPlayers);
    // Stopping first keeps it to one ping loop at a time.
    StopRoutine(kPingRoutine);
    StartRoutine(kPingRoutine, UpdatePing());
}

// The preferences hold the number itself, not the option's position, so a stored 8 is found again
// after the options have been reordered. Where two options say the same number, the later one is
// taken.
void DeveloperSettings::RestoreLimit(const Ref<ui::Dropdown>& dropdown, std::string_view key,
                                     void (DeveloperSettings::*set)(int)) {
    if (!dropdown) return;
    const Preferences& preferences = GetRuntime().GetPreferences();
    if (preferences.Has(key)) {
        const int stored = preferences.GetInt(key);
        int matching = -1;
        for (int index = 0; index < static_cast<int>(dropdown->Options().size()); ++index) {
            if (Number(dropdown, index) == stored) matching = index;
        }
        if (matching >= 0) {
            // The handler is also called directly, so the limit reaches the matchmaking even if
            // the dropdown already stood on this option. Running it twice does no harm, as it
            // writes the same number again.
            dropdown->SetValue(matching);
            (this->*set)(matching);
            return;
        }
        log::Warning("The stored test limit {} = {} is none of the choices; the usual one is taken", key,
                     stored);
    }
    // A dropdown already on the usual option has no change to report, so its handler is called by
    // hand; otherwise the new choice brings the handler about.
    if (dropdown->Value() == kUsualOption) {
        (this->*set)(kUsualOption);
    } else {
        dropdown->SetValue(kUsualOption);
    }
}

// The whole text has to be a number that fits an int: "12" gives 12, while "12 players", " 12",
// "+12" and an empty text give none. A minus sign is accepted, so callers that need a positive
// number check for it themselves.
std::optional<int> DeveloperSettings::Number(const Ref<ui::Dropdown>& dropdown, int index) {
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->Options().size())) return std::nullopt;
    const std::string& text = dropdown->Options()[static_cast<std::size_t>(index)];
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void DeveloperSettings::StoreLimit(std::string_view key, int value) {
    GetRuntime().GetPreferences().SetInt(key, value);
}

Routine DeveloperSettings::UpdatePing() {
    while (true) {
        // The text is checked on each round, as the loop goes on without it.
        if (pingText) pingText->SetText(fmt::format("{} ms", Rooms().RoundTripMs()));
        co_await Seconds(kPingInterval);
    }
}

void DeveloperSettings::Update() {
    if (!isDeveloper) return;
    CountFrames();
    ShowConsole();
}

// Averages over a window instead of timing single frames: 30 frames in 0.5 seconds show as 60 fps.
// The early return also keeps the divisor at half a second or more.
void DeveloperSettings::CountFrames() {
    ++frames_;
    const double now = Now();
    if (now - framesSince_ < kFrameWindow) return;
    const double rate = frames_ / (now - framesSince_);
    frames_ = 0;
    framesSince_ = now;
    if (fpsText) fpsText->SetText(fmt::format("{} fps", static_cast<int>(std::lround(rate))));
}

// Rebuilds the text only when the log has grown since the last time. A hidden console leaves the
// remembered count alone, so it catches up on the first frame after it is shown.
void DeveloperSettings::ShowConsole() {
    const Logger& logger = GetRuntime().GetLogger();
    if (!devConsoleText || !IsShown(devConsole) || logger.LineCount() == consoleLines_) return;
    consoleLines_ = logger.LineCount();
    const auto& recent = logger.Recent();
    std::string text;
    // With 8 lines kept, this starts at index 3 and shows the last five. The comparison comes
    // first because the sizes are unsigned, and 3 - 5 would wrap to a huge index.
    const std::size_t first = recent.size() > kConsoleLines ? recent.size() - kConsoleLines : 0;
    for (std::size_t index = first; index < recent.size(); ++index) {
        if (!text.empty()) text += '\n';
        const std::string& line = recent[index];
        text += line.size() > kConsoleWidth ? line.substr(0, kConsoleWidth) + "…" : line;
    }
    // Log lines quote what others wrote.
    devConsoleText->SetLiteral(text);
}

void DeveloperSettings::DebugMessage(const std::string& message) {
    if (debugText) debugText->SetLiteral(message);
}

// The amount is the chosen option's own text; without a dropdown, or with a text that is no
// number, nothing is sent.
void DeveloperSettings::AddCoins() {
    const std::optional<int> amount =
        addCoinsDropdown ? Number(addCoinsDropdown, addCoinsDropdown->Value()) : std::nullopt;
    if (amount && PlayFabManager::instance) PlayFabManager::instance->AddUserVirtualCurrency(*amount);
}

void DeveloperSettings::AddXP() {
    const std::optional<int> amount =
        addXpDropdown ? Number(addXpDropdown, addXpDropdown->Value()) : std::nullopt;
    if (amount && LevelManager::instance) LevelManager::instance->AddExperience(*amount);
}

void DeveloperSettings::ResetXP() {
    if (LevelManager::instance) LevelManager::instance->ResetXP();
}

void DeveloperSettings::Disconnect() {
    if (MatchMaking::instance) MatchMaking::instance->Disconnect();
}

void DeveloperSettings::SendVerificationEmail() {
    if (PlayFabManager::instance) PlayFabManager::instance->SendVerificationEmail();
}

void DeveloperSettings::MaxUltimate() {
    if (!UltimateManager::instance) {
        log::Info("Need to be in match for this to work.");
        return;
    }
    UltimateManager::instance->AddUltimateProgress(kFullUltimate);
}

void DeveloperSettings::StarSentyLauncher() {
    // Outside a match there is no avatar to give it to.
    if (!GameManager::instance) {
        log::Info("Need to be in match for this to work.");
        return;
    }
    GameManager::instance->SelectOperator(kTestOperator);
}

void DeveloperSettings::GetMaxPlayers(int index) {
    const std::optional<int> value = Number(maxPlayerDropdown, index);
    // The matchmaking takes this limit as a byte, so 1 to 255 passes; 256 would turn into 0 in the
    // cast. A refused number is not stored either.
    if (!value || *value < 1 || *value > std::numeric_limits<std::uint8_t>::max()) return;
    if (MatchMaking::instance)
        MatchMaking::instance->maxMatchPlayersPerRoom = static_cast<std::uint8_t>(*value);
    // Stored even when there is no matchmaking to take it, so that the choice is there for the
    // next restore.
    StoreLimit(kMaxPlayersKey, *value);
}

void DeveloperSettings::GetMaxTeamPlayers(int index) {
    const std::optional<int> value = Number(maxTeamPlayerDropdown, index);
    // Only the lower bound is checked here, as the number is handed on without a cast to a byte.
    if (!value || *value < 1) return;
    if (MatchMaking::instance) MatchMaking::instance->maxTeamPlayers = *value;
    StoreLimit(kMaxTeamPlayersKey, *value);
}

void DeveloperSettings::GetMaxPartyPlayers(int index) {
    const std::optional<int> value = Number(maxPartyPlayerDropdown, index);
    if (!value || *value < 1 || *value > std::numeric_limits<std::uint8_t>::max()) return;
    if (MatchMaking::instance) MatchMaking::instance->maxPartyPlayers = static_cast<std::uint8_t>(*value);
    StoreLimit(kMaxPartyPlayersKey, *value);
}

void DeveloperSettings::TestPlay() {
    if (!MatchMaking::instance) return;
    MatchMaking::instance->TestPlay();
    // Reached only once the matchmaking has been asked; without it the panel stays open.
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->OpenDeveloperPanel(false);
}

// Makes the player after the present master the room's new master. With no master or no next
// player the room keeps the one it has.
void DeveloperSettings::TestFunction() {
    log::Info("DEVELOPER SETTINGS: TESTFUNCTION CALLED");
    RoomsClient& rooms = Rooms();
    // Outside a room there is no master to hand on.
    if (!rooms.InRoom()) return;
    Room& room = rooms.CurrentRoom();
    const Ref<RoomPlayer> master = room.Master();
    const Ref<RoomPlayer> next = master ? room.NextPlayer(*master) : Ref<RoomPlayer>();
    if (next) room.SetMaster(*next);
    rooms.Flush();
}

void DeveloperSettings::ToggleCanvasUI() {
    if (!GameManager::instance || !GameManager::instance->mainCanvas) return;
    ui::Canvas& canvas = *GameManager::instance->mainCanvas;
    Flip(canvas);
    // The panel closes only when the canvas has just been hidden; bringing the canvas back leaves
    // the panel as it is.
    if (canvas.opacity == 0 && PersistentMenuManager::instance)
        PersistentMenuManager::instance->OpenDeveloperPanel(false);
}

void DeveloperSettings::ToggleControlsUI() {
    if (GameManager::instance && GameManager::instance->controlsCanvas)
        Flip(*GameManager::instance->controlsCanvas);
}

// This shows or hides the controls alone; a simulation that is running goes on behind a hidden
// panel.
void DeveloperSettings::TogglePhotonLagSimulation() {
    Show(photonLagSimulation, !IsShown(photonLagSimulation));
}

void DeveloperSettings::SimulateLag(bool enabled) {
    Rooms().settings.lagSimulation.enabled = enabled;
}

void DeveloperSettings::SetSimulatedLag(float milliseconds) {
    // Sliders give fractions and the setting takes whole numbers, so 49.5 becomes 50.
    Rooms().settings.lagSimulation.lagMs = static_cast<int>(std::lround(milliseconds));
}

void DeveloperSettings::SetSimulatedJitter(float milliseconds) {
    Rooms().settings.lagSimulation.jitterMs = static_cast<int>(std::lround(milliseconds));
}

void DeveloperSettings::SetSimulatedLoss(float percent) {
    Rooms().settings.lagSimulation.lossPercent = static_cast<int>(std::lround(percent));
}

}  // namespace railhead
