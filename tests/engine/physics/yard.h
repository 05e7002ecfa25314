#pragma once

#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/world.h"

namespace railhead::test {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    *result_listener << fmt::format("({}, {}, {}) against ({}, {}, {})", arg.x, arg.y, arg.z, expected.x,
                                    expected.y, expected.z);
    return glm::distance(arg, expected) <= tolerance;
}

/// Writes down the contacts of its object, as "enter Name".
class ContactLog : public Behaviour {
public:
    std::function<void(Collider&)> onEnter;
    int stays = 0;

    /// What has happened since the last call.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    void OnTriggerEnter(Collider& other) override { Note("enter", other, true); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other, false); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", collision.other, true); }
    void OnCollisionExit(const Collision& collision) override { Note("leave", collision.other, false); }

    void Note(std::string_view what, Collider& other, bool entering) {
        lines_.push_back(fmt::format("{} {}", what, other.GetObject().name));
        if (entering && onEnter) onEnter(other);
    }

    std::vector<std::string> lines_;
};

/// A world with ways to put solid things in it.
class Yard : public World {
public:
    static constexpr float kFloor = 5;

    Object& scenery = Create("Scenery");
    Physics& physics = runtime.Use<Physics>();

    Object& Box(std::string name, Vec3 position, Vec3 size) {
        Object& box = scenery.CreateChild(std::move(name), position);
        box.Add<BoxCollider>().SetSize(size);
        return box;
    }

    Object& Zone(std::string name, Vec3 position, Vec3 size) {
        Object& zone = Box(std::move(name), position, size);
        zone.Get<Collider>()->SetTrigger(true);
        return zone;
    }

    Object& Floor(float side = 200) { return Box("Floor", {0, kFloor - 0.5f, 0}, {side, 1, side}); }

    CharacterController& Character(Vec3 feet, std::string name = "Character") {
        auto& controller = Create(std::move(name), feet).Add<CharacterController>();
        controller.SetCenter(kUp);
        controller.SetRadius(0.6f);
        return controller;
    }

    /// Runs exactly this many fixed steps.
    void Tick(int steps = 1) {
        for (int step = 0; step < steps; ++step) runtime.RunFrame(0.02);
    }
};

}  // namespace railhead::test
