/*
 * Checks how networked objects behave across the clients of one room: creation, calls, streamed
 * state, scenes and ownership. Machine, Pump and Fan are test behaviours that write each call they
 * run into their own `ran`, so a test compares what happened on one guest's copy with what
 * happened on another's. YardSettings registers the templates and the scene that guests build
 * these objects from, Create makes one through a guest's client, and PumpOf finds a guest's copy
 * by object name. Sending alone changes nothing on the other side: a test has to Settle, Run or
 * Await before it looks at another guest's copy.
 */
#include <fmt/ranges.h>

#include "engine/core/registry.h"
#include "online/objects/transform_stream.h"
#include "online/rooms/venue.h"
#include "online/server_link.h"

namespace railhead::test {
namespace {

namespace rooms = protocol::rooms;
using testing::ElementsAre;
using testing::IsEmpty;

// The 30 s matter to many tests: a player who leaves or is cut off keeps its place that long, and
// its objects stay in the room with it.
const RoomOptions kYard{.name = "yard", .playerTtlMs = 30'000};

// Each call that runs leaves a line such as "rattle 1 by 2", so `ran` shows which calls arrived,
// in what order and from which actor.
class Machine : public NetworkBehaviour {
public:
    Lines ran;

    void _Rattle(int times) { Note(fmt::format("rattle {}", times)); }
    virtual void _Stop() { Note("machine stops"); }

protected:
    // Binds each method to the name it is sent under and to who may send it. A name that is not
    // declared here cannot be called from another client.
    void DeclareCalls(CallTable& calls) const override {
        calls.Add<&Machine::_Rattle>("_Rattle", From::Anyone);
        calls.Add<&Machine::_Stop>("_Stop", From::Master);
    }
    void Note(const std::string& what) { ran.push_back(fmt::format("{} by {}", what, Sender())); }
};

class Pump : public Machine {
public:
    // The one streamed field. The three below only observe: how often a record was read, when the
    // last one was sent, and whom OnCreate saw as owner.
    int pressure = 0;
    int records = 0;
    double lastSentAt = 0;
    int ownerAtCreation = kNobody;

    void _Spray(std::uint8_t amount, const std::string& what, Vec3 at) {
        Note(fmt::format("spray {} {} at {}", amount, what, at.z));
    }
    // Machine declares the call by its own virtual method, so the call still lands here on a pump
    // and notes "pump stops", not "machine stops".
    void _Stop() override { Note("pump stops"); }

private:
    void DeclareCalls(CallTable& calls) const override {
        // The base goes first so that a pump also knows _Rattle and _Stop; without this line only
        // _Spray would be declared.
        Machine::DeclareCalls(calls);
        calls.Add<&Pump::_Spray>("_Spray", From::Owner);
    }
    // The owner must be known by now, as it is stored for the tests to compare. A "Noisy" pump
    // also sends a call from inside its own creation, the earliest moment at which a call could
    // overtake the creation message.
    void OnCreate() override {
        ownerAtCreation = OwnerActor();
        if (IsMine() && GetObject().name == "Noisy") Call<&Pump::_Rattle>(Target::Others, 0);
    }
    void WriteState(StateWriter& state) override { state.Write(pressure); }
    // Reads what WriteState wrote, in the same order and type. A field added to one must be added
    // to the other at the same position.
    void ReadState(StateReader& state) override {
        pressure = state.ReadInt();
        lastSentAt = state.SentAt();
        ++records;
    }
};

/// Also brings a pump's state record up to the size of an avatar's.
class Fan : public Machine {
    void WriteState(StateWriter& state) override {
        state.Write(0.5f);
        state.Write(0.5f);
    }
};

// The Fan sits on a child, so the object has calls and state from behaviours on two levels under a
// single NetworkObject.
void BuildPump(Object& root) {
    root.Add<NetworkObject>();
    root.Add<TransformStream>();
    root.Add<Pump>();
    root.CreateChild("Fan").Add<Fan>();
}

// "Pump" and "Noisy" share a builder and differ only in name, which Pump::OnCreate tests. "Local"
// has no NetworkObject, so it is a template that is not meant for the network. The well is built
// by the scene and not instantiated, and gets its identity from sceneId instead.
harness::ClusterSettings YardSettings(harness::Transport transport = harness::Transport::Memory) {
    auto registry = std::make_shared<Registry>();
    registry->AddTemplate("Pump", BuildPump);
    registry->AddTemplate("Noisy", BuildPump);
    registry->AddTemplate("Local", [](Object& root) { root.Add<Fan>(); });
    registry->AddScene("Yard", [](Scene& scene) {
        Object& well = scene.Create("Well");
        BuildPump(well);
        well.Get<NetworkObject>()->sceneId = 1;
    });
    return {.transport = transport, .registry = registry};
}

// Gives null when the guest has no object of that name, which is how the tests assert that
// something is gone. Dereference the result only where the object must exist.
Ref<Pump> PumpOf(Guest& guest, std::string_view name = "Pump") {
    const Ref<Object> object = guest.client.GetRuntime().FindByName(name);
    return object ? object->Get<Pump>() : nullptr;
}

// NetworkInstantiate takes no client, so it has to run inside this guest's Do. The position {1, 5,
// 2} is relied on later: replay and gliding are both checked against it.
Pump& Create(Guest& guest, std::string_view resource = "Pump") {
    return *guest.client.Do([&] { return NetworkInstantiate(resource, {1, 5, 2}); })->Get<Pump>();
}

// Only the given guest loads the scene; settling lets the others follow it.
void LoadYard(Venue& venue, Guest& master) {
    master.client.Do([&] { master->LoadScene("Yard"); });
    venue.Settle();
}

// Members are initialised in the order declared, so the venue comes first and ann arrives before
// bob. That makes ann actor 1 and master, and bob actor 2, numbers that the expected strings
// contain.
class ObjectRules : public OnBothTransports {
protected:
    Venue venue{YardSettings(GetParam())};
    Guest& ann = venue.ArriveIn(kYard);
    Guest& bob = venue.ArriveIn(kYard);
};
INSTANTIATE_TEST_SUITE_P(, ObjectRules, OnBothTransports::Transports(), OnBothTransports::Name);

TEST_P(ObjectRules, CreationPrecedesCallsAndIsReplayedUntilTheOwnerEndsIt) {
    Pump& noisy = Create(bob, "Noisy");
    Pump& plain = Create(bob);
    EXPECT_EQ(noisy.ownerAtCreation, 2);
    venue.Settle();
    EXPECT_EQ(PumpOf(ann, "Noisy")->ownerAtCreation, 2);
    EXPECT_FALSE(PumpOf(ann, "Noisy")->IsMine());
    // The rattle was sent before Create returned on bob's side, yet ann ran it, so her copy must
    // have existed first.
    EXPECT_THAT(PumpOf(ann, "Noisy")->ran, ElementsAre("rattle 0 by 2"));

    bob.client.Do([&] { NetworkDestroy(plain.GetObject()); });
    Guest& late = venue.ArriveIn(kYard);
    EXPECT_FALSE(PumpOf(ann));
    EXPECT_FALSE(PumpOf(late));
    EXPECT_EQ(PumpOf(late, "Noisy")->GetObject().Position(), Vec3(1, 5, 2));
    // The late guest is given the object but not the calls made on it before: a creation is
    // replayed, a plain call is not.
    EXPECT_THAT(PumpOf(late, "Noisy")->ran, IsEmpty());

    // Leaving keeps bob's place for 30 s, so his object vanishes for him but stays with ann.
    // Cutting the time to 1 ms then makes the place expire, and the object goes with it.
    bob->LeaveRoom();
    venue.Settle();
    EXPECT_FALSE(PumpOf(bob, "Noisy"));
    EXPECT_TRUE(PumpOf(ann, "Noisy"));
    ann.room().SetPlayerTtl(1);
    venue.Await(ann, "2 gone");
    EXPECT_FALSE(PumpOf(ann, "Noisy"));
}

// Ann is actor 1, bob 2 and cy 3. Each call goes to a different target, and the number in each
// rattle tells them apart in the lists below.
TEST_P(ObjectRules, ACallRunsOnItsTargetsCopiesOfTheBehaviourThatMadeIt) {
    Guest& cy = venue.ArriveIn(kYard);
    Pump& pump = Create(ann);
    pump.Call<&Pump::_Spray>(Target::All, 200, "oil", Vec3(0, 0, 1.5f));
    // Checked before any settling: with Target::All the caller's own copy runs the call at once.
    EXPECT_THAT(pump.ran, ElementsAre("spray 200 oil at 1.5 by 1"));
    pump.Call<&Machine::_Stop>(Target::Others);
    pump.Call<&Pump::_Rattle>(*ann.room().FindPlayer(3), 1);
    // Made by the child's behaviour, so it must show up in the Fan's list on cy's side and not in
    // the Pump's.
    pump.GetObject().GetInChildren<Fan>()->Call<&Fan::_Rattle>(Target::Others, 2);
    venue.Settle();
    PumpOf(bob)->Call<&Pump::_Rattle>(Target::Owner, 3);
    venue.Settle();

    EXPECT_THAT(pump.ran, ElementsAre("spray 200 oil at 1.5 by 1", "rattle 3 by 2"));
    EXPECT_THAT(PumpOf(bob)->ran, ElementsAre("spray 200 oil at 1.5 by 1", "pump stops by 1"));
    EXPECT_THAT(PumpOf(cy)->ran,
                ElementsAre("spray 200 oil at 1.5 by 1", "pump stops by 1", "rattle 1 by 1"));
    EXPECT_THAT(PumpOf(cy)->GetObject().GetInChildren<Fan>()->ran, ElementsAre("rattle 2 by 1"));
}

TEST_P(ObjectRules, ASceneIsFollowedAndItsObjectsAreTheMastersUntilTaken) {
    // Belongs to the scene that is about to be replaced, so no guest may still have it once the
    // Yard is loaded.
    Create(bob);
    LoadYard(venue, ann);
    EXPECT_TRUE(PumpOf(ann, "Well")->IsMine());
    EXPECT_FALSE(PumpOf(bob, "Well")->IsMine());

    // Bob takes the well from the master. A guest who arrives later must also see actor 2 as
    // owner, so the change has to be part of what newcomers are told.
    PumpOf(bob, "Well")->GetNetworkObject().TakeOwnership();
    Create(ann, "Noisy");
    Guest& late = venue.ArriveIn(kYard);
    for (Guest* guest : {&ann, &bob, &late}) {
        EXPECT_EQ(PumpOf(*guest, "Well")->OwnerActor(), 2);
        EXPECT_TRUE(PumpOf(*guest, "Noisy")) << "it must be created in the new scene, not the old";
        EXPECT_FALSE(PumpOf(*guest));
    }

    PumpOf(bob, "Well")->pressure = 9;
    venue.Await([&] { return PumpOf(late, "Well")->pressure == 9; });
    // Bob's place is kept, but an inactive player cannot look after a scene object, so the well
    // falls back to the master.
    bob->LeaveRoom();
    venue.Settle();
    EXPECT_TRUE(PumpOf(ann, "Well")->IsMine());
}

TEST(NetworkObjects, OwnersStreamTenTimesASecondAndCopiesGlide) {
    Venue venue(YardSettings());
    Guest& ann = venue.ArriveIn(kYard);
    Guest& bob = venue.ArriveIn(kYard);
    Pump& pump = Create(ann);
    pump.pressure = -7;
    // Lets the stream get going before the count is reset; 5 s at ten records a second then give
    // 50, with one to spare either way. Nothing changes meanwhile, so records are sent even for a
    // state that stands still.
    venue.cluster.Run(2s);
    Pump& copy = *PumpOf(bob);
    copy.records = 0;
    venue.cluster.Run(5s);
    EXPECT_NEAR(copy.records, 50, 1);
    EXPECT_EQ(copy.pressure, -7);
    EXPECT_NEAR(copy.lastSentAt, bob->ServerTime() - 0.1, 0.1);

    pump.GetObject().SetPose({{7, 5, 2}, Euler(0, 90, 0)});
    venue.Await([&] { return copy.GetObject().Position().x > 1; });
    // The pump jumped from x = 1 to x = 7. On its first move the copy is near 2, one sixth of the
    // way, which shows that it glides and does not jump; 300 ms later it has arrived.
    EXPECT_NEAR(copy.GetObject().Position().x, 2, 0.1);
    venue.cluster.Run(300ms);
    EXPECT_TRUE(Same(copy.GetObject().Position(), {7, 5, 2}));
    EXPECT_NEAR(YawOf(copy.GetObject().Forward()), 90, 0.1);
}

TEST(NetworkObjects, AClientCutOffForTwentySecondsRejoinsAsItWas) {
    Venue venue(YardSettings());
    Guest& ann = venue.ArriveIn(kYard);
    Guest& bob = venue.ArriveIn(kYard);
    LoadYard(venue, ann);
    ann.self().SetProperty("kills", 4);
    ann.self().SetTeam(Team::Red);
    Create(ann);
    venue.Settle();
    const Ref<Pump> well = PumpOf(ann, "Well");

    // Twenty seconds are enough for ann's client to lose the room and remove its pump, but less
    // than the 30 s for which her place is kept.
    ann.client.Line().cut = true;
    venue.cluster.Run(20s);
    EXPECT_FALSE(PumpOf(ann));
    EXPECT_TRUE(PumpOf(bob));
    // A local change made while outside the room. The rejoin must bring back Red, the value that
    // the room kept.
    ann.self().SetTeam(Team::None);
    ann.client.Line().cut = false;
    venue.Connect(ann)->RejoinRoom("yard");
    venue.Await(ann, "joined");
    // Made by the same actor as the pump that the room has kept, so the two have to exist side by
    // side for bob.
    Create(ann, "Noisy");
    venue.Settle();

    EXPECT_EQ(ann.self().Actor(), 1);
    EXPECT_EQ(ann.self().Property<int>("kills"), 4);
    EXPECT_EQ(ann.self().GetTeam(), Team::Red);
    EXPECT_TRUE(well) << "the scene must not be loaded again";
    EXPECT_TRUE(bob->IsMaster());
    EXPECT_TRUE(PumpOf(bob, "Noisy"));
    // The replayed pump must be ann's again: only then does the pressure set on her copy reach
    // bob.
    PumpOf(ann)->pressure = 3;
    venue.Await([&] { return PumpOf(bob)->pressure == 3; });
}

TEST(NetworkObjects, WhatAPreviousHolderSentBeforeItKnewStillCounts) {
    Venue venue(YardSettings());
    Guest& ann = venue.ArriveIn(kYard);
    Guest& bob = venue.ArriveIn(kYard);
    // With 300 ms on ann's line there is a window in which bob is already master or owner and she
    // has not heard of it. The test acts within that window twice.
    ann.client.Line().delay = 300ms;
    bob.room().SetMaster(bob.self());
    // Ann still takes herself for the master here, and her scene load has to count although bob
    // has been appointed.
    LoadYard(venue, ann);
    ASSERT_TRUE(PumpOf(bob, "Well"));

    Pump& well = *PumpOf(ann, "Well");
    well.GetNetworkObject().TakeOwnership();
    ann.room().SetMaster(ann.self());
    venue.Settle();
    PumpOf(bob, "Well")->GetNetworkObject().TakeOwnership();
    bob.room().SetMaster(bob.self());
    // Bob has just taken both roles back. Ann sends an owner's call and a master's call without
    // knowing, and both must run on his copy.
    well.Call<&Pump::_Spray>(Target::Others, 1, "oil", Vec3{});
    well.Call<&Machine::_Stop>(Target::Others);
    venue.cluster.Run(15s);
    EXPECT_EQ(PumpOf(bob, "Well")->ran.size(), 2u);

    // Now she knows that she is not the master, so her own client refuses the call and logs an
    // error. It does not even run locally, although Target::All would include her.
    ann.client.Do([&] { well.Call<&Machine::_Stop>(Target::All); });
    EXPECT_EQ(venue.log.TakeErrors("may not send _Stop"), 1);
    EXPECT_THAT(well.ran, IsEmpty());
}

TEST(NetworkObjects, EverythingReliableArrivesOnceAndInOrderOnABadLine) {
    Venue venue(YardSettings());
    Guest& ann = venue.ArriveIn(kYard);
    Guest& bob = venue.ArriveIn(kYard);
    // The jitter exceeds the delay, so packets can overtake one another as well as get lost or
    // doubled.
    ann.client.Line() = bob.client.Line() = {.delay = 50ms, .jitter = 80ms, .loss = 0.25, .duplicates = 0.1};
    Pump& pump = Create(ann);
    for (int i = 0; i < 300; ++i) {
        pump.Call<&Pump::_Rattle>(Target::All, i);
        venue.cluster.Step();
    }
    venue.Settle();
    // Every rattle carries its own number, so comparing the whole lists reveals a missing,
    // repeated or swapped call.
    EXPECT_EQ(PumpOf(bob)->ran, pump.ran);
}

TEST(NetworkObjects, WorkOffline) {
    Venue venue(YardSettings());
    Guest& ann = venue.AddGuest();
    ann->SetOfflineMode(true);
    venue.Enter(ann, kYard);
    LoadYard(venue, ann);
    EXPECT_TRUE(PumpOf(ann, "Well")->IsMine());
    Pump& pump = Create(ann);
    pump.Call<&Pump::_Rattle>(Target::All, 1);
    pump.Call<&Pump::_Rattle>(Target::Others, 2);
    pump.Call<&Pump::_Rattle>(Target::Owner, 3);
    venue.cluster.Run(1s);
    // The player is alone and owns the pump, so All and Owner both mean itself. Others means
    // nobody, which is why rattle 2 is absent.
    EXPECT_THAT(pump.ran, ElementsAre("rattle 1 by 1", "rattle 3 by 1"));
}

// The rogue skips the client's own checks and writes requests straight onto its line, so what is
// tested is how the host and the other member treat them.
TEST(NetworkObjects, AHostileMemberGetsNothingThrough) {
    Venue venue(YardSettings());
    Guest& ann = venue.ArriveIn(kYard);
    Pump& pump = Create(ann);
    Guest& rogue = venue.AddGuest();
    const auto line =
        rogue.client.Use<ServerLink>().Connect(protocol::ServiceId::Rooms, rogue->settings.credentials);
    std::optional<DisconnectCause> ended;
    // Drains all waiting events before each look at the condition, and keeps the cause if one of
    // them is the end of the connection.
    const auto pollUntil = [&](const std::function<bool()>& done) {
        venue.Await([&] {
            while (const auto event = line->Poll()) {
                if (const auto* closed = std::get_if<protocol::Connection::Closed>(&*event))
                    ended = closed->cause;
            }
            return done();
        });
    };

    // Ann is actor 1 and this is her first object; the rogue, as actor 2, uses ids that begin with
    // 2 for its own.
    const rooms::ObjectId annsPump{1, 1};
    const auto call = [&](std::string method, protocol::List arguments, int behaviour = 0) {
        return rooms::request::Call{kNobody, {annsPump, std::move(method), behaviour, std::move(arguments)}};
    };
    StateWriter forged;
    forged.Write(Vec3(9));
    forged.Write(kNoRotation);
    forged.Write(99);
    // The first two requests are honest, since the rest only mean something from a member of the
    // room. _Rattle is open to anyone, so its variants test the arguments and the behaviour's
    // index and not the right to call. The pump {2, 3} is a legitimate creation as well; it gives
    // the three stray bytes an object to be a state of.
    const rooms::Request attempts[] = {
        rooms::request::Hello{"1.0"},
        rooms::request::JoinRoom{"yard"},
        call("_Spray", {std::uint8_t{1}, "oil", ToValue(Vec3{})}),
        call("_Stop", {}),
        call("_Rattle", {"many"}),
        call("_Rattle", {1, 2}),
        call("_Rattle", {1}, -1),
        call("_Rattle", {1}, 2),
        call("_Explode", {}),
        rooms::request::DestroyObject{annsPump},
        rooms::request::CreateObject{{{1, 2}, "Noisy"}},
        rooms::request::CreateObject{{{2, 1}, "Local"}},
        rooms::request::CreateObject{{{2, 2}, "../../etc/passwd"}},
        rooms::request::CreateObject{{{2, 3}, "Pump"}},
        rooms::request::SendStates{0, {{annsPump, forged.Record()}, {{2, 3}, {1, 2, 3}}}},
        rooms::request::LoadScene{"Yard"},
    };
    for (const rooms::Request& attempt : attempts) line->Send(rooms::EncodeRequest(attempt));
    pollUntil([&] { return venue.log.Has(LogLevel::Warning, "malformed state"); });
    // Goes last, after the warning has been seen, because it ends the connection and nothing sent
    // later would be tried.
    line->Send(protocol::AsBytes("rubbish"));
    pollUntil([&] { return ended && ann.HasHeard("2 inactive"); });

    EXPECT_EQ(ended, DisconnectCause::Malformed);
    ASSERT_EQ(PumpOf(ann), &pump);
    EXPECT_THAT(pump.ran, IsEmpty());
    EXPECT_EQ(pump.records, 0);
    EXPECT_FALSE(PumpOf(ann, "Noisy"));
    // One Fan belongs to ann's pump and one to the rogue's {2, 3}. A third would mean that "Local"
    // or "Noisy" had been created too.
    EXPECT_EQ(ann.client.GetRuntime().FindAll<Fan>(Search::All).size(), 2u);
}

TEST(NetworkObjects, SixStreamingShootersStayWithinSixKilobytesASecond) {
    Venue venue(YardSettings());
    std::vector<Guest*> guests;
    for (int i = 0; i < 6; ++i) guests.push_back(&venue.ArriveIn(kYard));
    std::vector<Pump*> avatars;
    for (int i = 0; Guest * guest : guests) {
        guest->client.Line() = {.delay = 10ms * ++i, .jitter = 5ms};
        (*guest)->settings.sendRate = 10;
        avatars.push_back(&Create(*guest));
    }
    // Arrivals and creations are over before the first reading, so only steady play is measured.
    venue.cluster.Run(3s);

    constexpr int kSeconds = 10;
    constexpr int kShotsPerSecond = 8;
    constexpr int kShotsPerBurst = 4;
    const auto moved = [&] { return guests[0]->client.BytesMoved(protocol::ServiceId::Rooms); };
    const std::uint64_t before = moved();
    const protocol::Time start = venue.cluster.Now();
    for (int shot = 0; shot < kSeconds * kShotsPerSecond; ++shot) {
        for (std::size_t i = 0; i < avatars.size(); ++i) {
            // Everybody hears of a trigger's pull and release, and only the victim of each hit.
            if (shot % kShotsPerBurst == 0) avatars[i]->Call<&Pump::_Rattle>(Target::All, shot);
            // The next player in the circle is the victim, so with six players each one is hit by
            // exactly one other, and the load is even.
            const RoomPlayer& victim = *guests[i]->room().NextPlayer(guests[i]->self());
            avatars[i]->Call<&Pump::_Spray>(victim, 20, "as long as the rest of a hit", Vec3(1));
        }
        venue.cluster.Run(1.0s / kShotsPerSecond);
    }
    // Divides by the time that really passed on the cluster's clock, as stepping need not add up
    // to exactly ten seconds.
    const double perSecond =
        static_cast<double>(moved() - before) / protocol::ToSeconds(venue.cluster.Now() - start);
    RecordProperty("bytesPerSecond", static_cast<int>(perSecond));
    EXPECT_LE(perSecond, 6000);
}

}  // namespace
}  // namespace railhead::test
