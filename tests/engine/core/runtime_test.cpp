/*
 * Tests the runtime as a whole: the stages of a frame, several runtimes in one process, scenes,
 * resource names, transforms and preferences. Small behaviours and a recording system write what
 * happens into a journal or count their updates. WithScenes supplies two scenes, each with a probe
 * and a Keeper, and one template. The journal is created before the runtimes in each test, because
 * the scene functions keep a reference to it.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/core/assets.h"
#include "engine/core/instance.h"
#include "engine/core/preferences.h"
#include "engine/core/probe.h"
#include "engine/core/registry.h"
#include "support/temporary_folder.h"
#include "support/world.h"

namespace railhead::test {
namespace {

/// A long-lived manager whose second copy destroys itself.
class Keeper : public Behaviour {
public:
    // Being constant, it holds no pointer itself: which Keeper it gives depends on the runtime in
    // scope.
    static constexpr Instance<Keeper> instance{};
    int updates = 0;

private:
    void OnCreate() override {
        // Returning here keeps the copy from taking the first one's place and from surviving
        // loads.
        if (instance) return GetObject().Destroy();
        instance = this;
        GetObject().SurviveLoads();
    }
    void Update() override { ++updates; }
};

class Stages : public Behaviour {
public:
    Journal* journal = nullptr;

private:
    void Start() override { StartRoutine(_Routine()); }
    void FixedUpdate() override { journal->Write(fmt::format("fixed({})", DeltaTime())); }
    void Update() override { journal->Write(fmt::format("update({})", DeltaTime())); }
    void LateUpdate() override { journal->Write("late"); }
    Routine _Routine() {
        // Started from Start, so the entry below is written one frame later.
        co_await NextFrame();
        journal->Write("routine");
    }
};

class PhaseRecorder : public System {
public:
    PhaseRecorder(Runtime&, Journal& journal) : journal_(journal) {}
    void Run(Phase phase) override {
        // Indexed by the phase's value, so the names must stay in the order of the enum.
        constexpr std::array kNames{"network",   "input",   "step",   "navigation",
                                    "animation", "effects", "layout", "output"};
        journal_.Write(kNames[static_cast<std::size_t>(phase)]);
    }

private:
    Journal& journal_;
};

RuntimeSettings WithScenes(Journal& journal) {
    auto registry = std::make_shared<Registry>();
    for (const std::string name : {"Town", "Mine"}) {
        // The name is copied, because the function runs long after the loop has ended.
        registry->AddScene(name, [&journal, name](Scene& scene) {
            Probe::On(scene.Create(name), journal);
            scene.Create("Keeper").Add<Keeper>();
        });
    }
    registry->AddTemplate("props/Barrel", [](Object& root) { root.tag = "cover"; });
    return {.registry = registry};
}

TEST(Runtime, RunsTheStagesOfAFrameInOrder) {
    Journal journal;
    World world;
    world.Create("stages").Add<Stages>().journal = &journal;
    // An empty frame gets Start out of the way and brings the routine to its wait. The recorder is
    // installed only afterwards.
    world.runtime.RunFrame(0);
    world.runtime.Install<PhaseRecorder>(journal);
    journal.Take();

    // 0.05 seconds hold two fixed steps of 0.02, with 0.01 left over. DeltaTime gives the fixed
    // step in FixedUpdate and the whole frame in Update.
    world.runtime.RunFrame(0.05);
    EXPECT_EQ(
        journal.Take(),
        "network input fixed(0.02) step fixed(0.02) step update(0.05) routine navigation animation late "
        "effects layout output");
}

TEST(Runtime, SixInOneProcessDoNotSeeEachOther) {
    Journal journal;
    std::vector<std::unique_ptr<Runtime>> runtimes;
    for (int i = 0; i < 6; ++i) {
        runtimes.push_back(std::make_unique<Runtime>(WithScenes(journal)));
        runtimes[i]->GetScenes().Load("Town");
        runtimes[i]->GetPreferences().SetInt("seat", i);
        // Each runtime runs a different number of frames, so a shared Keeper would show up as a
        // wrong count.
        for (int frame = 0; frame < i; ++frame) runtimes[i]->RunFrame(World::kFrame);
    }
    const std::uint64_t firstDraw = Random(1).Next();
    for (int i = 0; i < 6; ++i) {
        // Makes this runtime the current one, so that the instance below is its own.
        const Runtime::Scope scope(*runtimes[i]);
        EXPECT_EQ(Keeper::instance->updates, i);
        EXPECT_EQ(runtimes[i]->FindAll<Keeper>().size(), 1u);
        EXPECT_EQ(runtimes[i]->GetPreferences().GetInt("seat"), i);
        // Each generator still gives the first draw of seed 1, so no runtime has drawn from
        // another's.
        EXPECT_EQ(runtimes[i]->GetRandom().Next(), firstDraw);
    }
}

TEST(Scenes, ASingleLoadReplacesAllButWhatSurvives) {
    Journal journal;
    World world(WithScenes(journal));
    Scenes& scenes = world.runtime.GetScenes();
    scenes.Load("Town");
    const Ref<Keeper> keeper = Keeper::instance.Get();
    scenes.activeChanged.Subscribe(*keeper, [&](auto& from, auto& to) { journal.Write(from + ">" + to); });
    // Asks for the other scene in the middle of a frame. The switch completes in that same step,
    // and the new probe is started but not yet updated.
    world.runtime.Find<Probe>()->on["Update"] = [&] { scenes.Load("Mine"); };
    journal.Take();

    world.Step();
    EXPECT_EQ(journal.Take(),
              "Town.Update Town.Disable Town.Destroy Mine.Create Mine.Enable Town>Mine Mine.Start");
    // The Keeper that came with "Mine" has removed itself, so only the first is left.
    EXPECT_EQ(world.runtime.FindAll<Keeper>(), std::vector{keeper});

    keeper->GetObject().Destroy();
    world.Step();
    EXPECT_FALSE(Keeper::instance);
    EXPECT_THROW(Keeper::instance->updates++, EmptyRefError);
}

TEST(Scenes, LoadOnTopOfEachOtherAndUnloadAsynchronously) {
    Journal journal;
    World world(WithScenes(journal));
    Scenes& scenes = world.runtime.GetScenes();
    scenes.Load("Town");
    const SceneOperation load = scenes.LoadAsync("Mine", LoadMode::Additive);
    EXPECT_FALSE(load.IsDone());
    ASSERT_TRUE(world.RunUntil([&] { return load.IsDone(); }));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes.Active().Name(), "Town");

    const SceneOperation unload = scenes.UnloadAsync("Town");
    ASSERT_TRUE(world.RunUntil([&] { return unload.IsDone(); }));
    scenes.Load("Nowhere");
    EXPECT_EQ(world.log.TakeErrors("Nowhere"), 1);
    // A load that fails must not disturb what is there. "Mine" became active when "Town" was
    // unloaded.
    EXPECT_EQ(scenes.Active().Name(), "Mine");
    EXPECT_FALSE(world.runtime.FindByName("Town"));
    EXPECT_TRUE(world.runtime.FindByName("Mine"));
}

TEST(Resources, AreNamesAndNeverPaths) {
    Journal journal;
    World world(WithScenes(journal));
    const Ref<Object> barrel = Instantiate("props/Barrel");
    EXPECT_EQ(world.runtime.FindByTag("cover"), barrel);
    // The object is named after the last part of the template's name.
    EXPECT_TRUE(world.runtime.FindByName("Barrel"));
    // As a path this would lead to the same template, but names are matched as they stand.
    EXPECT_FALSE(Instantiate("props/../props/Barrel"));

    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "assets/inside", "yes"));
    ASSERT_TRUE(WriteFileAtomically(folder / "outside", "no"));
    const Assets assets(folder / "assets");
    EXPECT_EQ(assets.Read("inside"), "yes");
    // The file exists, so only the climb out of the folder can be the reason to refuse. The
    // absolute path below is refused likewise.
    EXPECT_THROW(assets.Read("../outside"), AssetError);
    EXPECT_THROW(assets.Read((folder / "outside").string()), AssetError);
}

TEST(Transforms, FollowTheirParentsAndKeepThePoseAskedFor) {
    World world;
    Object& cart = world.Create("cart", {10, 0, 0});
    Object& lamp = cart.CreateChild("lamp", {0, 0, 1});
    ASSERT_TRUE(Same(lamp.Position(), {10, 0, 1}));
    cart.SetRotation(Euler(0, 90, 0));
    cart.SetLocalScale(Vec3(2));
    // The turn swings the lamp's offset from ahead to the right and the scale doubles it: 10 + 2 =
    // 12.
    EXPECT_TRUE(Same(lamp.Position(), {12, 0, 0}));

    lamp.SetParent(nullptr, Keep::WorldPose);
    EXPECT_TRUE(Same(lamp.Position(), {12, 0, 0}) && Same(lamp.Forward(), kRight) &&
                Same(lamp.Scale(), Vec3(2)));
    lamp.SetParent(&cart, Keep::LocalPose);
    // The old world position is now read as local: 12 to the right is doubled to 24, the cart's
    // turn points it backwards, and the cart's own 10 is added.
    EXPECT_TRUE(Same(lamp.Position(), {10, 0, -24}));
    // The lamp is the cart's child, so this would close a loop.
    EXPECT_THROW(cart.SetParent(&lamp), std::logic_error);

    // The angles come back from 0 upwards, so -90 returns as 270.
    EXPECT_LT(glm::distance(EulerAngles(Euler(50, -90, 10)), Vec3(50, 270, 10)), 1e-3f);
    EXPECT_LT(Angle(LookRotation({0, -1, -1}), Euler(45, 180, 0)), 1e-3f);
}

TEST(Preferences, SurviveARestartAndTellAbsentFromEmpty) {
    const TemporaryFolder folder;
    const auto start = [&](std::uint64_t seed) {
        return World(
            {.seed = seed, .preferences = std::make_shared<Preferences>(folder / "preferences.json")});
    };
    std::string deviceId;
    {
        World world = start(1);
        deviceId = world.runtime.DeviceId();
        world.runtime.GetPreferences().SetInt("gone", 1);
        world.Step();
        // No frame runs after these two changes, so they have to reach the file without one.
        world.runtime.GetPreferences().SetString("language", "");
        world.runtime.GetPreferences().Remove("gone");
    }
    // With another seed, an equal id cannot just be the same random draw repeated.
    World world = start(2);
    EXPECT_EQ(world.runtime.DeviceId(), deviceId);
    EXPECT_EQ(world.runtime.GetPreferences().GetString("language", "absent"), "");
    EXPECT_FALSE(world.runtime.GetPreferences().Has("gone"));
}

TEST(Preferences, ADamagedFileIsSetAsideWithAWarning) {
    const TemporaryFolder folder;
    // Its log receives the warning, though the preferences below are not its own.
    World world;
    ASSERT_TRUE(WriteFileAtomically(folder / "preferences.json", "{\"volume\": 3"));
    // The text lacks its closing brace, so the 3 in it is not used and the fallback 7 is returned.
    EXPECT_EQ(Preferences(folder / "preferences.json").GetInt("volume", 7), 7);
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, "damaged"));
    // The damaged text is kept unchanged under the new name, so it can still be recovered by hand.
    EXPECT_EQ(*ReadFile(folder / "preferences.json.damaged"), "{\"volume\": 3");
}

}  // namespace
}  // namespace railhead::test
