/*
 * Simulates streams of particles and turns them into sprites. `Play` calls `Begin` on each stream
 * at or below the object, and from then on `Step` flies the living particles, emits new ones,
 * removes the dead and finally raises `stopped`. `Emit` decides when births are due, `Spawn` draws
 * a particle's values and `Fly` moves it and looks for collisions. `awaitingEnd_` spans the whole
 * run, while `emitting_` ends earlier, when births do.
 */
#include "engine/effects/particle_effect.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/effects/effects.h"
#include "engine/physics/physics.h"

namespace railhead {
namespace {

// `Emit` advances its burst time by whole cycles, so a duration of zero would keep it looping
// forever.
constexpr float kShortestCycle = 0.01f;

/// Where a particle starts and which way it flies.
struct Launch {
    Vec3 position;
    Vec3 direction;
};

float Draw(Random& random, Spread spread) {
    return random.Range(spread.min, spread.max);
}

Launch DrawLaunch(Random& random, const ParticleSource& source) {
    const float angle = glm::radians(source.angle);
    if (source.shape == ParticleSource::Shape::Cone) {
        const Vec2 across = InsideUnitCircle(random);
        // The tilt grows with the distance from the middle: with an angle of 30 degrees, a
        // particle born halfway out flies 15 degrees off the axis.
        const float tilt = angle * glm::length(across);
        return {Vec3(across * source.radius, 0), Vec3(Normalized(across) * std::sin(tilt), std::cos(tilt))};
    }
    if (source.shape == ParticleSource::Shape::Ring) {
        const float heading = random.Range(0.0f, glm::two_pi<float>());
        const Vec3 outward{std::sin(heading), 0, std::cos(heading)};
        return {outward * source.radius, outward * std::cos(angle) + kUp * std::sin(angle)};
    }
    Vec3 point = InsideUnitSphere(random);
    if (source.shape == ParticleSource::Shape::Dome) point.y = std::abs(point.y);
    return {point * source.radius, Normalized(point)};
}

void ForEachStream(const Object& object, const auto& visit) {
    for (const auto& behaviour : object.Behaviours()) {
        if (auto* stream = dynamic_cast<ParticleEffect*>(behaviour.get())) visit(*stream);
    }
    for (const Object* child : object.Children()) ForEachStream(*child, visit);
}

}  // namespace

void ParticleEffect::Play() {
    ForEachStream(GetObject(), [](ParticleEffect& stream) { stream.Begin(); });
}

void ParticleEffect::Stop() {
    ForEachStream(GetObject(), [](ParticleEffect& stream) { stream.emitting_ = false; });
}

bool ParticleEffect::IsPlaying() const {
    bool playing = false;
    ForEachStream(GetObject(), [&](const ParticleEffect& stream) {
        // A stream lower down that is still alive keeps the whole effect playing, even when this
        // one has finished.
        playing = playing || (stream.IsRunning() && stream.IsAlive());
    });
    return playing;
}

void ParticleEffect::AppendSprites(std::vector<ParticleSprite>& sprites) const {
    const bool streaks = settings.look.form == ParticleLook::Form::Streak;
    // Particles that stay in the world took on the object's scale in `Spawn`; applying it here
    // again would scale them twice.
    const float scale = settings.followsObject ? GetObject().Scale().x : 1;
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.lifetime;
        const float size = particle.size * settings.sizeOverLife.Evaluate(spent);
        // A streak grows out of its source, so that it never reaches back behind it.
        const Vec3 streak = particle.velocity * std::min(settings.look.streakSeconds, particle.age) +
                            Normalized(particle.velocity) * size;
        const Vec3 position = ToWorld(particle.position);
        // Both ends go through `ToWorld`, so the object's scale and rotation shape the streak as
        // well. At speed 10, with 0.03 streak seconds and size 0.2, it is 0.5 long before scaling,
        // but only 0.3 at age 0.01.
        sprites.push_back({.position = position,
                           .streak = streaks ? position - ToWorld(particle.position - streak) : Vec3{},
                           .size = size * scale,
                           .angle = glm::radians(particle.angle + particle.spin * particle.age),
                           .axis = particle.axis,
                           .colour = settings.colourOverLife.Evaluate(spent)});
    }
}

void ParticleEffect::OnEnable() {
    GetRuntime().Use<Effects>().particleEffects.Add(*this);
    if (settings.playOnEnable) Begin();
}

void ParticleEffect::OnDisable() {
    GetRuntime().Use<Effects>().particleEffects.Remove(*this);
    particles_.clear();
    secondsLeft_ = 0;
    emitting_ = false;
    // With this cleared `Step` returns at once, so `stopped` is not raised.
    awaitingEnd_ = false;
}

void ParticleEffect::Begin() {
    // Particles of an earlier run are not cleared below; they fly on beside the new ones.
    if (emitting_ && settings.emission.loop) return;

    random_ = Random(GetRuntime().Use<Effects>().NextSeed());
    // Births are due from time 0, so a negative start holds them back for the delay.
    time_ = -settings.emission.delay;
    nextBurst_ = 0;
    nextSingle_ = 0;
    emitting_ = true;
    awaitingEnd_ = true;
}

