/*
 * Builds a walled arena full of colliders, triggers, kicked bodies and spinning objects, to load
 * physics, updates and routines together. The constructor lays it out inside a scope of the given
 * runtime, and the runtime's frames then drive the behaviours. Each behaviour counts its events
 * through a pointer to the scene's own tally, so the scene must stay alive, at the same address,
 * for as long as frames are run. The layout and the kicks draw on the runtime's random source, so
 * the order of the draws is part of the result.
 */
#include "bench/busy_scene.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace railhead::bench {
namespace {

constexpr int kStaticColliders = 300;
constexpr int kBodies = 6;
constexpr int kTriggers = 40;
constexpr int kBehaviours = 1000;
constexpr int kRoutines = 200;
constexpr float kFloor = 5;
constexpr float kHalfSide = 40;

/// Turns its object every frame, and may keep a routine going.
class Spinner : public Behaviour {
public:
    BusyScene::Tally* tally = nullptr;

    Routine _Tick(float interval) {
        for (;;) {
            co_await Seconds(interval);
            // Counted after the wait, so starting the routine does not count as a resumption.
            ++tally->resumptions;
        }
    }

private:
    void Update() override {
        yaw_ += DeltaTime();
        GetObject().SetLocalRotation(glm::angleAxis(yaw_, kUp));
        ++tally->updates;
    }

    float yaw_ = 0;
};

/// Kicks its body in a new direction every second.
class Kicker : public Behaviour {
public:
    BusyScene::Tally* tally = nullptr;
    Ref<Rigidbody> body;

private:
    void FixedUpdate() override {
        constexpr int kStepsBetweenKicks = 50;
        constexpr float kSpeed = 15;
        // The old value is tested, so the first kick comes on the very first step and the next
        // ones on steps 50, 100 and so on.
        if (steps_++ % kStepsBetweenKicks != 0) return;
        body->SetVelocity(Flat(InsideUnitSphere(GetRuntime().GetRandom())) * kSpeed + kUp * 2.0f);
    }
    void OnCollisionEnter(const Collision&) override { ++tally->collisions; }
    void OnTriggerEnter(Collider&) override { ++tally->triggerEnters; }

    int steps_ = 0;
};

Vec3 RandomSpot(float height) {
    // Spots stay within 38 of the centre. The walls' inner faces are at 39.5, and a 2 by 2 crate
    // turned by 45 degrees reaches about 1.41, so it still fits.
    constexpr float kReach = kHalfSide - 2;
    return {RandomRange(-kReach, kReach), kFloor + height, RandomRange(-kReach, kReach)};
}

Object& AddBox(Object& parent, Vec3 position, Vec3 size) {
    Object& box = parent.CreateChild("Box", position);
    box.Add<BoxCollider>().SetSize(size);
    return box;
}

void BuildScenery(Object& root) {
    // The slab is 1 thick and centred half a unit below kFloor, so its top lies exactly at kFloor.
    AddBox(root, {0, kFloor - 0.5f, 0}, {2 * kHalfSide, 1, 2 * kHalfSide});
    for (const float side : {-kHalfSide, kHalfSide}) {
        AddBox(root, {side, kFloor + 5, 0}, {1, 10, 2 * kHalfSide});
        AddBox(root, {0, kFloor + 5, side}, {2 * kHalfSide, 10, 1});
    }
    // The floor and the four walls are children too, so 295 crates bring the total to 300.
    while (root.Children().size() < kStaticColliders) {
        // Drawn in a statement of its own: the order in which function arguments are evaluated is
        // not fixed, and another order would give another layout from the same seed.
        const Vec3 position = RandomSpot(1);
        Object& crate = AddBox(root, position, {RandomRange(0.5f, 2.0f), 2, RandomRange(0.5f, 2.0f)});
        crate.SetRotation(Euler(0, RandomRange(0.0f, 90.0f), 0));
    }
}

void BuildTriggers(Object& root) {
    for (int i = 0; i < kTriggers; ++i) {
        auto& zone = root.CreateChild("Zone", RandomSpot(1)).Add<SphereCollider>();
        zone.SetRadius(2);
        zone.SetTrigger(true);
    }
}

Object& AddBody(Object& root, bool round, BusyScene::Tally& tally) {
    Object& object = root.CreateChild("Body", RandomSpot(3));
    if (round) {
        object.Add<SphereCollider>();
    } else {
        object.Add<BoxCollider>();
    }
    auto& kicker = object.Add<Kicker>();
    // Both pointers have to be set before the first physics step, as the kicker uses them
    // unchecked.
    kicker.tally = &tally;
    kicker.body = object.Add<Rigidbody>();
    kicker.body->bounciness = 0.4f;
    return object;
}

}  // namespace

BusyScene::BusyScene(Runtime& runtime) {
    // RandomRange takes no runtime, so this one has to be current while the scene is laid out.
    const Runtime::Scope scope(runtime);
    scenery = runtime.Instantiate("Scenery", BuildScenery);
    runtime.Instantiate("Zones", BuildTriggers);

    Object& actors = runtime.Instantiate("Actors", [](Object&) {});
    for (int i = 0; i < kBodies; ++i) bodies.emplace_back(AddBody(actors, i % 2 == 0, tally));
    for (int i = 0; i < kBehaviours; ++i) {
        auto& spinner = actors.CreateChild("Spinner").Add<Spinner>();
        spinner.tally = &tally;
        // Of the 200 routines, the even ones wait 0 seconds each time and the odd ones a random
        // 0.05 to 1. The tally is set first because the routine writes to it.
        if (i < kRoutines) spinner.StartRoutine(spinner._Tick(i % 2 == 0 ? 0 : RandomRange(0.05f, 1.0f)));
    }
}

std::vector<Vec3> BusyScene::BodyPositions() const {
    std::vector<Vec3> positions;
    for (const Ref<Object>& body : bodies) positions.push_back(body->Position());
    return positions;
}

}  // namespace railhead::bench
