#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/common/sound.h"

namespace railhead {

class BoxCollider;
class PlayerManager;

/// The pick's strike: a box ahead of the avatar while the pick is shown, which lands only from the copy on
/// its owner's client, once on each thing that it touches in a swing.
class Melee : public Behaviour {
public:
    /// Its trigger; the box collider of the same object when not set.
    Ref<BoxCollider> boxCollider;
    /// This copy hangs on the local client's own avatar.
    bool isOwner = false;
    /// The striking player; set on the owner's copy only.
    Ref<PlayerManager> playerManager;
    /// Where the box stands from the avatar's feet, in the avatar's own space.
    Vec3 reach{0, 1, 0.7f};

    // From the title data, when the pick is first shown.
    std::uint8_t damage = 35;
    /// A developer's roll above this is a critical hit.
    float critChance = 1;
    float critMin = 0;
    float critMax = 0;

    /// Hits the swing has landed, or touched, so far.
    std::vector<Ref<Object>> damaged;
    Sound3D soundLayer;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void ReadTitleData();
    void FollowAvatar();
    bool AlreadyHit(const Object& object) const;
    std::uint8_t Amount(bool logCritical) const;
    void Landed(Object& object);

    float swingTime_ = 0;
};

}  // namespace railhead
