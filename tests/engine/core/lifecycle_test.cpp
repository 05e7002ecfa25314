/*
 * Pins down which callbacks run, in what order and at what moment. Probes write their callbacks
 * into a journal, and the tests compare its text with the expected sequence. Reactions stored in a
 * probe's "on" map change the world from inside a callback, which is where the order is most
 * delicate. Taking the text also empties it, so each comparison covers only what came after the
 * last.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/probe.h"
#include "support/world.h"

namespace railhead::test {
namespace {

/// A parent "a" with a child "b", both started.
class Lifecycle : public testing::Test {
protected:
    void SetUp() override {
        // Nothing may run while the callback is still building the tree. Afterwards both probes
        // are created before either is enabled.
        world.Create("a", {}, [&](Object& root) {
            a = Probe::On(root, journal);
            b = Probe::On(root.CreateChild("b"), journal);
            EXPECT_EQ(journal.text, "");
        });
        EXPECT_EQ(journal.Take(), "a.Create b.Create a.Enable b.Enable");
        EXPECT_EQ(Frame(), "a.Start b.Start a.Update b.Update");
    }

    std::string Frame() {
        world.Step();
        return journal.Take();
    }

    // Declared before the world, so it outlives the probes that point to it.
    Journal journal;
    World world;
    Ref<Probe> a;
    Ref<Probe> b;
};

TEST_F(Lifecycle, SwitchingRunsCallbacksAtOnceAndOnlyOnAChange) {
    // The object is active already, so this must write nothing.
    a->GetObject().SetActive(true);
    a->GetObject().SetActive(false);
    EXPECT_EQ(journal.Take(), "a.Disable b.Disable");
    world.runtime.SetPaused(true);
    // An inactive object is not told of the pause either.
    EXPECT_EQ(Frame(), "");

    b->SetEnabled(false);
    a->GetObject().SetActive(true);
    world.runtime.SetPaused(false);
    // The disabled probe on "b" gets neither Enable nor Update, but still hears that the pause is
    // over.
    EXPECT_EQ(Frame(), "a.Enable a.Resume b.Resume a.Update");
}

TEST_F(Lifecycle, AnInactiveObjectIsCreatedWhenItIsFirstActivated) {
    Object& c = world.Create("c", {}, [&](Object& root) {
        Probe::On(root, journal).SetEnabled(false);
        root.SetActive(false);
    });
    EXPECT_EQ(journal.Take(), "");
    c.SetActive(true);
    // The probe is disabled, so it is created without being enabled or started.
    EXPECT_EQ(Frame(), "c.Create a.Update b.Update");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Ref<Object> child = b->GetObject();
    a->on["Update"] = [&] { a->GetObject().Destroy(); };
    // While the child is being destroyed, the handle to its parent must still work.
    b->on["Destroy"] = [&] { EXPECT_TRUE(a); };
    EXPECT_EQ(Frame(), "a.Update b.Update a.Disable b.Disable a.Destroy b.Destroy");

    // The newcomer may land at the same address, and the old handles must not take it for their
    // own.
    world.Create("takes the freed memory");
    EXPECT_FALSE(a);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetActive(true), EmptyRefError);
}

TEST_F(Lifecycle, OneDestroyedBeforeItStartsNeverStarts) {
    Probe::On(world.Create("c"), journal).GetObject().Destroy();
    // It was enabled at once, so it is still owed Disable and Destroy, but neither Start nor
    // Update.
    EXPECT_EQ(Frame(), "c.Create c.Enable a.Update b.Update c.Disable c.Destroy");
}

TEST_F(Lifecycle, ADestroyCallbackMayDestroyCreateAndRescue) {
    const Ref<Probe> c = Probe::On(world.Create("c"), journal);
    Ref<Object> late;
    // Moves "b" out of the dying tree and adds "c" to the destruction already under way.
    a->on["Destroy"] = [&] { b->GetObject().SetParent(nullptr), c->GetObject().Destroy(); };
    // A child made under an object that is being destroyed has to go with it.
    c->on["Destroy"] = [&] { late = a->GetObject().CreateChild("late"); };
    a->GetObject().Destroy();
    world.Step();
    EXPECT_FALSE(a || c || late);
    journal.Take();
    EXPECT_EQ(Frame(), "b.Update");
}

TEST_F(Lifecycle, ACallbackMaySwitchOthersMidRound) {
    a->on["Update"] = [&] { b->GetObject().SetActive(false); };
    // "b" is switched off before its turn, so it gets no Update in this round.
    EXPECT_EQ(Frame(), "a.Update b.Disable");

    b->on["Enable"] = [&] { b->GetObject().SetActive(false); };
    b->GetObject().SetActive(true);
    EXPECT_EQ(Frame(), "b.Enable b.Disable a.Update");
}

TEST_F(Lifecycle, ABehaviourCanBeRemovedAlone) {
    Object& object = a->GetObject();
    a->Remove();
    // The probe still finishes the frame, and only then goes, while its object and child remain.
    EXPECT_EQ(Frame(), "a.Update b.Update a.Disable a.Destroy");
    EXPECT_FALSE(object.Get<Probe>());
    EXPECT_EQ(object.GetInChildren<Probe>(), b);
}

TEST_F(Lifecycle, AnExceptionIsLoggedWithItsBehaviourAndTheFrameGoesOn) {
    a->on["Update"] = [] { Ref<Object>()->Destroy(); };
    // "b" is updated although "a" threw before it.
    EXPECT_EQ(Frame(), "a.Update b.Update");
    EXPECT_EQ(
        world.log.TakeErrors("Probe on \"a\" failed in Update: used an empty handle to railhead::Object"), 1);
}

TEST_F(Lifecycle, ATemplateThatThrowsLeavesNothingBehind) {
    const auto broken = [&](Object& root) {
        Probe::On(root, journal);
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(world.Create("c", {}, broken), std::runtime_error);
    // "c" has not even had a Create callback.
    EXPECT_EQ(Frame(), "a.Update b.Update");
    EXPECT_FALSE(world.runtime.FindByName("c"));
}

TEST_F(Lifecycle, SubscriptionsAndCallbacksEndWithTheirOwner) {
    Event<int> event;
    int sum = 0;
    // A subscriber that throws must not keep the event from the next one.
    event.Subscribe(*a, [&](int) { throw std::runtime_error("first"); });
    event.Subscribe(*b, [&](int value) { sum += value; });
    const auto answer = WhileAlive(*b, [&](int value) { sum += value; });
    event.Raise(1);
    answer(10);

    b->GetObject().Destroy();
    world.Step();
    event.Raise(100);
    answer(100);
    // 1 from the event and 10 from the callback. Both 100s come after the owner is gone.
    EXPECT_EQ(sum, 11);
    // "a" is still alive, so its handler threw on both raises.
    EXPECT_EQ(world.log.TakeErrors("first"), 2);
}

TEST_F(Lifecycle, AHandlerMayReplaceTheSubscribers) {
    Event<> event;
    event.Subscribe(*a, [&] {
        // Clears the very handler that is running, which must stay usable until it returns. The
        // first Raise reaches neither the cleared handler nor the new one.
        event.Clear();
        event.Subscribe(*a, [&] { journal.Write("new"); });
        journal.Write("old");
    });
    event.Subscribe(*b, [&] { journal.Write("cleared"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(journal.Take(), "old new");
}

}  // namespace
}  // namespace railhead::test
