#pragma once

#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

class Arrow;
class Grenade;
class MiniSentry;
class Rocket;
class SentryProjectile;
class StickyGrenade;

// A pooled projectile and its behaviour. Both belong to the scene; users make these records freely.
struct PooledArrow {
    Ref<Object> projectile;
    Ref<railhead::Arrow> Arrow;
};
struct PooledGrenade {
    Ref<Object> projectile;
    Ref<railhead::Grenade> Grenade;
};
struct PooledStickyGrenade {
    Ref<Object> projectile;
    Ref<StickyGrenade> stickyGrenade;
};
struct PooledRocket {
    Ref<Object> projectile;
    Ref<Rocket> rocket;
};
struct PooledSentryProjectile {
    Ref<Object> projectile;
    Ref<railhead::SentryProjectile> SentryProjectile;
};
struct PooledMiniSentry {
    Ref<Object> projectile;
    Ref<MiniSentry> miniSentry;
};

/// Ready-made copies of everything thrown or fired, so that shots make no objects while copies are free. A
/// user takes one, places and activates it; when it is done, the user appends it to its kind's list again
/// (the ultimate list for an ultimate one), switches it off and parents it back under the pool. Every client
/// keeps its own; pooled projectiles are never networked.
class ProjectilePool : public Behaviour {
public:
    static constexpr Instance<ProjectilePool> instance{};

    // How many of each kind are made at the start, and the free ones, first in first out.
    int numberOfArrows = 0;
    std::deque<PooledArrow> arrows;
    int numberOfUltimateArrows = 0;
    std::deque<PooledArrow> ultimateArrows;
    int numberOfGrenades = 0;
    std::deque<PooledGrenade> grenades;
    int numberOfUltimateGrenades = 0;
    std::deque<PooledGrenade> ultimateGrenades;
    int numberOfStickyGrenades = 0;
    std::deque<PooledStickyGrenade> stickyGrenades;
    int numberOfUltimateStickyGrenades = 0;
    std::deque<PooledStickyGrenade> ultimateStickyGrenades;
    int numberOfRockets = 0;
    std::deque<PooledRocket> rockets;
    int numberOfUltimateRockets = 0;
    std::deque<PooledRocket> ultimateRockets;
    int numberOfSentryProjectiles = 0;
    std::deque<PooledSentryProjectile> sentryProjectiles;
    int numberOfMiniSentrys = 0;
    std::deque<PooledMiniSentry> miniSentrys;

    // Each gives the first free record of its kind, or one for a new copy, which joins the list only when it
    // is given back.
    PooledArrow RetrieveArrow();
    PooledArrow RetrieveUltimateArrow();
    PooledGrenade RetrieveGrenade();
    PooledGrenade RetrieveUltimateGrenade();
    PooledStickyGrenade RetrieveStickyGrenade();
    PooledStickyGrenade RetrieveUltimateStickyGrenade();
    PooledRocket RetrieveRocket();
    PooledRocket RetrieveUltimateRocket();
    PooledSentryProjectile RetrieveSentryProjectile();
    PooledMiniSentry RetrieveMiniSentry();

private:
    void OnCreate() override { instance = this; }
    void Start() override;

    template <class Record, class Component>
    void Fill(const char* resource, int count, std::deque<Record>& list);
    template <class Record, class Component>
    Record Retrieve(const char* resource, std::deque<Record>& list);
    template <class Record, class Component>
    Record Make(const char* resource);
};

}  // namespace railhead
