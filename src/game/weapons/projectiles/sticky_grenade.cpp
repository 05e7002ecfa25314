/*
 * Decides by tag what a sticky grenade's contact does. A player or a destroyable asks for the
 * explosion, a surface that Sticks accepts becomes the grenade's parent through StickTo, and other
 * tags are ignored. Once stuck, it takes no more contacts and waits to be set off through its
 * launcher.
 */
#include "game/weapons/projectiles/sticky_grenade.h"

#include "engine/effects/particle_effect.h"
#include "engine/effects/ribbon.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/projectile_pool.h"

namespace railhead {
namespace {

constexpr float kMaxAngularSpeed = 100;

bool Sticks(const Object& surface) {
    return surface.tag == tags::kUntagged || surface.tag == tags::kReplenisherDamageCollider ||
           surface.tag == tags::kGround;
}

}  // namespace

void StickyGrenade::OnCreate() {
    weapon = weapon_bytes::kStickyGrenade;
}

void StickyGrenade::OnLaunch() {
    stuck = false;
    ShowGlow(false);
    // Chosen at each launch, since a pooled grenade may next be thrown by the other team.
    if (glow) glow->settings.colourOverLife = Gradient{LocalTeam() ? teamColour : enemyColour};
    if (body) body->maxAngularSpeed = kMaxAngularSpeed;
}

void StickyGrenade::OnTriggerEnter(Collider& other) {
    if (stuck) return;
    Object& surface = other.GetObject();
    if (surface.tag == tags::kPlayer || surface.tag == tags::kDestroyable) {
        ExplodeForAll();
    } else if (Sticks(surface)) {
        StickTo(surface);
    }
}

void StickyGrenade::StickTo(Object& surface) {
    stuck = true;
    if (body) {
        body->SetKinematic(true);
        body->SetDetectCollisions(false);
    }
    // The shooter and the opponents see it blink; the shooter's team-mates do not.
    ShowGlow(!LocalTeam() || isMaster);
    // The next launch switches the trail on again in OnEnable.
    if (trailRenderer) trailRenderer->GetObject().SetActive(false);
    GetObject().SetLocalRotation(Quat(1, 0, 0, 0));
    // As a child it moves with the surface; if it is destroyed along with it, OnDestroy makes the
    // launcher forget the shot.
    GetObject().SetParent(&surface, Keep::WorldPose);
}

void StickyGrenade::ShowGlow(bool shown) {
    if (!glow) return;
    glow->GetObject().SetActive(shown);
    if (shown) glow->Play();
}

void StickyGrenade::AppendTo(ProjectilePool& pool) {
    (ultimate ? pool.ultimateStickyGrenades : pool.stickyGrenades).push_back({GetObject(), *this});
}

}  // namespace railhead
