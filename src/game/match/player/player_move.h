#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "game/common/sound.h"

namespace railhead {

class Animator;
class CharacterController;
class VariableJoystick;

/// Turns the two sticks into an avatar's facing, aim and animation, whose root motion carries it. It runs on
/// the owner's copy only.
class PlayerMove : public Behaviour {
public:
    /// The local avatar's.
    static constexpr Instance<PlayerMove> instance{};

    Ref<VariableJoystick> lookJoystick;
    Ref<VariableJoystick> moveJoystick;
    /// Mirrors both sticks, for the side whose camera looks from the other end.
    bool invert = false;
    /// Leaves the two directions to whoever steers a bot or a dummy.
    bool ignore = false;
    /// While dead.
    bool disable = false;

    /// The move stick and the aim stick, in the world.
    Vec3 moveDirection{};
    Vec3 r_moveDirection{};
    /// Grows to 0.3 while the aim keeps changing, and shrinks while it rests.
    float r_velocity = 0;
    /// Caps the move stick. A steered avatar never outruns a person, whatever is written here.
    float maxSpeed = 1;
    /// Units a second along y.
    float gravity = -20;

    /// The weapon is raised.
    bool aim = false;
    /// Set a frame after the weapon was raised; the weapon clears it.
    bool readyToFire = false;
    bool shieldActive = false;
    bool shieldJoystickActivated = false;
    bool placingItem = false;
    bool melee = false;

    bool aimAssist = false;
    float aimAssistDistance = 0;
    bool aimAssistHit = false;

    bool outOfBounds = false;

    Sound3D runningSound;
    Sound3D moveLayer;

    /// Does nothing during a roll or while dead.
    void Roll();
    void ResetRoll();
    /// Keeps the weapon down for the length of a swing.
    void Melee();
    void DoubleSpeed();
    void ResetSpeed();
    void RespawnReset();
    /// Starts or stops the countdown to a death out of bounds.
    void IsOutOfBounds(bool out);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void CountDownOutOfBounds();
    void ReadSticks();
    Vec3 InWorld(const Ref<VariableJoystick>& stick) const;
    void TrackAimVelocity();
    void UpdateReadiness();
    void EndFinishedMoves();
    void Aim();
    void Run();
    void Halt();
    void DeactivateAim();
    void AssistAim();
    void Animate();
    void Face(Vec3 direction);
    void SetCapsule(float height, float radius);
    void PlayFoley(const AudioClip* clip);
    void PlaySteps(const AudioClip* clip);

    Ref<Animator> animator_;
    Ref<CharacterController> controller_;
    float normalSpeed = 0;
    float ultimateSpeed = 0;
    /// Whichever of the two applies now.
    float topSpeed_ = 0;
    float animSpeed = 0;
    float outOfBoundsTimer = 0;
    Vec3 prev_r_moveDirection{};
    bool roll = false;
    bool finishRoll = false;
    bool finishMelee = false;
    bool wasAiming = false;
    bool isRunning = false;

public:
    // For the end of an ultimate: an avatar that has not started knows no normal pace to go back to.
    bool KnowsNormalSpeed() const { return normalSpeed > 0; }
};

/// What the HUD's roll button does.
class PlayerActions : public Behaviour {
public:
    void Roll();
};

}  // namespace railhead
