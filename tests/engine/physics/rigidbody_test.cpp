#include "engine/physics/yard.h"

namespace railhead::test {
namespace {

using testing::ElementsAre;

enum class Form { Ball, Box };

Rigidbody& Throw(Yard& yard, Form form, Vec3 from, Vec3 velocity, float radius = 0.07f) {
    Object& object = yard.Create("Shot", from);
    if (form == Form::Ball) {
        object.Add<SphereCollider>().SetRadius(radius);
    } else {
        object.Add<BoxCollider>().SetSize(Vec3(2 * radius));
    }
    auto& body = object.Add<Rigidbody>();
    body.SetVelocity(velocity);
    return body;
}

TEST(Rigidbody, FallsAndAnswersEachForceMode) {
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 0.1f},
                                                  {ForceMode::Acceleration, 0.2f},
                                                  {ForceMode::Impulse, 5},
                                                  {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : speeds) {
        Yard yard;
        Rigidbody& body = Throw(yard, Form::Ball, {}, {});
        body.mass = 2;
        body.AddForce(kRight * 10.0f, mode);
        body.AddTorque({0, 0, 1000}, mode);
        yard.Tick(50);
        const Vec3 landed{speed, -5.003f, 0};
        EXPECT_THAT(body.GetObject().Position(), IsWithin(1e-3f, landed));
        EXPECT_NEAR(body.AngularVelocity().z, body.maxAngularSpeed, 0.5f);

        body.SetKinematic(true);
        body.AddForce(kUp, mode);
        yard.Tick(5);
        EXPECT_THAT(body.GetObject().Position(), IsWithin(1e-3f, landed));
    }
}

TEST(Rigidbody, AFastShotMeetsAThinTriggerAndStopsAtAThinWall) {
    for (const Form form : {Form::Ball, Form::Box}) {
        for (const bool trigger : {false, true}) {
            for (float start = 0; start < 0.4f; start += 0.03f) {
                for (const float speed : {20.0f, 300.0f}) {
                    SCOPED_TRACE(
                        fmt::format("form {} trigger {} from {} at {}", int(form), trigger, start, speed));
                    Yard yard;
                    auto& veil = yard.Zone("Veil", {0, 0, 3}, {9, 9, 0.01f}).Add<ContactLog>();
                    yard.Box("Wall", {0, 0, 5}, {9, 9, 0.01f});
                    yard.Character({0, -1, 5.7f}, "Sheltered");
                    Rigidbody& body = Throw(yard, form, {0, 0, start}, kForward * speed);
                    body.useGravity = false;
                    body.GetObject().Get<Collider>()->SetTrigger(trigger);
                    auto& log = body.GetObject().Add<ContactLog>();
                    log.onEnter = [&](Collider& other) { body.SetKinematic(trigger && !other.IsTrigger()); };
                    yard.Tick(30);

                    EXPECT_THAT(veil.Take(), ElementsAre("enter Shot", "exit Shot"));
                    EXPECT_THAT(log.Take(),
                                testing::UnorderedElementsAre("enter Veil", "exit Veil",
                                                              trigger ? "enter Wall" : "hit Wall"));
                    EXPECT_NEAR(body.GetObject().Position().z, 4.925f, 0.01f);
                }
            }
        }
    }
}

TEST(Rigidbody, ATriggerFliesOnThroughWhatDoesNotStopIt) {
    Yard yard;
    yard.Character({0, -1, 3}, "A");
    yard.Character({0, -1, 6}, "B");
    Rigidbody& arrow = Throw(yard, Form::Box, {}, kForward * 40.0f);
    arrow.useGravity = false;
    arrow.GetObject().Get<Collider>()->SetTrigger(true);
    auto& log = arrow.GetObject().Add<ContactLog>();
    yard.Tick(20);
    EXPECT_THAT(log.Take(), ElementsAre("enter A", "exit A", "enter B", "exit B"));
}

TEST(Rigidbody, BouncesWithItsShareOfTheSpeed) {
    Yard yard;
    yard.Box("Wall", {0, 0, 5}, {9, 9, 0.1f});
    Rigidbody& body = Throw(yard, Form::Ball, {}, kForward * 10.0f);
    body.useGravity = false;
    body.bounciness = 0.4f;
    auto& log = body.GetObject().Add<ContactLog>();
    yard.Tick(40);
    EXPECT_THAT(body.Velocity(), IsWithin(0.05f, kForward * -4.0f));
    EXPECT_THAT(log.Take(), ElementsAre("hit Wall", "leave Wall"));
}

TEST(Rigidbody, TumblesToRestOnTheFloor) {
    for (const Form form : {Form::Ball, Form::Box}) {
        for (const float radius : {0.073f, 0.4f}) {
            Yard yard;
            yard.Floor();
            Rigidbody& body = Throw(yard, form, {40, 7, 40}, {6, 3, 2}, radius);
            body.bounciness = 0.4f;
            body.angularDrag = 3;
            body.AddTorque({300, 100, 450});
            yard.Tick(500);
            EXPECT_NEAR(body.GetObject().Position().y, Yard::kFloor + radius, 0.012f) << int(form) << radius;
            EXPECT_LT(glm::length(body.Velocity()), 0.05f) << int(form) << radius;
        }
    }
}

TEST(Rigidbody, PassesItsMomentumToAnother) {
    Yard yard;
    Rigidbody& cue = Throw(yard, Form::Ball, {}, kRight * 8.0f, 0.5f);
    Rigidbody& target = Throw(yard, Form::Ball, {3, 0, 0}, {}, 0.5f);
    cue.useGravity = target.useGravity = false;
    cue.bounciness = target.bounciness = 1;
    yard.Tick(30);
    EXPECT_NEAR(cue.Velocity().x, 0, 0.1f);
    EXPECT_NEAR(target.Velocity().x, 8, 0.1f);
}

}  // namespace
}  // namespace railhead::test
