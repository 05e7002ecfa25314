/*
 * Runs a turret from creation to removal, with the work split between the owner's copy and the
 * rest. Start reads the title data and begins the start-up timer; when that ends, the owner's copy
 * scans once a second, and Update chooses a target and turns the head each frame. Other copies
 * ease their head towards the streamed yaw and take the line's colour from a call. Damage goes out
 * as a call to all, so each copy counts health down itself, but only the owner's copy takes the
 * object off the network.
 */
#include "game/weapons/sentries/turret.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/achievement_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/game_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr float kScanInterval = 1;
constexpr float kAimFollow = 13;
constexpr char kDestroyAchievement[] = "022";
constexpr Colour kShootingColour = Colour::Hex(0xFF2A1F);
constexpr Colour kScanningColour = kWhite;

}  // namespace

std::string_view StateName(Turret::State state) {
    return state == Turret::State::Shooting ? "Shooting" : "Scanning";
}

void Turret::DeclareCalls(CallTable& calls) const {
    calls.Add<&Turret::_OnSpawn>("_OnSpawn", From::Owner);
    calls.Add<&Turret::_SetColor>("_SetColor", From::Owner);
    calls.Add<&Turret::_AddDamage>("_AddDamage", From::Anyone);
}

// Compares with the announced owner, which is 0 until Start or _OnSpawn has filled it in.
bool Turret::IsOwnersClient() const {
    return Rooms().LocalPlayer().Actor() == owner;
}

Team Turret::LocalTeamOfClient() {
    return GameManager::LocalTeam();
}

// Creation, on every copy. Without either value the turret stays a lifeless target.
void Turret::Start() {
    networkRotation = kNoRotation;
    // A copy made after the spawn call, for a player who came back, learns its owner from the network.
    if (const Ref<RoomPlayer> ownerPlayer = Owner())
        TakeOwnerAndTeam(ownerPlayer->Actor(), ownerPlayer->GetTeam());
    // Checks each key before any value is used, because the reads below dereference without a
    // test. A null key is one the profile does not set, and is skipped.
    for (const char* key : {profile_.maxHealthKey, profile_.damageKey, profile_.startTimerKey}) {
        if (key && !title::Integer(key))
            return log::Warning("The title data lacks {}; {} will never start", key, GetObject().Path());
    }
    if (profile_.maxHealthKey) maxHealth = health = *title::Integer(profile_.maxHealthKey);
    const std::optional<int> amount = title::Integer(profile_.damageKey);
    const std::optional<int> startTimer = title::Integer(profile_.startTimerKey);
    // Kept in a byte, as every hit travels.
    damage = static_cast<std::uint8_t>(*amount);
    sentrygun_starttimer = static_cast<float>(*startTimer);
    // RedrawLine does nothing unless the line has exactly two points.
    if (lineRenderer) lineRenderer->points.resize(2);
    StartRoutine("StartUp", _StartUp());
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->sentrySpawned);
}

void Turret::OnSpawn() {
    Call<&Turret::_OnSpawn>(Target::All, Rooms().LocalPlayer().Actor(),
                            std::string(TeamName(LocalTeamOfClient())));
}

void Turret::_OnSpawn(int actor, const std::string& teamName) {
    TakeOwnerAndTeam(actor, TeamNamed(teamName));
}

void Turret::TakeOwnerAndTeam(int actor, Team ownerTeam) {
    owner = actor;
    team = ownerTeam;
    // This is the layer to search for enemies, not the turret's own: a blue turret scans Red.
    currentLayer = ownerTeam == Team::Blue ? Layer::Red : Layer::Blue;
    const bool ownSide = LocalTeamOfClient() == team;
    PaintSide(foreground, label, ownSide);
    if (!ownSide) TurnForOpponents(GetObject());
}

