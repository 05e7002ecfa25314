/*
 * Turns stick input into facing, aim, step sounds and animator values once a frame, and moves the
 * controller itself only along y. Update picks between aiming, running and halting, then applies
 * aim assistance and feeds the animator. Rolls and swings are timed by delayed calls that merely
 * raise a finish flag, which the next Update turns into the end of the move. The flags aim,
 * shieldActive and readyToFire are shared with the shield and the weapon. Start must run before
 * the speed changes, as it records the normal and ultimate pace.
 */
#include "game/match/player/player_move.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/controls/variable_joystick.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/modes/bots/bots_manager.h"

namespace railhead {
namespace {

constexpr float kUltimateFactor = 1.5f;
constexpr float kMostAimVelocity = 0.3f;
constexpr float kSpeedDamping = 0.05f;
constexpr float kRollSeconds = 0.8f;
constexpr float kMeleeSeconds = 0.7f;
constexpr float kOutOfBoundsSeconds = 4;
constexpr float kRespawnOutOfBoundsSeconds = 5;
constexpr float kShownOutOfBoundsMost = 5;
constexpr std::uint8_t kOutOfBoundsDamage = 100;
constexpr float kAssistRayHeight = 1;
/// The avatar stands on the floor and never climbs far above it.
constexpr float kFloorHeight = 5;
constexpr float kHighestStep = 5.3f;

struct Capsule {
    float height;
    float centreHeight;
    float radius;
    float centreScale;
};
// In both shapes the centre is half the height, so the capsule's bottom stays at the avatar's
// origin: 2 high with its centre at 1, or 1 high with its centre at 0.5.
constexpr Capsule kStanding{2, 1, 0.6f, 1};
constexpr Capsule kRolling{1, 0.5f, 0.3f, 0.5f};

}  // namespace

void PlayerMove::OnCreate() {
    animator_ = GetObject().Get<Animator>();
    controller_ = GetObject().Get<CharacterController>();
}

void PlayerMove::Start() {
    instance = this;
    // Whatever maxSpeed holds now becomes the normal pace that ResetSpeed returns to. With the
    // default of 1, the ultimate pace is 1.5.
    normalSpeed = maxSpeed;
    ultimateSpeed = kUltimateFactor * maxSpeed;
    topSpeed_ = normalSpeed;
    animator_ = GetObject().Get<Animator>();
    controller_ = GetObject().Get<CharacterController>();
    SetCapsule(kStanding.height, kStanding.radius);
    ResetRoll();
}

void PlayerMove::Update() {
    // While disabled, the weapon is lowered once and all else rests, including gravity and the
    // out-of-bounds countdown.
    if (disable) {
        if (aim) DeactivateAim();
        return;
    }
    CountDownOutOfBounds();
    if (!ignore) ReadSticks();
    // Just x and z count, since y is changed by gravity below. A move of (3, 4) with a cap of 1
    // has length 5 and becomes (0.6, 0.8).
    const Vec2 flat = glm::length(Vec2(moveDirection.x, moveDirection.z)) > maxSpeed
                          ? Normalized(Vec2(moveDirection.x, moveDirection.z)) * maxSpeed
                          : Vec2(moveDirection.x, moveDirection.z);
    // A steered avatar may write any cap; it still runs no faster than a person at full tilt.
    animSpeed = std::min(glm::length(flat), ignore ? topSpeed_ : maxSpeed);
    TrackAimVelocity();
    // Runs before Aim, so a weapon raised in this frame becomes ready in the next one at the
    // earliest.
    UpdateReadiness();
    // Runs before Aim as well, so a stick held through a roll raises the weapon in the same frame
    // as the roll ends.
    EndFinishedMoves();

    const bool aiming = !IsZero(r_moveDirection);
    const bool moving = !IsZero(Vec3(moveDirection.x, 0, moveDirection.z));
    if (aiming) {
        Aim();
    } else if (moving) {
        Run();
    }
    // Applies while aiming too: it silences the walking steps that Aim may just have started for
    // an avatar standing still.
    if (!moving) Halt();
    if (!aiming && wasAiming) {
        wasAiming = false;
        DeactivateAim();
    }
    // Needs the aim that Aim has settled, and comes before Animate so that the animator gets the
    // corrected direction.
    AssistAim();
    Animate();

    // A constant fall, not an acceleration: at -20 and a frame of 0.02 s the controller moves down
    // by 0.4.
    const float step = gravity * DeltaTime();
    moveDirection.y -= step;
    if (controller_) controller_->Move({0, step, 0});
}

void PlayerMove::LateUpdate() {
    Vec3 position = GetObject().Position();
    // A height of 4.6 is lifted to 5, 5.1 is left alone and 6 is lowered to 5.3.
    const float height = std::clamp(position.y, kFloorHeight, kHighestStep);
    if (height == position.y) return;
    position.y = height;
    GetObject().SetPosition(position);
}

void PlayerMove::CountDownOutOfBounds() {
    if (!outOfBounds) return;
    // Once the time is up, the damage is dealt in each frame until outOfBounds is cleared or the
    // avatar is disabled.
    if (outOfBoundsTimer <= 0) {
        if (const Ref<PlayerHealth> health = GetObject().Get<PlayerHealth>())
            health->HurtSelf(kOutOfBoundsDamage, weapon_bytes::kOutOfBounds);
        return;
    }
    outOfBoundsTimer -= DeltaTime();
    const GameManager* game = GameManager::instance.Get();
    if (game && game->outOfBoundsText) {
        game->outOfBoundsText->SetText(
            fmt::format("{:.2f}", std::clamp(outOfBoundsTimer, 0.0f, kShownOutOfBoundsMost)));
    }
}

Vec3 PlayerMove::InWorld(const Ref<VariableJoystick>& stick) const {
    // A missing stick reads as centred.
    if (!stick) return {};
    const Vec3 world(stick->Horizontal(), 0, stick->Vertical());
    return invert ? -world : world;
}

void PlayerMove::ReadSticks() {
    moveDirection = InWorld(moveJoystick);
    r_moveDirection = InWorld(lookJoystick);
}

// Moves by the frame time, so 0.3 s of steady change reaches the top and 0.3 s of rest brings it
// back to 0.
void PlayerMove::TrackAimVelocity() {
    if (r_moveDirection != prev_r_moveDirection) {
        r_velocity = std::clamp(r_velocity + DeltaTime(), 0.0f, kMostAimVelocity);
        prev_r_moveDirection = r_moveDirection;
    } else {
        r_velocity = std::clamp(r_velocity - DeltaTime(), 0.0f, kMostAimVelocity);
    }
}

void PlayerMove::UpdateReadiness() {
    const bool aiming = !IsZero(r_moveDirection);
    // An active shield holds the readiness back, so the weapon is not made ready behind it.
    if (aiming && aim && !shieldActive) readyToFire = true;
    if (!aiming && lookJoystick && lookJoystick->start && shieldActive && readyToFire) readyToFire = false;
}

void PlayerMove::EndFinishedMoves() {
    // Both flags are needed: the first says that the time has passed, the second that the move is
    // still under way.
    if (finishRoll && roll) {
        if (animator_) animator_->SetBool("Roll", false);
        finishRoll = roll = false;
    }
    if (finishMelee && melee) {
        if (animator_) animator_->SetBool("Melee", false);
        finishMelee = melee = false;
    }
}

void PlayerMove::Aim() {
    const bool punching = animator_ && animator_->CurrentState() == "Punch";
    // During a roll, a punch, a swing or a placement the weapon stays as it is, but the avatar
    // still turns with the stick below.
    if (!roll && !punching && !melee && !placingItem) {
        if (!aim) {
            if (animator_) animator_->SetBool("Aim", true);
            aim = true;
            if (runningSound.source) runningSound.source->Stop();
            PlaySteps(AudioManager::instance ? AudioManager::instance->walkingSound : nullptr);
            // Cleared so that Run starts its own step sound again once the aiming is over.
            isRunning = false;
        }
        // Keeps the walking sound going if it has run out, and stops it while the animator stands
        // still.
        if (animator_ && animator_->speed > 0) {
            if (runningSound.source && !runningSound.source->IsPlaying())
                PlaySteps(AudioManager::instance ? AudioManager::instance->walkingSound : nullptr);
        } else if (runningSound.source) {
            runningSound.source->Stop();
        }
    }
    // The hit is the previous frame's, as AssistAim runs later; turning to the raw stick here
    // would undo its correction.
    if (!aimAssistHit) Face(r_moveDirection);
    wasAiming = true;
}

void PlayerMove::Run() {
    if (aim) DeactivateAim();
    // The sounds start once for a run, not in each frame of it.
    if (!isRunning) {
        const AudioManager* audio = AudioManager::instance.Get();
        PlaySteps(audio ? audio->runningSound : nullptr);
        PlayFoley(audio ? audio->weaponFoley2 : nullptr);
        isRunning = true;
    }
    // Whoever steers a bot or a dummy turns it with its navigation agent.
    if (!readyToFire && !BotsManager::instance && !ignore) Face(moveDirection);
}

void PlayerMove::Halt() {
    if (runningSound.source && runningSound.source->IsPlaying()) runningSound.source->Stop();
    // Played just on the change from running to standing, so an idle avatar stays silent.
    if (isRunning) PlayFoley(AudioManager::instance ? AudioManager::instance->weaponFoley1 : nullptr);
    isRunning = false;
}

void PlayerMove::DeactivateAim() {
    if (animator_) animator_->SetBool("Aim", false);
    // Lowering the weapon gives up the shield too; PlayerShield sees both flags down on its next
    // update and lowers it.
    shieldActive = false;
    aim = false;
}

void PlayerMove::AssistAim() {
    // Reset each frame, so an early return below leaves no old hit behind.
    aimAssistHit = false;
    if (!aim || !aimAssist || !GameManager::instance) return;
    const Object& self = GetObject();
    const LayerMask layers{layers::kDefault, layers::OfTeam(GameManager::instance->GetOpponentTeamName())};
    const auto hit = Use<Physics>().Raycast(self.Position() + kUp * kAssistRayHeight, self.Forward(),
                                            aimAssistDistance, layers);
    // The ray also meets the default layer, and a hit on anything not tagged as a player gives no
    // assistance.
    if (!hit || hit->GetObject().tag != tags::kPlayer) return;
    aimAssistHit = true;
    const Vec3 towardTarget = hit->GetObject().Position() - self.Position();
    const Vec3 stick = InWorld(lookJoystick);
    // Halfway between the two: a target at (4, 0, 0) and a stick of (0, 0, 1) give (2, 0, 0.5).
    // The offset to the target is not normalised, so a distant one outweighs the stick.
    r_moveDirection = towardTarget + (stick - towardTarget) * 0.5f;
    Face(r_moveDirection);
}

void PlayerMove::Animate() {
    if (!animator_) return;
    animator_->SetFloat("H", moveDirection.x);
    animator_->SetFloat("V", moveDirection.z);
    animator_->SetFloat("r_H", r_moveDirection.x);
    animator_->SetFloat("r_V", r_moveDirection.z);
    animator_->SetFloat("r_velocity", r_velocity);
    animator_->SetFloat("Speed", animSpeed, kSpeedDamping);
    // The steps quicken with the pace: pitch 1 at the normal full speed, 1.5 in an ultimate.
    if (runningSound.source) runningSound.source->pitch = animSpeed;
}

void PlayerMove::Face(Vec3 direction) {
    const Vec3 flat(direction.x, 0, direction.z);
    // A zero vector, or one pointing straight up or down, has no heading, so the old rotation
    // stays.
    if (IsZero(flat)) return;
    GetObject().SetRotation(LookRotation(Normalized(flat)));
}

void PlayerMove::SetCapsule(float height, float radius) {
    if (!controller_) return;
    // The exact comparison holds because callers pass the constants themselves; any other height
    // takes the rolling shape.
    const Capsule& shape = height == kStanding.height ? kStanding : kRolling;
    const Vec3 centre = controller_->Center();
    controller_->SetHeight(height);
    controller_->SetRadius(radius);
    controller_->SetCenter({centre.x * shape.centreScale, shape.centreHeight, centre.z * shape.centreScale});
}

void PlayerMove::PlayFoley(const AudioClip* clip) {
    if (AudioManager::instance && clip) AudioManager::instance->Play3DSound(moveLayer, GetObject(), clip);
}

void PlayerMove::PlaySteps(const AudioClip* clip) {
    if (AudioManager::instance && clip)
        AudioManager::instance->Play3DSound(runningSound, GetObject(), clip, true);
}

void PlayerMove::Roll() {
    if (roll || disable) return;
    finishRoll = false;
    roll = true;
    if (animator_) animator_->SetBool("Roll", true);
    PlayFoley(AudioManager::instance ? AudioManager::instance->weaponFoley3 : nullptr);
    // shieldActive is left as it was, so a shield held through the roll can come up again once Aim
    // raises the weapon.
    aim = false;
    SetCapsule(kRolling.height, kRolling.radius);
    // Stands the capsule up, but leaves roll set until the next Update, and a new roll is refused
    // until then.
    CallLater("FinishRoll", kRollSeconds, [this] {
        SetCapsule(kStanding.height, kStanding.radius);
        PlayFoley(AudioManager::instance ? AudioManager::instance->weaponFoley2 : nullptr);
        finishRoll = true;
    });
}

void PlayerMove::ResetRoll() {
    // A call left over from an earlier roll would otherwise end the next one too soon.
    CancelCall("FinishRoll");
    SetCapsule(kStanding.height, kStanding.radius);
    if (animator_) animator_->SetBool("Roll", false);
    roll = false;
    finishRoll = false;
}

void PlayerMove::Melee() {
    if (animator_) animator_->SetBool("Melee", true);
    finishMelee = false;
    // Keeps Aim from raising the weapon again until the swing has finished, 0.7 s later.
    melee = true;
    DeactivateAim();
    PlayFoley(AudioManager::instance ? AudioManager::instance->weaponFoley3 : nullptr);
    CallLater("FinishMelee", kMeleeSeconds, [this] {
        finishMelee = true;
        PlayFoley(AudioManager::instance ? AudioManager::instance->weaponFoley2 : nullptr);
    });
}

// Needs Start to have run: until then ultimateSpeed is 0 and the avatar would be capped at a
// standstill. Both caps rise, so a steered avatar gains the pace too.
void PlayerMove::DoubleSpeed() {
    maxSpeed = ultimateSpeed;
    topSpeed_ = ultimateSpeed;
}

void PlayerMove::ResetSpeed() {
    maxSpeed = normalSpeed;
    topSpeed_ = normalSpeed;
}

void PlayerMove::RespawnReset() {
    outOfBoundsTimer = kRespawnOutOfBoundsSeconds;
    outOfBounds = false;
    if (GameManager::instance) GameManager::instance->EnableOutOfBounds(false);
    // Stands the avatar up again if it died in the middle of a roll.
    ResetRoll();
}

void PlayerMove::IsOutOfBounds(bool out) {
    // Refilled on each crossing, so someone who steps back in and out again gets the full 4 s.
    outOfBoundsTimer = kOutOfBoundsSeconds;
    outOfBounds = out;
    if (GameManager::instance) GameManager::instance->EnableOutOfBounds(out);
}

// Reaches the local avatar, and does nothing while there is none.
void PlayerActions::Roll() {
    if (PlayerMove::instance) PlayerMove::instance->Roll();
}

}  // namespace railhead
