#include "game/match/player/player_manager.h"

#include "engine/animation/animator.h"
#include "engine/effects/ribbon.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "engine/view/mesh_renderer.h"
#include "game/common/layers.h"
#include "game/match/colour_reference.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/player/view/follow_player.h"
#include "game/match/player/view/player_name_tag.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/bots/bot_kind.h"
#include "game/modes/flags/flag_manager.h"
#include "game/weapons/weapon.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// Red sees the field from the other end, and a little nearer.
constexpr float kRedFollowDepth = 11;
constexpr float kRedAimingDepth = 12.5f;
/// Players step aside from one another on one spot each their own way: a turn this size apart per actor
/// number never repeats a heading closely among the few players of a room.
constexpr float kSideStepTurn = 137.5f;

void SetYaw(Object& object, float yaw) {
    const Vec3 angles = EulerAngles(object.LocalRotation());
    object.SetLocalRotation(Euler(angles.x, yaw, angles.z));
}

}  // namespace

void PlayerManager::OnCreate() {
    playerShield = GetObject().Get<PlayerShield>();
    if (IsMine() && ReplaceAfterRejoin()) return;
    if (IsMine()) {
        SetPlayerInput();
        SetCameraTarget();
        SetPlayer();
        SetPlayerUI();
        if (GameManager::instance) GameManager::instance->localPlayer = GetObject();
        playerHealth = GetObject().Get<PlayerHealth>();
        lastPosition = GetObject().Position();
    } else if (trailRenderer) {
        trailRenderer->SetEnabled(false);
    }
    CheckTeam();
    playerID = OwnerActor();
    if (const Ref<CharacterController> body = GetObject().Get<CharacterController>())
        body->sideStepYaw = static_cast<float>(playerID) * kSideStepTurn;
    if (const Ref<PlayerShield> shield = GetObject().Get<PlayerShield>()) playerShield = shield;
    SetNickName();
    SetSkin();
    SetColours();
    anim = GetObject().Get<Animator>();
    if (MatchMaking::instance) MatchMaking::instance->playerCharacters[playerID] = GetObject();
}

void PlayerManager::Start() {
    if (IsMine()) SetupLocalBot();
}

// For an avatar that came another way than the bot's spawn, such as after a rejoin.
void PlayerManager::SetupLocalBot() {
    if (const std::optional<BotKind> kind = LocalBotKind()) AttachSteering(GetObject(), *kind);
}

// The replacement is set up within this call, so this copy, which is on its way out, must not take back the
// camera, the controller's reference or the actor's entry afterwards.
bool PlayerManager::ReplaceAfterRejoin() {
    MatchMaking* matchMaking = MatchMaking::instance.Get();
    GameManager* game = GameManager::instance.Get();
    if (!matchMaking || !matchMaking->rejoin || !game) return false;
    // The room has brought back the avatar of before the drop; a fresh one takes its place.
    matchMaking->rejoin = false;
    NetworkDestroy(GetObject());
    game->localPlayer = {};
    game->localPlayerManager = {};
    game->SpawnPlayer();
    game->SelectOperator(game->lastOperator.empty() ? GameManager::kDefaultOperator : game->lastOperator);
    return true;
}

void PlayerManager::SetPlayerInput() {
    if (!playerMove) return;
    if (GameManager::instance) {
        playerMove->lookJoystick = GameManager::instance->lookJoystick;
        playerMove->moveJoystick = GameManager::instance->moveJoystick;
    }
    playerMove->SetEnabled(true);
}

void PlayerManager::SetCameraTarget() {
    const GameManager* game = GameManager::instance.Get();
    if (!game || !game->mainCamera) return;
    const Ref<FollowPlayer> follow = game->mainCamera->Get<FollowPlayer>();
    if (!follow) return;
    follow->localPlayer = GetObject();
    if (GameManager::LocalTeam() != Team::Red) return;
    SetYaw(*game->mainCamera, 180);
    follow->offset.z = kRedFollowDepth;
    follow->zValueIn = kRedFollowDepth;
    follow->zValueOut = kRedAimingDepth;
    if (playerMove) playerMove->invert = true;
    if (game->lights) SetYaw(*game->lights, 180);
}