Routine Turret::_StartUp() {
    float remaining = sentrygun_starttimer;
    if (startupProgress) {
        startupProgress->SetVisible(true);
        startupProgress->fillAmount = 0;
    }
    // Even a timer of 0 waits one frame. With a timer of 4 and 1 s left, the bar shows 1 - 1/4 =
    // 0.75.
    while (remaining >= 0) {
        co_await NextFrame();
        remaining -= DeltaTime();
        if (startupProgress && sentrygun_starttimer > 0)
            startupProgress->fillAmount = 1 - std::max(remaining, 0.0f) / sentrygun_starttimer;
    }
    if (startupProgress) startupProgress->SetVisible(false);
    // Set on every copy, though only the owner's goes on to scan and to start the kind's own
    // routines.
    activated_ = true;
    if (IsMine()) {
        StartRoutine("Scan", _Scan());
        OnActivated();
    }
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->sentryActivated);
}

// Once the match is over only the target goes; the last list stays, and is still engaged.
Routine Turret::_Scan() {
    while (true) {
        const GameManager* game = GameManager::instance.Get();
        if (game && game->isActive && IsOwnersClient()) {
            const Layer enemies = currentLayer;
            // The sphere ignores walls; ChooseTarget tests the line of sight every frame. A target
            // that walks out of the radius is kept until the next scan, up to a second later.
            playersInRange = GetRuntime().Use<Physics>().OverlapSphere(
                GetObject().Position(), scanRadius,
                LayerMask{layers::OfTeam(enemies == Layer::Red ? "Red" : "Blue")});
            if (currentTarget && std::ranges::find(playersInRange, currentTarget) == playersInRange.end())
                currentTarget = {};
        } else {
            currentTarget = {};
        }
        co_await Seconds(kScanInterval);
    }
}

// The target is chosen before aiming because Aim turns and colours by the state that ChooseTarget
// sets.
void Turret::Update() {
    RedrawLine();
    if (!IsMine()) return FollowHead();
    if (!activated_) return;
    ChooseTarget();
    if (IsOwnersClient()) Aim(DeltaTime());
}

// Only the default layer blocks, so players on the team layers do not hide one another. Both ends
// are raised by the same lift.
bool Turret::LineOfSight(const Collider& candidate) {
    const Vec3 lift{0, kLineOfSightLift, 0};
    return !GetRuntime().Use<Physics>().Linecast(
        GetObject().Position() + lift, candidate.GetObject().Position() + lift, LayerMask{layers::kDefault});
}

void Turret::ChooseTarget() {
    // Avatars that have gone since the scan are no candidates.
    std::erase_if(playersInRange, [](const Ref<Collider>& candidate) { return !candidate; });
    if (!currentTarget && !playersInRange.empty()) {
        // The first clear one in the overlap's order, not the nearest.
        for (const Ref<Collider>& candidate : playersInRange) {
            if (!LineOfSight(*candidate)) continue;
            currentTarget = candidate;
            break;
        }
    } else if (currentTarget) {
        // A target that goes behind cover is dropped at once, without waiting for a scan. The
        // state falls back to Scanning for this frame, and another candidate can be picked in the
        // next.
        const Vec3 lift{0, kLineOfSightLift, 0};
        const auto hit = GetRuntime().Use<Physics>().Linecast(GetObject().Position() + lift,
                                                              currentTarget->GetObject().Position() + lift,
                                                              LayerMask{layers::kDefault});
        if (hit && hit->GetObject().tag != tags::kPlayer) currentTarget = {};
    }
    currentState = currentTarget ? State::Shooting : State::Scanning;
}

void Turret::Aim(float deltaTime) {
    if (head) {
        if (currentState == State::Shooting && currentTarget) {
            Vec3 towards = currentTarget->GetObject().Position() - GetObject().Position();
            // Keeps the head level, so it only yaws. A target directly above or below then leaves
            // a zero vector, which has no direction to look in, and the head stays as it is.
            towards.y = 0;
            if (glm::length(towards) > 0)
                head->SetRotation(Slerp(head->Rotation(), LookRotation(towards), deltaTime * kAimFollow));
        } else {
            head->SetRotation(head->Rotation() * AngleAxis(scanSpeed * deltaTime, kUp));
        }
    }
    ApplyColour(true);
}