void ParticleEffect::Step(float seconds) {
    if (!awaitingEnd_) return;

    secondsLeft_ -= seconds;
    // A handler of `collided` may deactivate the effect, which empties the list.
    for (std::size_t i = 0; i < particles_.size(); ++i) Fly(particles_[i], seconds);
    if (emitting_) Emit(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // A stream waits for those below it as well. `awaitingEnd_` is read again because a collision
    // handler may have disabled the effect during this step.
    if (!awaitingEnd_ || IsAlive() || IsPlaying()) return;
    particles_.clear();
    // Cleared before the event, so that a handler may call `Play` and have its new run kept.
    awaitingEnd_ = false;
    stopped.Raise();
}

/// Births are due at the start of a frame, so that even the shortest flash is drawn once.
void ParticleEffect::Emit(float seconds) {
    const ParticleEmission& emission = settings.emission;
    const float cycle = std::max(emission.duration, kShortestCycle);
    // `emitting_` is read for each birth, since a collision during `Spawn` can run a handler that
    // stops the effect.
    const auto isDue = [&](float birth) {
        return emitting_ && birth <= time_ && (emission.loop || birth < cycle);
    };

    for (; isDue(nextBurst_); nextBurst_ += cycle) {
        for (int i = 0; i < emission.burst && emitting_; ++i) Spawn(0);
    }
    // A late particle is born with the age it has missed. At a rate of 100, with `time_` at 0.025
    // and `nextSingle_` at 0.01, two are born, aged 0.015 and 0.005.
    for (; emission.rate > 0 && isDue(nextSingle_); nextSingle_ += 1 / emission.rate)
        Spawn(time_ - nextSingle_);

    if (time_ >= cycle) {
        emitting_ = emitting_ && emission.loop;
        // Keeps the times small, and so exact, however long the effect loops.
        time_ -= cycle;
        nextBurst_ -= cycle;
        // Without a rate `nextSingle_` does not advance, so moving it back each cycle would pile
        // up births that all fell due once a rate was set.
        nextSingle_ -= emission.rate > 0 ? cycle : 0;
    }
    time_ += seconds;
}

void ParticleEffect::Spawn(float age) {
    // A source per particle: skipping the draws below must not change the lifetimes of later particles.
    Random random(random_.Next());
    const float lifetime = Draw(random, settings.lifetime);
    // Kept even for particles that are not simulated, because `IsAlive` may have only this to go
    // by.
    secondsLeft_ = std::max(secondsLeft_, lifetime - age);
    if (GetRuntime().IsHeadless() && !collided.HasSubscribers()) return;

    const Launch launch = DrawLaunch(random, settings.source);
    Particle particle{.position = settings.source.offset + launch.position,
                      .velocity = launch.direction * Draw(random, settings.speed),
                      .axis = Normalized(InsideUnitSphere(random)),
                      .age = 0,
                      .lifetime = lifetime,
                      .size = Draw(random, settings.size),
                      .angle = Draw(random, settings.angle),
                      .spin = Draw(random, settings.spin)};
    if (!settings.followsObject) {
        const Object& object = GetObject();
        particle.position = object.PointToWorld(particle.position);
        particle.velocity = object.Rotation() * (particle.velocity * object.Scale());
        particle.size *= object.Scale().x;
    }
    particles_.push_back(particle);
    // Has to come last: a collision in `Fly` may run a handler that empties the list.
    if (age > 0) Fly(particles_.back(), age);
}

void ParticleEffect::Fly(Particle& particle, float seconds) {
    const Vec3 from = particle.position;
    // Movement stops at the end of life though the age runs past it: with 0.05 seconds left, a
    // step of 0.1 moves the particle for 0.05.
    const float flown = std::min(seconds, particle.lifetime - particle.age);
    // The velocity of a following particle is in the object's space, so the world's down is turned
    // back by the inverse rotation.
    const Vec3 down = settings.followsObject ? glm::conjugate(GetObject().Rotation()) * -kUp : -kUp;
    particle.velocity += down * settings.gravity * flown;
    // An exponential slows particles alike at any frame rate: two half steps multiply to the same
    // factor as one whole step.
    if (settings.drag > 0) particle.velocity *= std::exp(-settings.drag * flown);
    particle.position += particle.velocity * flown;
    particle.age += seconds;
    if (settings.collidesWith == LayerMask{}) return;

    const Vec3 start = ToWorld(from);
    const Vec3 way = ToWorld(particle.position) - start;
    // A particle that has not moved gives the cast no direction.
    if (IsZero(way)) return;
    const auto hit = GetRuntime().Use<Physics>().SphereCast(
        start, settings.collisionRadius, way, glm::length(way), {settings.collidesWith, Triggers::Ignore});
    if (!hit) return;
    // Set before the event, because a handler may empty the list and leave `particle` dangling.
    particle.age = particle.lifetime;
    collided.Raise(*hit->collider, hit->point);
}

bool ParticleEffect::IsAlive() const {
    // Only particles that report collisions are simulated in every runtime; the others count as living out
    // their time, so that an effect ends in the same frame with and without a window.
    return emitting_ || (collided.HasSubscribers() ? !particles_.empty() : secondsLeft_ > 0);
}

Vec3 ParticleEffect::ToWorld(Vec3 point) const {
    return settings.followsObject ? GetObject().PointToWorld(point) : point;
}

}  // namespace railhead