void PlayerManager::SetPlayer() {
    player = Rooms().LocalPlayer();
}

void PlayerManager::SetPlayerUI() {
    if (playerNameTag) playerNameTag->GetObject().SetActive(false);
}

void PlayerManager::SetNickName() {
    const Ref<RoomPlayer> owner = Owner();
    if (playerNameTag && owner) playerNameTag->SetNickNameText(owner->Nickname());
}

void PlayerManager::CheckTeam() {
    const Ref<RoomPlayer> owner = Owner();
    playerTeam = owner ? owner->GetTeam() : Team::None;
    GetObject().layer = layers::OfTeam(TeamName(playerTeam));
    SetColours();
}

void PlayerManager::ToggleNavMeshAgent(bool toggle) {
    if (const Ref<NavAgent> agent = GetObject().Get<NavAgent>()) agent->SetEnabled(toggle);
}

void PlayerManager::Update() {
    if (playerShield) playerShield->CustomUpdate();
    // A station taken away reports no exits, on any copy.
    if (!stations_.empty()) LeaveVanishedStations();
    if (IsMine()) {
        if (isOnObjective) objectiveTime += DeltaTime();
        if (playerMove && !IsZero(playerMove->moveDirection)) {
            const Vec3 position = GetObject().Position();
            distanceTravelled += glm::distance(lastPosition, position);
            lastPosition = position;
        }
    }
}

void PlayerManager::OnDestroy() {
    // The beams go back to the pool, which outlives the avatar; the buttons are left to the next avatar.
    ReturnTethers();
    ReturnCartTether();
    CancelBlueprints();
    // A carried flag would go with the avatar: it falls here instead, on every client, which all see the
    // avatar go.
    if (FlagManager* flags = FlagManager::Instance.Get()) flags->LetGoOf(GetObject());
}

void PlayerManager::OnPlayerJoinedTeam(RoomPlayer& joiner, Team /*team*/) {
    if (Owner() && joiner.Actor() == OwnerActor()) CheckTeam();
}

void PlayerManager::DeclareCalls(CallTable& calls) const {
    // The owner speaks for its avatar. An ultimate's end is sent by every client at a respawn, and a
    // preview's end by every copy of an avatar that goes.
    calls.Add<&PlayerManager::_ActivateUltimate>("_ActivateUltimate", From::Owner);
    calls.Add<&PlayerManager::_DeactivateUltimate>("_DeactivateUltimate", From::Anyone);
    calls.Add<&PlayerManager::_Melee>("_Melee", From::Owner);
    calls.Add<&PlayerManager::_SpawnSentryBlueprint>("_SpawnSentryBlueprint", From::Owner);
    calls.Add<&PlayerManager::_CancelSentryBlueprint>("_CancelSentryBlueprint", From::Anyone);
    calls.Add<&PlayerManager::_SpawnReplenisherBlueprint>("_SpawnReplenisherBlueprint", From::Owner);
    calls.Add<&PlayerManager::_CancelReplenisherBlueprint>("_CancelReplenisherBlueprint", From::Anyone);
    calls.Add<&PlayerManager::_InactiveMode>("_InactiveMode", From::Owner);
    calls.Add<&PlayerManager::PickUpFlag>("PickUpFlag", From::Owner);
    calls.Add<&PlayerManager::ResetFlag>("ResetFlag", From::Owner);
    calls.Add<&PlayerManager::ScoreFlag>("ScoreFlag", From::Owner);
    calls.Add<&PlayerManager::_DropFlag>("_DropFlag", From::Owner);
}

void PlayerSync::OnCreate() {
    if (!IsMine()) return;
    for (const Ref<Behaviour>& script : localScripts) {
        if (script) script->SetEnabled(true);
    }
    for (const Ref<Object>& object : localObjects) {
        if (object) object->SetActive(true);
    }
}

}  // namespace railhead
