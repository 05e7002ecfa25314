// The avatar's swing, its placement previews and its disconnected look, on every client's copy.

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "engine/view/mesh_renderer.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/colour_reference.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/view/billboards.h"
#include "game/match/secondary_manager.h"
#include "game/modes/flags/flag.h"
#include "game/modes/flags/flag_manager.h"
#include "game/weapons/sentries/sentry_gun.h"
#include "game/weapons/sentries/sentry_gun_manager.h"
#include "game/weapons/stations/mini_replenisher.h"
#include "game/weapons/stations/mini_replenisher_manager.h"
#include "online/objects/network_object.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr float kMeleeSeconds = 0.7f;
constexpr char kFinishMelee[] = "_FinishMelee";
constexpr char kSentryPreview[] = "SentryGunBlueprint";
constexpr char kSentry[] = "SentryGun";
constexpr char kStationPreview[] = "MiniReplenisherBlueprint";
constexpr char kStation[] = "MiniReplenisher";
/// A station stands at this height whatever the preview's: the maps' floor and a little.
constexpr float kStationHeight = 5.5f;
/// A preview stands this far in front of its avatar.
constexpr float kPreviewReach = 1.1f;
/// A carried flag rides on its carrier's back, its cloth flying above the health bar, where every camera sees
/// it.
constexpr Vec3 kCarriedFlag{0, 1.9f, -0.45f};

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Ref<Object> PlaceButton(bool sentry) {
    const ControlsManager* controls = ControlsManager::instance.Get();
    if (!controls) return {};
    return sentry ? controls->PlaceSentryButton : controls->PlaceReplenisherButton;
}

SentryGunManager* LocalSentryGunManager() {
    const SecondaryManager* secondary = SecondaryManager::instance.Get();
    return secondary ? secondary->sentryGunManager.Get() : nullptr;
}

MiniReplenisherManager* LocalStationManager() {
    const SecondaryManager* secondary = SecondaryManager::instance.Get();
    return secondary ? secondary->miniReplenisherManager.Get() : nullptr;
}

}  // namespace

bool PlayerManager::IsDead() const {
    return playerHealth && playerHealth->dead;
}

void PlayerManager::Melee() {
    if (IsDead()) return;
    Call<&PlayerManager::_Melee>(Target::All);
}

void PlayerManager::_Melee() {
    if (IsMine() && playerMove) playerMove->Melee();
    StopRoutine(kFinishMelee);
    StartRoutine(kFinishMelee, _FinishMelee());
    Show(currentWeapon, false);
    if (meleeWeapon) {
        meleeWeapon->SetActive(true);
        if (!meleeWeapon->Children().empty()) meleeWeapon->Children().front()->SetActive(true);
    }
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSoundRandom(soundLayer, GetObject(), audio->whoosh);
}

Routine PlayerManager::_FinishMelee() {
    co_await Seconds(kMeleeSeconds);
    Show(currentWeapon, true);
    Show(meleeWeapon, false);
}

// Placement previews. The dead place nothing: their previews go at the death, and none comes back until the
// respawn.

void PlayerManager::SpawnSentryBlueprint() {
    if (IsDead()) return;
    if (!sentryBlueprint) return Call<&PlayerManager::_SpawnSentryBlueprint>(Target::All);
    SentryGunManager* sentries = LocalSentryGunManager();
    if (!sentries || !sentries->onGround) return;
    SpawnSentry();
    sentries->ReactivateSentryButton();
}

// One turret per player: the one placed before goes first.
void PlayerManager::SpawnSentry() {
    SentryGunManager* sentries = LocalSentryGunManager();
    if (!sentryBlueprint || !sentries) return;
    const Vec3 position = sentryBlueprint->Position();
    const Quat rotation = sentryBlueprint->Rotation();
    CancelSentryBlueprint();
    if (sentries->localSentry) DestorySentry();
    sentries->localSentry = NetworkInstantiate(kSentry, position, rotation);
    if (const Ref<SentryGun> sentry =
            sentries->localSentry ? sentries->localSentry->Get<SentryGun>() : nullptr)
        sentry->OnSpawn();
}

