/*
 * Turns an avatar's trigger contacts into healing, pickups, the out-of-bounds countdown, a
 * tutorial step and flag calls. Station zones gather in stations_, whose last entry carries the
 * beam, while the cart is a single flag with a tether of its own. Copies of the avatar on other
 * clients show beams and play sounds as well, but just the owner runs the two healing routines and
 * touches the HUD. Entering starts a routine, and the routine goes on until an exit clears its
 * flag and stops it by name. The exits are guarded by onCart_, healed_ and inBase_, so they may be
 * called again without effect.
 */
#include <algorithm>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/flags/flag.h"
#include "game/modes/flags/flag_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/pickups/alpha_drop.h"
#include "game/modes/training/tutorial_manager.h"
#include "game/weapons/stations/heal_tether.h"
#include "game/weapons/stations/mini_replenisher.h"
#include "game/weapons/stations/replenisher.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// One routine of each kind at a time, whatever enters and leaves.
constexpr char kCartRoutine[] = "PayloadReplenish";
constexpr char kStationRoutine[] = "Replenish";

// With 4 health a tick, the cart gives 8 health a second and a station nominally 80. The shield
// gains 30 a second on the cart (15 every 0.5 s) and nominally 80 at a station (4 every 0.05 s).
constexpr float kCartTick = 0.5f;
constexpr float kStationTick = 0.05f;
constexpr int kHealthPerTick = 4;
constexpr int kStationShieldPerTick = 4;
constexpr int kCartShieldPerTick = 15;
constexpr float kAmmoRate = 25;
constexpr int kChargePerCartTick = 1;

// Callers also rely on this as the null check for GameManager::instance before they use it.
bool MatchRunning() {
    return GameManager::instance && GameManager::instance->isActive;
}

