/*
 * Drives one runtime through its frames, from advancing the clock to saving preferences. RunFrame
 * takes systems, updates and routines through a fixed order and leaves destruction and due scene
 * changes until after the late updates. A Scope makes the runtime current for its thread, which
 * the static and free accessors depend on. Systems are kept in the order they were installed,
 * which orders their work within a phase and, reversed, their teardown.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/instance.h"
#include "engine/core/nesting.h"
#include "engine/core/preferences.h"
#include "engine/core/registry.h"
#include "engine/core/scheduler.h"
#include "engine/core/update_lists.h"

namespace railhead {
namespace {

thread_local Runtime* currentRuntime = nullptr;

// Changing this key would orphan stored ids, and devices would get new ones.
constexpr std::string_view kDeviceIdKey = "device_id";

// Game time counted from the start of 2026: a clock at 1.5 gives 00:00:01.500 on 1 January.
UtcTime VirtualDate(const Clock& clock) {
    using namespace std::chrono;
    return sys_days(2026y / January / 1) + duration_cast<milliseconds>(duration<double>(clock.time));
}

}  // namespace

Runtime::Scope::Scope(Runtime& runtime)
    : previous_(std::exchange(currentRuntime, &runtime)), log_(runtime.logger_) {}

Runtime::Scope::~Scope() {
    // Restoring the previous runtime lets scopes nest, so they must end in reverse order.
    currentRuntime = previous_;
}

Runtime::Runtime(RuntimeSettings settings)
    : settings_(std::move(settings)),
      logger_(settings_.name, settings_.logSink),
      random_(settings_.seed),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      updates_(std::make_unique<UpdateLists>()),
      scenes_(*this) {
    if (!settings_.registry) settings_.registry = std::make_shared<Registry>();
    if (!settings_.assets) settings_.assets = Assets::Shipped();
    if (!settings_.preferences) settings_.preferences = std::make_shared<Preferences>();
    if (!settings_.calendar.now) settings_.calendar.now = [this] { return VirtualDate(clock_); };
}

Runtime::~Runtime() {
    const Scope scope(*this);
    const Nesting busy(busyDepth_);
    // Repeats until nothing is left, as destruction can leave or create further objects.
    while (!objects_.empty()) {
        for (const auto& scene : scenes_.All()) {
            for (Object* root : scene->Roots()) root->Destroy();
        }
        RemoveDoomed();
    }
    scheduler_.reset();
    while (!systems_.empty()) {
        // Taken out of the list before it is destroyed, so a lookup from its destructor does not
        // find it half gone.
        const std::unique_ptr<System> last = std::move(systems_.back().second);
        systems_.pop_back();
    }
    GetPreferences().Flush();
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("no runtime is current on this thread; use a Runtime::Scope");
    return *currentRuntime;
}

void Runtime::RunFrame(double seconds) {
    const Scope scope(*this);
    const Nesting busy(busyDepth_);
    seconds = std::clamp(seconds, 0.0, kLongestFrame);
    ++clock_.frame;
    clock_.time += seconds;
    clock_.delta = static_cast<float>(seconds);
    scenes_.CountFrame();

    updates_->RunStarts();
    RunPhase(Phase::Network);
    input_.BeginFrame();
    RunPhase(Phase::Input);
    RunFixedSteps(seconds);
    updates_->Run(UpdateLists::Tick::Frame);
    scheduler_->RunDue(Wait::Kind::Time);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    updates_->Run(UpdateLists::Tick::Late);
    RunPhase(Phase::Effects);

    // Runs after all updates, so objects destroyed during the frame stay in memory until here, and
    // layout and output no longer meet them.
    DestroyExpired();
    RemoveDoomed();
    scenes_.ApplyDue();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Output);
    GetPreferences().Save();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    const Scope scope(*this);
    const Nesting busy(busyDepth_);
    for (const Ref<Behaviour>& behaviour : FindAll<Behaviour>()) {
        // Checked again because an earlier callback may have deactivated this object.
        if (!behaviour->GetObject().IsActive()) continue;
        Guarded(behaviour.Get(), "OnPause", [&] { behaviour->OnPause(paused); });
    }
}

std::string Runtime::DeviceId() {
    std::string id = GetPreferences().GetString(kDeviceIdKey);
    if (!id.empty()) return id;

    // The id logs a guest in, so a real device takes it from the operating system and not from the seed.
    const auto draw = [this] { return IsHeadless() ? random_.Next() : Random::FreshSeed(); };
    // Padding keeps leading zeros: a draw of 255 adds 00000000000000ff.
    for (int half = 0; half < 2; ++half) id += fmt::format("{:016x}", draw());
    GetPreferences().SetString(kDeviceIdKey, id);
    return id;
}

System* Runtime::FindSystem(TypeKey key) const {
    for (const auto& [type, system] : systems_) {
        if (type == key) return system.get();
    }
    return nullptr;
}

System& Runtime::Adopt(TypeKey key, std::unique_ptr<System> system) {
    if (FindSystem(key)) throw std::logic_error("this runtime already has such a system");
    // A system is constructed before it is listed, so those its constructor asks for are listed
    // earlier and outlive it.
    return *systems_.emplace_back(key, std::move(system)).second;
}

void Runtime::RunPhase(Phase phase) {
    // Goes by index because a system may install another while it runs, which can reallocate the
    // list. The newcomer still gets this phase.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        System* system = systems_[i].second.get();
        Guarded(system, "its part of the frame", [&] { system->Run(phase); });
    }
}

void Runtime::RunFixedSteps(double seconds) {
    constexpr double kStep = 0.02;
    constexpr double kTolerance = 1e-9;
    static_assert(static_cast<float>(kStep) == kFixedStep);

    const float frameDelta = std::exchange(clock_.delta, kFixedStep);
    // Leftover time carries over: a frame of 0.05 runs two steps and keeps 0.01, and another 0.01
    // then completes a third. The tolerance stops rounding from delaying a step that is due.
    for (unsteppedTime_ += seconds; unsteppedTime_ + kTolerance >= kStep; unsteppedTime_ -= kStep) {
        updates_->Run(UpdateLists::Tick::Fixed);
        RunPhase(Phase::FixedStep);
        scheduler_->RunDue(Wait::Kind::FixedStep);
    }
    clock_.delta = frameDelta;
}

Ref<Referable>& InstanceSlot(TypeKey key) {
    // An unknown key gets an empty handle. The reference survives later insertions, as
    // unordered_map does not move its elements.
    return Runtime::Current().instances_[key];
}

}  // namespace railhead