void PlayerManager::DestorySentry() {
    SentryGunManager* sentries = LocalSentryGunManager();
    if (!sentries || !sentries->localSentry) return;
    if (const Ref<SentryGun> sentry = sentries->localSentry->Get<SentryGun>()) sentry->DestroySentry();
}

void PlayerManager::SpawnReplenisherBlueprint() {
    if (IsDead()) return;
    if (!replenisherBlueprint) return Call<&PlayerManager::_SpawnReplenisherBlueprint>(Target::All);
    const MiniReplenisherManager* stations = LocalStationManager();
    if (stations && stations->onGround) SpawnReplenisher();
}

// One station per player: the one placed before goes first.
void PlayerManager::SpawnReplenisher() {
    MiniReplenisherManager* stations = LocalStationManager();
    if (!replenisherBlueprint || !stations) return;
    const Vec3 spot = replenisherBlueprint->Position();
    const Quat rotation = replenisherBlueprint->Rotation();
    CancelReplenisherBlueprint();
    if (stations->localReplenisher) DestroyReplenisher();
    stations->localReplenisher = NetworkInstantiate(kStation, {spot.x, kStationHeight, spot.z}, rotation);
    if (const Ref<MiniReplenisher> station =
            stations->localReplenisher ? stations->localReplenisher->Get<MiniReplenisher>() : nullptr)
        station->OnSpawn();
}

void PlayerManager::DestroyReplenisher() {
    MiniReplenisherManager* stations = LocalStationManager();
    if (!stations || !stations->localReplenisher) return;
    if (const Ref<MiniReplenisher> station = stations->localReplenisher->Get<MiniReplenisher>())
        station->Destroy();
}

void PlayerManager::CancelSentryBlueprint() {
    if (sentryBlueprint) Call<&PlayerManager::_CancelSentryBlueprint>(Target::All);
}

void PlayerManager::CancelReplenisherBlueprint() {
    if (replenisherBlueprint) Call<&PlayerManager::_CancelReplenisherBlueprint>(Target::All);
}

void PlayerManager::CancelBlueprints() {
    CancelSentryBlueprint();
    CancelReplenisherBlueprint();
}

void PlayerManager::_SpawnSentryBlueprint() {
    if (sentryBlueprint) return;
    sentryBlueprint = ShowPreview(kSentryPreview, true);
    RefreshPlacing();
}

void PlayerManager::_SpawnReplenisherBlueprint() {
    if (replenisherBlueprint) return;
    replenisherBlueprint = ShowPreview(kStationPreview, false);
    RefreshPlacing();
}

void PlayerManager::_CancelSentryBlueprint() {
    if (sentryBlueprint) sentryBlueprint->Destroy();
    sentryBlueprint = {};
    if (IsMine()) Show(PlaceButton(true), false);
    RefreshPlacing();
}

void PlayerManager::_CancelReplenisherBlueprint() {
    if (replenisherBlueprint) replenisherBlueprint->Destroy();
    replenisherBlueprint = {};
    if (IsMine()) Show(PlaceButton(false), false);
    RefreshPlacing();
}

Ref<Object> PlayerManager::ShowPreview(std::string_view resource, bool sentry) {
    Object& avatar = GetObject();
    Ref<Object> preview = GetRuntime().Instantiate(
        resource,
        {.position = avatar.Position() + avatar.Forward() * kPreviewReach, .rotation = avatar.Rotation()});
    if (!preview) return {};
    preview->SetParent(&avatar, Keep::WorldPose);
    if (IsMine()) {
        if (UIAudioManager* audio = UIAudioManager::instance.Get()) audio->PlayItemFoley();
        Show(PlaceButton(sentry), true);
        // Only the owner's preview checks its spot, and every new one starts clear.
        if (const Ref<PlacementBlueprint> check = preview->Get<PlacementBlueprint>()) {
            check->StartClear();
            check->SetEnabled(true);
        }
    }
    return preview;
}