// Runs every frame on the owner's copy, but the comparison with the current colour lets a call go
// out only when the colour changes.
void Turret::ApplyColour(bool send) {
    if (!lineRenderer) return;
    const Colour colour = currentState == State::Shooting ? kShootingColour : kScanningColour;
    if (lineRenderer->startColour == colour) return;
    lineRenderer->startColour = colour;
    lineRenderer->endColour = colour.WithAlpha(0);
    if (send && IsOwnersClient())
        Call<&Turret::_SetColor>(Target::Others, std::string(StateName(currentState)));
}

// Any name other than Shooting counts as Scanning. Passing false keeps a received colour from
// being sent on.
void Turret::_SetColor(const std::string& state) {
    currentState = state == StateName(State::Shooting) ? State::Shooting : State::Scanning;
    ApplyColour(false);
}

void Turret::RedrawLine() {
    if (!lineRenderer || !firePoint || lineRenderer->points.size() != 2) return;
    lineRenderer->points[0] = firePoint->Position();
    lineRenderer->points[1] = firePoint->Position() + firePoint->Forward() * scanRadius;
}

// Yaw is enough, as both aiming and idling turn the head about the vertical axis.
void Turret::WriteState(StateWriter& state) {
    state.Write(head ? EulerAngles(head->Rotation()).y : 0.0f);
}

void Turret::ReadState(StateReader& state) {
    const float yaw = state.ReadFloat();
    networkRotation = Euler(0, yaw, 0);
    // The gap at the moment of arrival, which FollowHead divides into equal steps.
    m_Angle = head ? Angle(head->Rotation(), networkRotation) : 0;
}

void Turret::FollowHead() {
    if (!head) return;
    const float sendRate = static_cast<float>(std::max(Rooms().settings.sendRate, 1));
    // With a gap of 20 degrees and a send rate of 10, the head turns 2 degrees a frame and stops
    // at the streamed yaw. The floor of 1 on the rate avoids dividing by zero.
    head->SetRotation(RotateTowards(head->Rotation(), networkRotation, m_Angle / sendRate));
}

// Changes no health here: the attacker's own copy also waits for the call to come back.
void Turret::AddDamage(std::uint8_t amount, std::uint8_t weapon) {
    if (destroyed || LocalTeamOfClient() == team) return;
    Call<&Turret::_AddDamage>(Target::All, amount, weapon, Rooms().LocalPlayer().Actor());
}

void Turret::_AddDamage(std::uint8_t amount, std::uint8_t weapon, int attacker) {
    if (!FromAttacker(attacker)) return;
    health -= amount;
    Fill(foreground);
    accomplices.Book(attacker, amount);
    // Later hits stop here once the turret is destroyed, so the feed entry and the rewards come
    // once per copy.
    if (health > 0 || destroyed) return;
    // A hit may overshoot: 20 health less 35 gives -15, so it is set to 0 and the bar drawn again.
    health = 0;
    Fill(foreground);
    destroyed = true;
    if (KillFeedManager* feed = KillFeedManager::instance.Get())
        feed->UpdateKillFeed(profile_.victimName, owner, attacker, accomplices.Accomplice(attacker), weapon);
    // Every copy writes the feed, but only the attacker's client earns the achievement and any
    // experience.
    if (attacker == Rooms().LocalPlayer().Actor()) {
        if (AchievementManager::instance)
            AchievementManager::instance->SetProgression(kDestroyAchievement, 1);
        if (LevelManager::instance && profile_.experience > 0)
            LevelManager::instance->AddExperienceInGame(profile_.experience);
    }
    Remove();
}

// Damage, the cart and a kind's own removal can all lead here, so the flag lets the explosion and
// Dispose happen once per copy.
void Turret::Remove() {
    if (removed_) return;
    removed_ = true;
    ShowDestroyExplosion();
    if (IsMine()) Dispose();
}

void Turret::Dispose() {
    NetworkDestroy(GetObject());
}

// The owner's copy alone decides on contact with the cart.
void Turret::OnTriggerEnter(Collider& other) {
    if (IsMine() && other.GetObject().tag == tags::kCartModel) Remove();
}

}  // namespace railhead