bool Contains(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

bool Tagged(const Object& object, const char* tag) {
    return object.tag == tag;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The station that a zone belongs to, or nothing for a zone built without one.
Ref<replenisher> StationOf(const Collider& zone) {
    Ref<replenisher> station = zone.GetObject().GetInParents<replenisher>();
    if (!station) log::Error("A healing zone \"{}\" belongs to no station", zone.GetObject().name);
    return station;
}

Ref<MiniReplenisher> PlacedStationOf(const Collider& zone) {
    const Ref<MiniReplenisher> station = zone.GetObject().GetInParents<MiniReplenisher>();
    if (!station) log::Error("A healing zone \"{}\" belongs to no placed station", zone.GetObject().name);
    return station;
}

// A reference that has gone empty counts as no base zone.
bool InBaseZone(const Ref<Collider>& zone) {
    return zone && Tagged(zone->GetObject(), tags::kReplenisher);
}

/// A zone whose station has been destroyed or taken away heals no more.
bool Vanished(const Collider& zone) {
    // Tested first, so a zone that no longer runs is gone whatever its parents say.
    if (!zone.IsRunning()) return true;
    if (Tagged(zone.GetObject(), tags::kMiniReplenisher)) {
        const Ref<MiniReplenisher> placed = zone.GetObject().GetInParents<MiniReplenisher>();
        return !placed || placed->isDestroyed;
    }
    const Ref<replenisher> station = zone.GetObject().GetInParents<replenisher>();
    return !station || station->destroyed;
}

}  // namespace

// The tag branches exclude one another, since an object has one tag. Flag volumes are told by name
// instead, so they are tried last for whatever was touched.
void PlayerManager::OnTriggerEnter(Collider& other) {
    Object& volume = other.GetObject();
    if (Tagged(volume, tags::kReplenisher) || Tagged(volume, tags::kMiniReplenisher)) EnterStation(other);
    if (Tagged(volume, tags::kCart)) EnterCart(other);
    if (Tagged(volume, tags::kAlphaDrop)) {
        if (const Ref<AlphaDrop> drop = volume.Get<AlphaDrop>()) {
            // The owner's copy hands over its health and ammo to be filled. Any other copy, or an
            // owner lacking either part, just reports the drop as collected.
            if (IsMine() && playerHealth && playerAmmo) {
                drop->Collect(*playerHealth, *playerAmmo);
            } else {
                drop->Collected();
            }
        }
    }
    // The bounds are the playable area, so entering them ends the countdown and OnTriggerExit
    // starts it.
    if (IsMine() && Tagged(volume, tags::kMapBounds) && playerMove) playerMove->IsOutOfBounds(false);
    if (IsMine() && Tagged(volume, tags::kDoubleTap) && TutorialManager::instance)
        TutorialManager::instance->StartDoubleTap();
    if (IsMine()) TouchFlagVolume(volume);
}

// The avatar's own client decides its touches and tells everyone.
void PlayerManager::TouchFlagVolume(const Object& volume) {
    const FlagManager* flags = FlagManager::Instance.Get();
    const bool developer = DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper;
    // Flags react just for a developer, with an active flag manager, and to volumes with "Flag" in
    // their name. The rest of the name decides what happens: "Pickup" or "Zone", and whether the
    // local team's name is in it.
    if (!developer || !flags || !flags->isActive || !Contains(volume.name, "Flag")) return;
    const std::string team(TeamName(GameManager::LocalTeam()));
    const std::string nickname = Rooms().LocalPlayer().Nickname();
    // A local player whose team name doesn't map back to a team sends nothing.
    if (TeamNamed(team) == Team::None) return;
    if (Contains(volume.name, "Pickup")) {
        const Ref<Flag> flag = volume.GetInParents<Flag>();
        if (!flag || flag->isPickedUp) return;
        // A pickup without the local team's name is the other side's flag and is taken. The team's
        // own flag is sent back if it lies away from its zone, and left alone if it is at home.
        if (!Contains(volume.name, team)) {
            Call<&PlayerManager::PickUpFlag>(Target::All, team, nickname);
        } else if (!flag->OnZone()) {
            Call<&PlayerManager::ResetFlag>(Target::All, team);
        }
    } else if (Contains(volume.name, "Zone") && Contains(volume.name, team) &&
               flags->GetFlagHolder(team) == nickname) {
        Call<&PlayerManager::ScoreFlag>(Target::All, team);
    }
}

void PlayerManager::OnTriggerStay(Collider& other) {
    // payloadReplenishing is set by the cart routine, so an avatar that EnterCart refused, such as
    // a dead one, doesn't count as being on the objective.
    if (!IsMine() || !Tagged(other.GetObject(), tags::kCart)) return;
    // Standing on the cart when the payload starts counts from then on.
    if (PayloadManager::payloadActivated() && MatchRunning() && !isOnObjective && payloadReplenishing)
        isOnObjective = true;
}

void PlayerManager::OnTriggerExit(Collider& other) {
    const Object& volume = other.GetObject();
    // Matches the very collider that was left, so an avatar inside two overlapping zones goes on
    // healing from the other.
    if (Tagged(volume, tags::kReplenisher) || Tagged(volume, tags::kMiniReplenisher))
        LeaveStations([&](const Collider& zone) { return &zone == &other; });
    if (Tagged(volume, tags::kCart)) ExitCartTether();
    if (IsMine() && Tagged(volume, tags::kMapBounds) && playerMove) playerMove->IsOutOfBounds(true);
    if (IsMine() && Tagged(volume, tags::kDoubleTap) && TutorialManager::instance)
        TutorialManager::instance->StopDoubleTap();
}

void PlayerManager::EnterCart(Collider& zone) {
    // A repeated entry would take a second tether from the pool and overwrite the one reference
    // through which the first is returned.
    if (onCart_) return;
    // The dead are carried off on their respawn, and their exits never come.
    if (playerHealth && playerHealth->dead) return;
    onCart_ = true;
    if (IsMine()) {
        StartRoutine(kCartRoutine, _PayloadReplenish());
        // If the payload hasn't started yet, OnTriggerStay sets this once it does.
        if (PayloadManager::payloadActivated() && MatchRunning()) isOnObjective = true;
    }
    // Without a pool the cart still heals, but shows no beam and plays no activation sound.
    if (ParticlePool* pool = ParticlePool::instance.Get()) {
        currentPayloadTether = pool->GetPayloadTether();
        ShowBeam(*currentPayloadTether, zone.GetObject());
    }
}

void PlayerManager::ShowBeam(HealTether& tether, Object& source) {
    // Its ends follow the source and this avatar while it is shown.
    tether.GetObject().SetPosition(source.Position());
    // The pool's tethers are put back with their old ends still set, so both ends are written
    // before the beam is made visible.
    tether.source = source;
    tether.target = GetObject();
    tether.UpdateStart(source.Position() + kUp * tether.heightAdjustment);
    tether.GetObject().SetActive(true);
    // Sounds with each beam shown, so it is also heard when the beam moves to another station
    // after one has been left.
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->replenisherActivated);
}

