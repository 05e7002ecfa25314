#include "engine/physics/yard.h"

namespace railhead::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Triggers, TellBothObjectsOfEnterStayAndExit) {
    Yard yard;
    auto& zone = yard.Zone("Zone", {}, Vec3(4)).Add<ContactLog>();
    yard.Zone("Next", {10, 0, 0}, Vec3(4));
    Object& walker = yard.Character({20, 0, 0}).GetObject();
    auto& log = walker.Add<ContactLog>();
    yard.Tick();

    walker.SetPosition({});
    yard.Tick(4);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Character"));
    EXPECT_THAT(log.Take(), ElementsAre("enter Zone"));
    EXPECT_EQ(log.stays, 3);

    walker.SetPosition({10, 0, 0});
    yard.Tick();
    EXPECT_THAT(zone.Take(), ElementsAre("exit Character"));
    EXPECT_THAT(log.Take(), ElementsAre("exit Zone", "enter Next"));
}

TEST(Triggers, EnablingEntersButDisablingAndDestroyingDoNotExit) {
    Yard yard;
    auto& zone = yard.Zone("Zone", {}, Vec3(4)).Add<ContactLog>();
    CharacterController& character = yard.Character({});
    Object& other = yard.Zone("Other", {}, Vec3(1));
    Object& wall = yard.Box("Wall", {}, Vec3(1));
    yard.Tick();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Character", "enter Other", "enter Wall"));

    character.SetEnabled(false);
    other.SetActive(false);
    wall.Destroy();
    yard.Tick(3);
    EXPECT_THAT(zone.Take(), IsEmpty());

    character.SetEnabled(true);
    yard.Tick();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Character"));
}

TEST(Triggers, FollowTheLayerMatrixAlsoWhenALayerChanges) {
    constexpr Layer kZones{2};
    constexpr Layer kTeam{3};
    Yard yard;
    yard.physics.SetLayerMeetsOnly(kZones, kTeam);
    auto& zone = yard.Zone("Zone", {}, Vec3(4)).Add<ContactLog>();
    zone.GetObject().layer = kZones;
    Object& walker = yard.Character({}).GetObject();
    yard.Tick(2);
    EXPECT_THAT(zone.Take(), IsEmpty());

    walker.layer = kTeam;
    yard.Tick();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Character"));
}

TEST(Triggers, OneThatVanishesInItsCallbackReachesOnlyTheFirstToTouchIt) {
    Yard yard;
    Object& orb = yard.Zone("Orb", {}, Vec3(4));
    orb.Add<ContactLog>().onEnter = [&](Collider&) {
        orb.SetActive(false);
        orb.Destroy();
    };
    auto& first = yard.Character({1, 0, 0}).GetObject().Add<ContactLog>();
    auto& second = yard.Character({-1, 0, 0}).GetObject().Add<ContactLog>();
    yard.Tick(3);
    EXPECT_THAT(first.Take(), ElementsAre("enter Orb"));
    EXPECT_THAT(second.Take(), IsEmpty());
}

TEST(Triggers, OnAChildAlsoTellTheBodyAbove) {
    Yard yard;
    Object& cart = yard.Create("Cart", {9, 0, 0});
    cart.Add<Rigidbody>().SetKinematic(true);
    yard.Zone("Zone", {}, Vec3(2)).SetParent(&cart, Keep::LocalPose);
    auto& log = cart.Add<ContactLog>();
    yard.Character({});
    yard.Tick();
    cart.SetPosition({});
    yard.Tick();
    EXPECT_THAT(log.Take(), ElementsAre("enter Character"));
}

}  // namespace
}  // namespace railhead::test
