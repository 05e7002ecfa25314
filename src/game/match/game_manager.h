#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "online/rooms/team.h"

namespace railhead {

namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui
class Animator;
class CountdownTimer;
class PayloadManager;
class PlayerManager;
class VariableJoystick;
class Vignette;
class replenisher;

/// The controller of a map scene: spawns and swaps the local avatar, tells the scene when the local team is
/// known, and holds the parts of the HUD that the avatar writes to.
class GameManager : public Behaviour {
public:
    static constexpr Instance<GameManager> instance{};
    static constexpr char kDefaultOperator[] = "AssaultRifle";
    /// The experience of a match's result.
    static constexpr int kWinExperience = 100;
    static constexpr int kDrawExperience = 50;
    static constexpr int kDefeatExperience = 25;

    /// From the scene's start until the match has a result.
    bool isActive = false;
    float gameTime = 0;
    /// Both are empty before the first spawn, and while the connection is lost.
    Ref<Object> localPlayer;
    Ref<PlayerManager> localPlayerManager;
    std::string lastOperator;
    /// What the next local avatar starts with.
    int currentHealth = 0;
    int currentShieldHealth = 0;

    bool training = false;
    /// The scene is a waiting area, not a match.
    bool prematch = false;
    /// Their children are the points.
    Ref<Object> spawnPointsRed;
    Ref<Object> spawnPointsBlue;
    /// Child 0 is shown to the other team, child 1 to the zone's own.
    Ref<Object> TeamRedEndZone;
    Ref<Object> TeamBlueEndZone;
    Ref<PayloadManager> payloadManager;
    /// The cart.
    Ref<Object> payload;
    Ref<replenisher> replenisherRed;
    Ref<replenisher> replenisherBlue;

    /// Its parent is the ammunition panel.
    Ref<ui::Text> ammoText;
    /// Has the states "ScaleIn" and "ScaleOut".
    Ref<Animator> ammoTextAnimator;
    /// Its first child is the warning's text.
    Ref<Object> noAmmo;
    Ref<Object> hitMarker;
    Ref<ui::Image> HUDHealthBar;
    Ref<ui::Text> HUDHealthText;
    Ref<Object> ChangeWeaponUI;
    Ref<Object> UltimateUI;
    Ref<Object> detonateButton;
    Ref<Object> outOfBoundsPanel;
    Ref<ui::Text> outOfBoundsText;
    Ref<ui::Canvas> mainCanvas;
    /// Holds the two sticks and nothing else.
    Ref<ui::Canvas> controlsCanvas;
    Ref<Object> developerSettings;
    Ref<Object> alphaModeTest;
    Ref<Vignette> mobilePP;
    Ref<Object> mainCamera;
    Ref<Object> lights;
    Ref<VariableJoystick> lookJoystick;
    Ref<VariableJoystick> moveJoystick;
    /// Counts down to the return to the menu.
    Ref<CountdownTimer> timer;

    /// Does nothing while there is an avatar.
    void SpawnPlayer();
    /// An unknown name keeps the avatar. A dead avatar is swapped once it has respawned.
    void SelectOperator(const std::string& name);
    Vec3 GetRandomSpawnPoint(Team team);

    static Team LocalTeam();
    /// Stays what it was when first asked for.
    Team OpponentTeam();
    std::string GetPhotonTeamName() const { return std::string(TeamName(LocalTeam())); }
    std::string GetOpponentTeamName() { return std::string(TeamName(OpponentTeam())); }

    void InvertControls(bool invert);
    void HideJoysticks(bool hide);
    void DeactivateControlEditor();
    void EnableOutOfBounds(bool state);
    void ActivateHitmarker();
    void SetEndZoneParticles();

    /// Ends the match here if it was decided while this client was away.
    void OnReconnected();
    void StartCountdownTimer();
    void IncreaseXP();

    /// With a team's name or "draw".
    void UpdateStatsToPlayFab(const std::string& winningTeam);
    void UpdateCombatLogs();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void PrepareMenus();
    void PrepareControls();
    Routine WaitForTeam();
    void InitAfterTeamJoin();
    void ResetStartingHealth();
    void CreateAvatar(std::string_view name, Vec3 position, Quat rotation);
    void SpawnBot(std::string_view kind, Vec3 position);
    Routine SwapAfterRespawn(std::string name);
    void CountdownTimerHasExpired();
    void OnTimerStarted();

    Team enemyTeam = Team::None;
};

}  // namespace railhead
