/*
 * Carries a behaviour through its life and passes its routines, delayed calls and updates on to
 * the runtime's scheduler and update lists. `Refresh` compares what the flags and the object call
 * for with `running_`, and runs `OnEnable` or `OnDisable` only on a change. Creation has to come
 * first, since nothing is enabled or started before it.
 */
#include "engine/core/behaviour.h"

#include "engine/core/nesting.h"
#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"
#include "engine/core/update_lists.h"

namespace railhead {

Runtime& Behaviour::GetRuntime() const {
    return object_->GetRuntime();
}

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Until creation only the wish is noted; a `Refresh` after it acts on it.
    if (!created_) return;
    const Runtime::Scope scope(GetRuntime());
    const Nesting busy(GetRuntime().busyDepth_);
    Refresh();
}

void Behaviour::Remove() {
    // Only queues the behaviour; the exchange keeps a second call from queueing it twice.
    if (!std::exchange(doomed_, true)) GetRuntime().doomedBehaviours_.emplace_back(this);
}

void Behaviour::StartRoutine(Routine routine) {
    StartRoutine({}, std::move(routine));
}

void Behaviour::StartRoutine(std::string_view name, Routine routine) {
    // Being disabled does not prevent this, only an inactive object or destruction does.
    if (!object_->IsActive() || destroyed_) return;
    const Runtime::Scope scope(GetRuntime());
    const Nesting busy(GetRuntime().busyDepth_);
    GetRuntime().scheduler_->Start(*this, name, std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) {
    GetRuntime().scheduler_->Stop(*this, Scheduler::Kind::Routine, name);
}

void Behaviour::StopAllRoutines() {
    GetRuntime().scheduler_->Stop(*this, Scheduler::Kind::Routine);
}

bool Behaviour::IsRoutineRunning(std::string_view name) const {
    return GetRuntime().scheduler_->IsRunning(*this, name);
}

void Behaviour::CallLater(float seconds, std::function<void()> action) {
    CallLater({}, seconds, std::move(action));
}

void Behaviour::CallLater(std::string_view name, float seconds, std::function<void()> action) {
    if (!object_->IsActive() || destroyed_) return;
    GetRuntime().scheduler_->CallLater(*this, name, seconds, std::move(action));
}

void Behaviour::CancelCall(std::string_view name) {
    GetRuntime().scheduler_->Stop(*this, Scheduler::Kind::Call, name);
}

void Behaviour::CancelAllCalls() {
    GetRuntime().scheduler_->Stop(*this, Scheduler::Kind::Call);
}

void Behaviour::FixedUpdate() {
    // Reached when a class does not override the method: it leaves this tick's list, to spare
    // further empty calls. An override that calls this one drops itself too.
    GetRuntime().updates_->Drop(*this, Tick::Fixed);
}

void Behaviour::Update() {
    GetRuntime().updates_->Drop(*this, Tick::Frame);
}

void Behaviour::LateUpdate() {
    GetRuntime().updates_->Drop(*this, Tick::Late);
}

void Behaviour::RunCreate() {
    if (created_ || destroyed_ || !object_->IsActive()) return;
    // Set before the hook, so that `SetEnabled` already takes effect when called from within
    // `OnCreate`.
    created_ = true;
    Guarded(this, "OnCreate", [this] { OnCreate(); });
}

void Behaviour::RunStart() {
    if (started_ || !running_ || doomed_ || object_->IsDoomed()) return;
    started_ = true;
    GetRuntime().updates_->Enlist(*this);
    Guarded(this, "Start", [this] { Start(); });
}

void Behaviour::RunDestroy() {
    // Set first, so that `Refresh` finds the behaviour should not run and `OnDisable` comes before
    // `OnDestroy`. It also makes both hooks unable to start new routines or calls after the
    // scheduler has been cleared.
    if (std::exchange(destroyed_, true)) return;
    GetRuntime().scheduler_->StopAll(*this);
    Refresh();
    if (created_) Guarded(this, "OnDestroy", [this] { OnDestroy(); });
}

void Behaviour::Refresh() {
    const bool shouldRun = created_ && enabled_ && !destroyed_ && object_->IsActive();
    if (shouldRun == running_) return;
    // Changed before the hook runs. If `OnEnable` disables its own behaviour, the nested `Refresh`
    // sees it as running and calls `OnDisable` at once.
    running_ = shouldRun;
    if (shouldRun) {
        GetRuntime().updates_->Enlist(*this);
        Guarded(this, "OnEnable", [this] { OnEnable(); });
    } else {
        GetRuntime().updates_->Delist(*this);
        Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace railhead
