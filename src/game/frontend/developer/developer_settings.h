#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Dropdown;
class Text;
}  // namespace ui

/// Decides whether the logged-in account is a developer, and drives the developers' panel. One lives from a
/// login to its logout, beside the menu's persistent canvas; each login decides afresh.
class DeveloperSettings : public Behaviour {
public:
    static constexpr Instance<DeveloperSettings> instance{};

    // Test limits last chosen on this device.
    static constexpr std::string_view kMaxPlayersKey = "dev_max_players";
    static constexpr std::string_view kMaxTeamPlayersKey = "dev_max_team_players";
    static constexpr std::string_view kMaxPartyPlayersKey = "dev_max_party_players";

    /// The menu bar's button that opens the panel.
    Ref<Object> devButton;
    /// One line of status, written by the matchmaking.
    Ref<ui::Text> debugText;
    Ref<ui::Text> pingText;
    // Each option's text is a whole number.
    Ref<ui::Dropdown> addCoinsDropdown;
    Ref<ui::Dropdown> addXpDropdown;
    Ref<ui::Dropdown> maxPlayerDropdown;
    Ref<ui::Dropdown> maxTeamPlayerDropdown;
    Ref<ui::Dropdown> maxPartyPlayerDropdown;
    /// The frame-rate display, in a corner of menu and match alike, and its figure.
    Ref<Object> fpsCounter;
    Ref<ui::Text> fpsText;
    /// The rooms client's lag simulation, with its controls.
    Ref<Object> photonLagSimulation;
    /// The latest log lines.
    Ref<Object> devConsole;
    Ref<ui::Text> devConsoleText;

    /// The build's own permission for developer mode.
    bool localConfirmation = true;
    /// The account's: its record "Developer_Settings" is exactly "true".
    bool playfabConfirmation = false;
    /// Both permissions are given.
    bool isDeveloper = false;

    void DebugMessage(const std::string& message);

    /// Reads the account's permission from the records fetched at login, and shows or hides the panel's
    /// pieces to match.
    void Decide();

    // The panel's buttons.
    void AddCoins();
    void AddXP();
    void ResetXP();
    void Disconnect();
    void SendVerificationEmail();
    void MaxUltimate();
    void StarSentyLauncher();
    void TestPlay();
    void TestFunction();
    void ToggleCanvasUI();
    void ToggleControlsUI();
    void TogglePhotonLagSimulation();

    // The limit dropdowns' change handlers.
    void GetMaxPlayers(int index);
    void GetMaxTeamPlayers(int index);
    void GetMaxPartyPlayers(int index);

    // The lag simulation panel's controls. Lag and jitter in milliseconds, loss in percent.
    void SimulateLag(bool enabled);
    void SetSimulatedLag(float milliseconds);
    void SetSimulatedJitter(float milliseconds);
    void SetSimulatedLoss(float percent);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnSceneLoaded(Scene& scene);

    void ShowInterface();
    void EnableDeveloperInterface();
    /// Sets the limit from its stored number, or chooses the usual option and so stores it.
    void RestoreLimit(const Ref<ui::Dropdown>& dropdown, std::string_view key,
                      void (DeveloperSettings::*set)(int));
    /// The number that an option says; none when it says none, or no such option.
    static std::optional<int> Number(const Ref<ui::Dropdown>& dropdown, int index);
    void StoreLimit(std::string_view key, int value);
    Routine UpdatePing();
    void CountFrames();
    void ShowConsole();

    bool interfaceShown_ = false;
    int frames_ = 0;
    double framesSince_ = 0;
    std::size_t consoleLines_ = 0;
};

}  // namespace railhead
