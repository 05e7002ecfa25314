/*
 * Makes projectile copies ahead of use and hands them out by kind. Start fills one list per kind
 * through Fill, and each public Retrieve method passes its own template and list to the shared
 * Retrieve, which takes the front record or has Make build another. Nothing here puts records
 * back; the lists grow again only when users append to them.
 */
#include "game/match/projectile_pool.h"

#include "base/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "game/weapons/projectiles/arrow.h"
#include "game/weapons/projectiles/grenade.h"
#include "game/weapons/projectiles/mini_sentry.h"
#include "game/weapons/projectiles/rocket.h"
#include "game/weapons/projectiles/sentry_projectile.h"
#include "game/weapons/projectiles/sticky_grenade.h"

namespace railhead {
namespace {

// Each name serves both the filling of a list and the copies made once it is empty, so the two
// come from the same template.
constexpr char kArrow[] = "projectiles/Arrow";
constexpr char kUltimateArrow[] = "projectiles/UltimateArrow";
constexpr char kGrenade[] = "projectiles/Grenade";
constexpr char kUltimateGrenade[] = "projectiles/UltimateGrenade";
constexpr char kStickyGrenade[] = "projectiles/StickyGrenade";
constexpr char kUltimateStickyGrenade[] = "projectiles/UltimateStickyGrenade";
constexpr char kRocket[] = "projectiles/Rocket";
constexpr char kUltimateRocket[] = "projectiles/UltimateRocket";
constexpr char kSentryProjectile[] = "projectiles/SentryProjectile";
constexpr char kMiniSentry[] = "projectiles/MiniSentry";

}  // namespace

void ProjectilePool::Start() {
    // Plain and ultimate kinds share record and component types; only the template, the count and
    // the list keep them apart, so these must be paired correctly here and in the Retrieve
    // methods.
    Fill<PooledArrow, Arrow>(kArrow, numberOfArrows, arrows);
    Fill<PooledArrow, Arrow>(kUltimateArrow, numberOfUltimateArrows, ultimateArrows);
    Fill<PooledGrenade, Grenade>(kGrenade, numberOfGrenades, grenades);
    Fill<PooledGrenade, Grenade>(kUltimateGrenade, numberOfUltimateGrenades, ultimateGrenades);
    Fill<PooledStickyGrenade, StickyGrenade>(kStickyGrenade, numberOfStickyGrenades, stickyGrenades);
    Fill<PooledStickyGrenade, StickyGrenade>(kUltimateStickyGrenade, numberOfUltimateStickyGrenades,
                                             ultimateStickyGrenades);
    Fill<PooledRocket, Rocket>(kRocket, numberOfRockets, rockets);
    Fill<PooledRocket, Rocket>(kUltimateRocket, numberOfUltimateRockets, ultimateRockets);
    Fill<PooledSentryProjectile, SentryProjectile>(kSentryProjectile, numberOfSentryProjectiles,
                                                   sentryProjectiles);
    Fill<PooledMiniSentry, MiniSentry>(kMiniSentry, numberOfMiniSentrys, miniSentrys);
}

template <class Record, class Component>
void ProjectilePool::Fill(const char* resource, int count, std::deque<Record>& list) {
    if (count <= 0) return;
    // Checking once up front gives a single error and an empty list, where the loop would log an
    // error and build a bare object for every copy asked for.
    if (!GetRuntime().GetRegistry().FindTemplate(resource))
        return log::Error("The projectile pool finds no template \"{}\"", resource);
    for (int i = 0; i < count; ++i) list.push_back(Make<Record, Component>(resource));
}

// Builds one record without touching any list; the caller decides whether it is stored or handed
// out.
template <class Record, class Component>
Record ProjectilePool::Make(const char* resource) {
    // Templates are stored inactive, so every copy waits for its user to place it.
    Ref<Object> copy = GetRuntime().Instantiate(resource, {.parent = &GetObject()});
    // A missing template still yields an object, so callers get a record with both references set.
    // The replacement is a bare child of the pool, switched off by hand to match the inactive
    // copies.
    if (!copy) {
        log::Error("The projectile pool finds no template \"{}\"", resource);
        copy = GetObject().CreateChild(resource);
        copy->SetActive(false);
    }
    Ref<Component> component = copy->Get<Component>();
    // The bare replacement has no component yet, and neither may a template's copy; adding it here
    // keeps the record's second reference filled.
    if (!component) component = copy->Add<Component>();
    return Record{copy, component};
}

template <class Record, class Component>
Record ProjectilePool::Retrieve(const char* resource, std::deque<Record>& list) {
    // With a count of 2, a third retrieval while both are out lands here. Once all three have been
    // given back the list holds 3, so it settles at the highest number in use at once. A retrieval
    // before Start has run also works this way.
    if (list.empty()) return Make<Record, Component>(resource);
    // The record is copied out before the pop, which destroys the list's own element.
    Record record = list.front();
    list.pop_front();
    return record;
}

PooledArrow ProjectilePool::RetrieveArrow() {
    return Retrieve<PooledArrow, Arrow>(kArrow, arrows);
}

PooledArrow ProjectilePool::RetrieveUltimateArrow() {
    return Retrieve<PooledArrow, Arrow>(kUltimateArrow, ultimateArrows);
}

PooledGrenade ProjectilePool::RetrieveGrenade() {
    return Retrieve<PooledGrenade, Grenade>(kGrenade, grenades);
}

PooledGrenade ProjectilePool::RetrieveUltimateGrenade() {
    return Retrieve<PooledGrenade, Grenade>(kUltimateGrenade, ultimateGrenades);
}

PooledStickyGrenade ProjectilePool::RetrieveStickyGrenade() {
    return Retrieve<PooledStickyGrenade, StickyGrenade>(kStickyGrenade, stickyGrenades);
}

PooledStickyGrenade ProjectilePool::RetrieveUltimateStickyGrenade() {
    return Retrieve<PooledStickyGrenade, StickyGrenade>(kUltimateStickyGrenade, ultimateStickyGrenades);
}

PooledRocket ProjectilePool::RetrieveRocket() {
    return Retrieve<PooledRocket, Rocket>(kRocket, rockets);
}

PooledRocket ProjectilePool::RetrieveUltimateRocket() {
    return Retrieve<PooledRocket, Rocket>(kUltimateRocket, ultimateRockets);
}

PooledSentryProjectile ProjectilePool::RetrieveSentryProjectile() {
    return Retrieve<PooledSentryProjectile, SentryProjectile>(kSentryProjectile, sentryProjectiles);
}

PooledMiniSentry ProjectilePool::RetrieveMiniSentry() {
    return Retrieve<PooledMiniSentry, MiniSentry>(kMiniSentry, miniSentrys);
}

}  // namespace railhead
