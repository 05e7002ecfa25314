#include "engine/physics/yard.h"

namespace railhead::test {
namespace {

constexpr Layer kOther{3};

std::string NameOf(const std::optional<CastHit>& hit) {
    return hit ? hit->GetObject().name : "nothing";
}

std::vector<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->GetObject().name);
    return names;
}

TEST(Casts, GiveTheNearestHitThatPassesTheFilter) {
    Yard yard;
    yard.Box("Far", {0, 0, 30}, Vec3(2));
    yard.Box("Around", {}, Vec3(2));
    yard.Box("Other", {0, 0, 20}, Vec3(2)).layer = kOther;
    yard.Zone("Zone", {0, 0, 10}, Vec3(2));
    Physics& physics = yard.physics;

    EXPECT_EQ(NameOf(physics.Raycast({}, kForward, kEndless)), "Zone");
    EXPECT_EQ(NameOf(physics.Raycast({}, kForward * 9.0f, kEndless, {LayerMask::All(), Triggers::Ignore})),
              "Other");
    EXPECT_EQ(NameOf(physics.Raycast({}, kForward, kEndless, {Layer::Default, Triggers::Ignore})), "Far");
    EXPECT_EQ(NameOf(physics.Linecast({}, {0, 0, 8.9f})), "nothing");
    EXPECT_EQ(NameOf(physics.Linecast({}, {0, 0, 9.1f})), "Zone");
    EXPECT_EQ(NameOf(physics.Raycast({}, {}, 50)), "nothing");
    EXPECT_EQ(NameOf(physics.Raycast(Vec3(NAN), kForward, 50)), "nothing");
}

TEST(Casts, MeasureEveryShapeAgainstEveryOther) {
    Yard yard;
    yard.Floor(500);
    yard.Box("Diamond", {0, 10, 0}, Vec3(2)).SetRotation(Euler(0, 45, 0));
    yard.Create("Ball", {10, 10, 0}).Add<SphereCollider>().GetObject().SetLocalScale(Vec3(2));
    yard.Character({20, 9, 0});
    Physics& physics = yard.physics;

    const std::pair<float, float> depths[] = {{0, std::sqrt(2.0f)}, {10, 1}, {20, 0.6f}};
    for (const auto& [x, depth] : depths) {
        const Vec3 from{x, 10, -5};
        const auto ray = physics.Raycast(from, kForward, 9).value();
        EXPECT_THAT(ray.point, IsWithin(1e-3f, Vec3(x, 10, -depth)));
        EXPECT_NEAR(physics.SphereCast(from, 0.3f, kForward, 9).value().distance, 4.7f - depth, 5e-3f);
        EXPECT_NEAR(physics.BoxCast({from}, Vec3(0.2f), kForward, 9).value().distance, 4.8f - depth, 5e-3f);
    }
    const auto slanted = physics.Raycast({100, 6, 100}, {3, -1, 0}, kEndless).value();
    EXPECT_THAT(slanted.point, IsWithin(1e-3f, Vec3(103, 5, 100)));
    EXPECT_THAT(slanted.normal, IsWithin(1e-5f, kUp));
    EXPECT_NEAR(physics.BoxCast({{100, 6, 100}}, Vec3(0.05f), -kUp, 9).value().distance, 0.95f, 1e-3f);
}

TEST(Queries, SeeChangesMadeEarlierInTheSameFrame) {
    Yard yard;
    Object& box = yard.Box("Box", {0, 0, 5}, Vec3(1));
    CharacterController& character = yard.Character({0, -1, 10});
    const auto ahead = [&] { return NameOf(yard.physics.Raycast({}, kForward, 20)); };
    EXPECT_EQ(ahead(), "Box");

    yard.scenery.SetPosition({3, 0, 0});
    EXPECT_EQ(ahead(), "Character");
    character.SetEnabled(false);
    EXPECT_EQ(ahead(), "nothing");
    box.Get<BoxCollider>()->SetSize({8, 1, 1});
    EXPECT_EQ(ahead(), "Box");
    box.Add<Rigidbody>().SetDetectCollisions(false);
    EXPECT_EQ(ahead(), "nothing");
}

TEST(Overlaps, GiveEachEnabledColliderOnceInTheOrderOfEnabling) {
    Yard yard;
    Object& first = yard.Box("A", {2, 0, 0}, Vec3(1));
    yard.Box("Corner", {3, 0, 3}, Vec3(1));
    yard.Character({-3.5f, -1, 0}, "B");
    yard.Zone("Around", {}, Vec3(50));
    yard.Box("Off", {}, Vec3(1)).SetActive(false);
    first.SetPosition({0, 0, 2});

    EXPECT_THAT(NamesOf(yard.physics.OverlapSphere({}, 3)), testing::ElementsAre("A", "B", "Around"));
    const Pose diagonal{{}, Euler(0, 45, 0)};
    EXPECT_THAT(
        NamesOf(yard.physics.OverlapBox(diagonal, {0.2f, 1, 4}, {LayerMask::All(), Triggers::Ignore})),
        testing::ElementsAre("Corner"));
}

}  // namespace
}  // namespace railhead::test
