#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "online/rooms/room_behaviour.h"

namespace railhead {

class Collider;
class Object;

/// An ultimate orb: it charges the ultimate of the player who walks over it on their own client, and a few
/// seconds later stands at another of the orb points. Orbs are known to the other clients by where they
/// stand.
class Collectable : public RoomBehaviour {
public:
    static constexpr std::uint8_t kCollected = 5;
    static constexpr std::uint8_t kRespawn = 6;
    static constexpr int kCharge = 10;

    float delay = 3;
    Ref<Collider> trigger;
    Ref<Object> look;

    bool IsShown() const { return shown_; }

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnRoomEvent(std::uint8_t code, const Value& content, int sender) override;
    void Respawn();
    void Show(bool shown);
    bool StandsAt(Vec3 position) const;

    bool shown_ = true;
};

}  // namespace railhead