// The player stands still while either preview is shown.
void PlayerManager::RefreshPlacing() {
    if (IsMine() && playerMove) playerMove->placingItem = sentryBlueprint || replenisherBlueprint;
}

// Flags. The player object reacts to them only for a developer. Every client runs the handlers, each for its
// copy of the carrier.

void PlayerManager::DropFlag() {
    const FlagManager* flags = FlagManager::Instance.Get();
    const std::string nickname = Rooms().LocalPlayer().Nickname();
    if (!flags || nickname.empty()) return;
    const std::string team(TeamName(GameManager::LocalTeam()));
    if (flags->GetFlagHolder(team) == nickname) Call<&PlayerManager::_DropFlag>(Target::All, nickname);
}

// The owner speaks for its own avatar only: a call that names another player or team does nothing.
bool PlayerManager::SpeaksFor(const std::string* team, const std::string* carrier) const {
    const Ref<RoomPlayer> owner = Owner();
    const bool fits = owner && (!team || TeamNamed(*team) == owner->GetTeam()) &&
                      (!carrier || *carrier == owner->Nickname());
    if (!fits) log::Warning("A flag call of {} names another player or team, and is ignored", OwnerActor());
    return fits;
}

void PlayerManager::PickUpFlag(const std::string& team, const std::string& carrier) {
    FlagManager* flags = FlagManager::Instance.Get();
    if (!flags || !SpeaksFor(&team, &carrier)) return;
    flags->UpdateFlagHolder(team, carrier);
    const Ref<Flag> flag = flags->GetFlagPickup(team);
    if (!flag) return;
    Object& pole = flag->GetObject();
    pole.SetParent(&GetObject(), Keep::WorldPose);
    pole.SetLocalPosition(kCarriedFlag);
    pole.SetLocalRotation(Quat(1, 0, 0, 0));
}

void PlayerManager::_DropFlag(const std::string& carrier) {
    FlagManager* flags = FlagManager::Instance.Get();
    if (flags && SpeaksFor(nullptr, &carrier)) flags->DropFlag(carrier);
}

void PlayerManager::ScoreFlag(const std::string& team) {
    FlagManager* flags = FlagManager::Instance.Get();
    if (flags && SpeaksFor(&team, nullptr)) flags->IncrementPoints(team);
}

void PlayerManager::ResetFlag(const std::string& team) {
    FlagManager* flags = FlagManager::Instance.Get();
    if (flags && SpeaksFor(&team, nullptr)) flags->ResetFlag(team);
}

// Inactive mode: how the others see a player whose program is paused.

void PlayerManager::OnPause(bool paused) {
    if (!IsMine()) return;
    if (paused != inactive) Call<&PlayerManager::_InactiveMode>(Target::All, paused);
    // A paused program may not get round to its next send.
    Rooms().Flush();
}

void PlayerManager::_InactiveMode(bool mode) {
    if (mode) ExitAllTethers();
    if (const ColourReference* palette = ColourReference::instance.Get(); palette && skinParent) {
        const Material& look = mode ? palette->transparentPlayerMaterial : palette->standardPlayerMaterial;
        for (const Ref<MeshRenderer>& renderer : skinParent->GetAllInChildren<MeshRenderer>())
            renderer->material.tint = look.tint;
    }
    // The dead keep their collider off until the respawn, paused or not.
    if (const Ref<CharacterController> body = GetObject().Get<CharacterController>())
        body->SetEnabled(!mode && !IsDead());
    // The fill's parent is the whole bar.
    if (Object* bar = healthBar ? healthBar->GetObject().Parent() : nullptr) bar->SetActive(!mode);
    if (const Ref<HealthCanvas> canvas =
            playerCanvas ? playerCanvas->Get<HealthCanvas>() : Ref<HealthCanvas>();
        canvas && canvas->noConnection) {
        canvas->noConnection->SetVisible(mode);
    }
    inactive = mode;
}

}  // namespace railhead
