#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/common/sound.h"
#include "game/weapons/deployable_health.h"

namespace railhead {

namespace ui {
class Image;
}  // namespace ui
class Collider;
class Line;

/// What sets one kind of turret apart in the mechanism that all turrets share.
struct TurretProfile {
    const char* damageKey;
    const char* startTimerKey;
    /// Its name in the kill feed.
    const char* victimName;
    /// Match experience for whoever destroys one.
    int experience;
    /// Sets `health` and `maxHealth` at creation; without it the template's values stand.
    const char* maxHealthKey = nullptr;
};

/// A placed, damageable turret. Every copy starts up on its own timer; the owner's copy alone scans, picks a
/// target, turns the head and shoots, and the others follow the head's yaw from the stream. Each client
/// applies every hit it is told of and sees the destruction itself.
class Turret : public DeployableHealth {
public:
    enum class Layer { Red, Blue };
    enum class State { Scanning, Shooting };

    static constexpr float kLineOfSightLift = 1;

    int owner = 0;
    Layer currentLayer = Layer::Blue;
    State currentState = State::Scanning;
    Ref<Collider> currentTarget;
    /// The last scan, in the order that the overlap gave.
    std::vector<Ref<Collider>> playersInRange;
    float scanRadius = 10;
    /// Degrees per second while idle.
    float scanSpeed = 10;
    std::uint8_t damage = 0;
    float sentrygun_starttimer = 0;
    bool destroyed = false;
    Quat networkRotation = kNoRotation;
    float m_Angle = 0;

    /// Turned in world space; a descendant of it carries the muzzle.
    Ref<Object> head;
    Ref<Object> firePoint;
    Ref<Line> lineRenderer;
    Ref<ui::Image> foreground;
    Ref<ui::Image> label;
    Ref<ui::Image> startupProgress;
    Sound3D soundLayer;

    /// On the placing client, right after it has created the turret.
    void OnSpawn();
    /// A hit by one of this client's weapons; the owner's team cannot hurt it.
    void AddDamage(std::uint8_t amount, std::uint8_t weapon) override;
    /// Whether the start-up has ended on this copy.
    bool IsActivated() const { return activated_; }

    // Remote calls.
    /// From the owner: whose it is.
    void _OnSpawn(int actor, const std::string& teamName);
    /// From the owner, to the others: the aim line's colour, by the state's name.
    void _SetColor(const std::string& state);
    /// From the attacker it names, to all.
    void _AddDamage(std::uint8_t amount, std::uint8_t weapon, int attacker);

protected:
    explicit Turret(const TurretProfile& profile) : profile_(profile) {}

    void DeclareCalls(CallTable& calls) const override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// The kind's own routines, on the owner's copy, when the start-up ends.
    virtual void OnActivated() {}
    /// Removes the turret: for good on the owner's copy, with its explosion on this client.
    void Remove();
    /// On the owner's copy: takes the turret away for every client.
    virtual void Dispose();
    /// This client is the one that placed it.
    bool IsOwnersClient() const;
    /// The opponents of the local player, by team name.
    static Team LocalTeamOfClient();

private:
    Routine _StartUp();
    Routine _Scan();
    void TakeOwnerAndTeam(int actor, Team ownerTeam);
    void ChooseTarget();
    void Aim(float deltaTime);
    void ApplyColour(bool send);
    void FollowHead();
    void RedrawLine();
    bool LineOfSight(const Collider& candidate);

    const TurretProfile& profile_;
    bool activated_ = false;
    bool removed_ = false;
};

std::string_view StateName(Turret::State state);

}  // namespace railhead