void PlayerManager::ExitCartTether() {
    if (!onCart_) return;
    onCart_ = false;
    // The flag ends the loop in _PayloadReplenish, and stopping the routine by name ends its
    // pending wait.
    payloadReplenishing = false;
    StopRoutine(kCartRoutine);
    ReturnCartTether();
    if (IsMine()) {
        isOnObjective = false;
        // The time is handed over and then zeroed, so each ride is added once: rides of 12 s and 8
        // s add 12 and 8, not 12 and 20.
        if (LocalPlayerData::instance) LocalPlayerData::instance->AddObjectiveTime(objectiveTime);
        objectiveTime = 0;
    }
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->replenisherDeActivated);
}

// A base station heals its own team, and a placed one its owner's; only the base brings the buttons.
void PlayerManager::EnterStation(Collider& zone) {
    const bool base = Tagged(zone.GetObject(), tags::kReplenisher);
    if (base) {
        const Ref<replenisher> station = StationOf(zone);
        if (!station) return;
        // Remembered before the team is compared, so it may be a station that doesn't heal this
        // avatar.
        theReplenisher = station;
        if (TeamName(playerTeam) != station->teamName || station->destroyed) return;
    } else {
        const Ref<MiniReplenisher> placed = PlacedStationOf(zone);
        if (!placed || placed->team != playerTeam || placed->isDestroyed) return;
    }
    // A dead avatar gets no zone and no beam, but theReplenisher has already been updated above.
    if (playerHealth && playerHealth->dead) return;
    // A zone is kept once, however often it is entered, and its order in the list decides which
    // station holds the beam.
    if (std::ranges::find(stations_, Ref<Collider>(zone)) == stations_.end()) stations_.emplace_back(zone);
    healed_ = true;
    if (base) inBase_ = true;
    if (IsMine()) {
        // A second zone joins the routine that is already running, so two overlapping stations
        // still give 4 health a tick, not 8.
        if (!IsRoutineRunning(kStationRoutine)) StartRoutine(kStationRoutine, _Replenish());
        // The buttons are swapped in a running match only, whereas LeaveBase puts them back in any
        // state.
        if (base && MatchRunning()) {
            Show(GameManager::instance->ChangeWeaponUI, true);
            Show(GameManager::instance->UltimateUI, false);
        }
    }
    TetherToLatestStation();
}

void PlayerManager::TetherToLatestStation() {
    // A beam and a sparkle of an earlier station go back before the new ones come.
    ReturnTethers();
    ParticlePool* pool = ParticlePool::instance.Get();
    if (!pool || stations_.empty()) return;
    // currentTether is the sole handle on the beam, which is why the old one had to be returned
    // first.
    currentTether = pool->GetHealTether();
    Object& sparkle = pool->GetSparkleGreen();
    sparkle.SetParent(&GetObject(), Keep::LocalPose);
    sparkle.SetActive(true);
    currentSparkle = sparkle;
    ShowBeam(*currentTether, stations_.back()->GetObject());
}

// Removes the zones that the test picks, along with any reference that has gone empty, so the test
// never sees a null zone. If nothing was removed it stops at once; otherwise the station routine,
// which calls it every tick, would restart the beam and its sound each time.
void PlayerManager::LeaveStations(const std::function<bool(const Collider&)>& isLeft) {
    if (std::erase_if(stations_, [&](const Ref<Collider>& zone) { return !zone || isLeft(*zone); }) == 0)
        return;
    if (stations_.empty()) return ExitReplenisherTether();
    // The avatar may still be healing at a placed station here, yet the base's buttons have to go.
    if (std::ranges::none_of(stations_, InBaseZone)) LeaveBase();
    // With zones A and then B entered, leaving B moves the beam to A.
    TetherToLatestStation();
}

