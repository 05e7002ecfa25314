#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/common/sound.h"
#include "online/objects/network_behaviour.h"

namespace railhead {

namespace ui {
class Image;
}
class Animator;
class HealTether;
class Melee;
class PlayerAmmo;
class PlayerHealth;
class PlayerMove;
class PlayerNameTag;
class PlayerShield;
class SkinReferences;
class Trail;
class replenisher;
struct SkinList;

/// The centre of an avatar: sets it up, dresses it, credits its player, carries its actions to every client
/// and answers the zones that it walks into.
class PlayerManager : public NetworkBehaviour {
public:
    /// The name under which this operator's statistics are kept.
    std::string playerWeapon;
    /// The name of the weapon model's template below "weapons/".
    std::string weaponPrefab;

    Ref<PlayerNameTag> playerNameTag;
    Ref<PlayerHealth> playerHealth;
    Ref<PlayerAmmo> playerAmmo;
    Ref<PlayerMove> playerMove;
    Ref<PlayerShield> playerShield;
    Ref<Animator> anim;
    Sound3D soundLayer;

    Ref<Object> playerCanvas;
    /// The fill; its parent is the whole bar.
    Ref<ui::Image> healthBar;
    Ref<ui::Image> nameTag;
    Ref<Trail> trailRenderer;
    /// On the ground round its feet.
    Ref<Object> ring;

    /// The root of the character model in use.
    Ref<Object> skinParent;
    Ref<Object> newSkinModel;
    Ref<SkinReferences> skinReferences;
    Ref<Object> currentWeapon;
    Ref<Object> firePoint;
    /// Both are empty for a player who has published no look.
    Ref<Object> meleeWeapon;
    Ref<railhead::Melee> meleeScript;

    Team playerTeam = Team::None;
    int playerID = kNobody;
    /// On the owner's copy only.
    Ref<RoomPlayer> player;

    bool isOnObjective = false;
    float objectiveTime = 0;
    float distanceTravelled = 0;
    Vec3 lastPosition{};

    bool ultimateMode = false;
    Ref<Object> ultimateParticle;
    /// Shown as disconnected, because the owner's program is paused.
    bool inactive = false;

    bool replenishing = false;
    bool payloadReplenishing = false;
    Ref<HealTether> currentTether;
    Ref<HealTether> currentPayloadTether;
    Ref<Object> currentSparkle;
    /// The base station entered last, of either team.
    Ref<replenisher> theReplenisher;

    Ref<Object> sentryBlueprint;
    Ref<Object> replenisherBlueprint;

    /// Takes the owner's team anew: layer and colours.
    void CheckTeam();
    void ToggleNavMeshAgent(bool toggle);

    // Credit, on the local avatar.
    void IncrementKills(std::uint8_t weapon);
    void IncreamentAssists();
    void IncrementDeath();
    /// Also stops the count.
    float GetObjectiveTime();
    /// Also hands the distance over, as `UpdateWeaponStats` does.
    float GetDistanceTravelled();
    /// Adds this avatar's whole distance to the match's record and to its weapon's statistics.
    void UpdateWeaponStats();

    // Actions, shown on every client.
    void ActivateUltimate();
    void DeactivateUltimate();
    void Melee();
    /// Drops the flag that the local player carries, if any, on every client.
    void DropFlag();

    // The flag calls, which only the avatar's owner sends, to everyone.
    void PickUpFlag(const std::string& team, const std::string& carrier);
    void _DropFlag(const std::string& carrier);
    void ScoreFlag(const std::string& team);
    void ResetFlag(const std::string& team);

    // The first press shows the preview and the second places the item, if the spot is clear.
    void SpawnSentryBlueprint();
    void CancelSentryBlueprint();
    /// Does nothing without a preview.
    void SpawnSentry();
    void DestorySentry();
    void SpawnReplenisherBlueprint();
    void CancelReplenisherBlueprint();
    /// Both previews and their buttons, as at a death.
    void CancelBlueprints();
    /// Does nothing without a preview.
    void SpawnReplenisher();
    void DestroyReplenisher();

    void ExitReplenisherTether();
    void ExitMiniReplenisherTether(Team team);
    void ExitCartTether();
    /// All three, for when the collider is switched off and so reports no exits.
    void ExitAllTethers();

    void SetSkin();
    void ActivateSkinItem(Object& Parent, const std::string& item);
    void SetOperatorReferences(Object& weapon);
    /// Colours it as friend or foe of the local player.
    void SetColours();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnPlayerJoinedTeam(RoomPlayer& joiner, Team team) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void DeclareCalls(CallTable& calls) const override;

    bool IsDead() const;
    /// A flag call names this avatar's own team and player, where it names one.
    bool SpeaksFor(const std::string* team, const std::string* carrier) const;
    bool ReplaceAfterRejoin();
    void SetPlayerInput();
    void SetCameraTarget();
    void SetPlayer();
    void SetPlayerUI();
    void SetupLocalBot();
    void SetNickName();

    bool Dress(const SkinList& look);
    void Arm(Object& hand);
    Routine RebindAnimator();

    void _ActivateUltimate(const std::string& team);
    void _DeactivateUltimate(const std::string& team);
    void _Melee();
    Routine _FinishMelee();
    void _InactiveMode(bool mode);

    void _SpawnSentryBlueprint();
    void _CancelSentryBlueprint();
    void _SpawnReplenisherBlueprint();
    void _CancelReplenisherBlueprint();
    Ref<Object> ShowPreview(std::string_view resource, bool sentry);
    void RefreshPlacing();

    void EnterStation(Collider& zone);
    void LeaveStations(const std::function<bool(const Collider&)>& isLeft);
    void LeaveVanishedStations();
    void TetherToLatestStation();
    /// The base station's buttons go back to the match's.
    void LeaveBase();
    void EnterCart(Collider& zone);
    void TouchFlagVolume(const Object& volume);
    void ShowBeam(HealTether& tether, Object& source);
    void ReturnTethers();
    void ReturnCartTether();
    void Refill(int shieldAmount);
    Routine _Replenish();
    Routine _PayloadReplenish();

    /// The zones of its own team's stations that it stands in, the latest last.
    std::vector<Ref<Collider>> stations_;
    /// In a base station's zone.
    bool inBase_ = false;
    /// In any station's zone, with its beam.
    bool healed_ = false;

    // The cart's zone: whether this copy is in it, tether or not.
    bool onCart_ = false;
};

/// Switches on the pieces of an avatar that only its owner runs or sees.
class PlayerSync : public NetworkBehaviour {
public:
    std::vector<Ref<Behaviour>> localScripts;
    std::vector<Ref<Object>> localObjects;

private:
    void OnCreate() override;
};

}  // namespace railhead
