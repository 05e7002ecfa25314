#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "online/rooms/room_behaviour.h"

namespace railhead {

class Collider;
class Object;

/// A pack that lies on the map, is taken by walking over it and comes back after a while. No client decides
/// for the others: the first to see it taken hides it and tells the rest, and later shows it again.
class Pack : public RoomBehaviour {
public:
    static constexpr float kDelay = 10;

    /// Seconds it stays away once taken.
    float delay = kDelay;
    /// Switched off while the pack is away.
    Ref<Collider> trigger;
    Ref<Object> look;

    bool IsShown() const { return shown_; }

protected:
    /// The codes of "shown again" and "taken"; every pack of a kind answers both.
    Pack(std::uint8_t enable, std::uint8_t disable) : enable_(enable), disable_(disable) {}

    /// Gives the pack to what touched it, when it wants it; false leaves the pack in place.
    virtual bool GiveTo(Object& toucher) = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnRoomEvent(std::uint8_t code, const Value& content, int sender) override;
    void Show(bool shown);
    void Return();

    const std::uint8_t enable_;
    const std::uint8_t disable_;
    bool shown_ = true;
};

}  // namespace railhead