void PlayerManager::LeaveVanishedStations() {
    LeaveStations(Vanished);
}

void PlayerManager::LeaveBase() {
    if (!inBase_) return;
    // Kept on each copy, though just the owner's HUD changes below.
    inBase_ = false;
    if (!IsMine()) return;
    if (const GameManager* game = GameManager::instance.Get()) {
        Show(game->ChangeWeaponUI, false);
        Show(game->UltimateUI, true);
        if (game->prematch && MatchMaking::instance)
            MatchMaking::instance->ActivateSearchPanel(MatchMaking::SearchState::unchanged);
    }
}

void PlayerManager::ExitReplenisherTether() {
    LeaveBase();
    // Set with each accepted zone, so an avatar that was at no station gets no closing sound when
    // ExitAllTethers is called.
    if (!healed_) return;
    healed_ = false;
    stations_.clear();
    // _Replenish can reach this point itself through LeaveVanishedStations, and it tests the flag
    // straight after that call.
    replenishing = false;
    StopRoutine(kStationRoutine);
    ReturnTethers();
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->replenisherDeActivated);
}

// Every placed station of the team at once; a single zone left behind is handled by its exit.
void PlayerManager::ExitMiniReplenisherTether(Team team) {
    if (team != playerTeam) return;
    // Base zones stay in the list, so an avatar standing in both kinds keeps healing from the
    // base.
    LeaveStations([](const Collider& zone) { return Tagged(zone.GetObject(), tags::kMiniReplenisher); });
}

void PlayerManager::ExitAllTethers() {
    ExitReplenisherTether();
    ExitCartTether();
}

void PlayerManager::ReturnTethers() {
    ParticlePool* pool = ParticlePool::instance.Get();
    if (currentTether) {
        currentTether->GetObject().SetActive(false);
        if (pool) pool->healTether.push_back(currentTether);
        // Emptied once returned, or the next call would put the same beam into the pool twice and
        // two avatars could be given it.
        currentTether = {};
    }
    if (currentSparkle) {
        currentSparkle->SetActive(false);
        if (pool) pool->MoveFireBackToPool(*currentSparkle, pool->sparkleGreen);
        currentSparkle = {};
    }
}

void PlayerManager::ReturnCartTether() {
    if (!currentPayloadTether) return;
    currentPayloadTether->GetObject().SetActive(false);
    if (ParticlePool* pool = ParticlePool::instance.Get())
        pool->payloadTether.push_back(currentPayloadTether);
    currentPayloadTether = {};
}

// A part that is full is skipped. For the shield this also saves a call to the other clients,
// because ReplenishShieldHealth sends one each time it runs.
void PlayerManager::Refill(int shieldAmount) {
    if (playerHealth && playerHealth->currentHealth < playerHealth->maxHealth)
        playerHealth->ReplenishHealth(kHealthPerTick);
    if (playerShield && playerShield->health < playerShield->maxHealth)
        playerShield->ReplenishShieldHealth(shieldAmount);
    if (playerAmmo && playerAmmo->currentAmmo < playerAmmo->maxAmmo) playerAmmo->ReplenishAmmo(kAmmoRate);
}

// Refills before it waits, so stepping on the cart helps at once. Healing works before the payload
// starts too.
Routine PlayerManager::_PayloadReplenish() {
    payloadReplenishing = true;
    while (payloadReplenishing) {
        Refill(kCartShieldPerTick);
        // The ultimate charges just while the payload is active, by 1 each half second, or 2 a
        // second.
        if (PayloadManager::payloadActivated() && UltimateManager::instance)
            UltimateManager::instance->AddUltimateProgress(kChargePerCartTick);
        co_await Seconds(kCartTick);
    }
}

Routine PlayerManager::_Replenish() {
    replenishing = true;
    while (replenishing) {
        // A station that has been destroyed heals no more, whether or not its zone has gone yet.
        LeaveVanishedStations();
        // The call above may have dropped the last station and ended the healing, so no further
        // tick is given.
        if (!replenishing) break;
        Refill(kStationShieldPerTick);
        co_await Seconds(kStationTick);
    }
}

}  // namespace railhead
