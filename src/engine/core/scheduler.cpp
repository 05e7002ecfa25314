/*
 * Keeps routines and delayed calls in one list of tasks and runs those that are due. Start runs a
 * routine up to its first wait; RunDue later resumes it or makes the delayed call. A finished or
 * stopped task merely loses its owner, and RunDue erases it after its loop, so indexes hold while
 * tasks run. Each owner's taskCount_ follows its unfinished tasks.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/guard.h"

namespace railhead {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Scheduler::Start(Behaviour& owner, std::string_view name, Routine routine) {
    if (!routine.handle_) return;
    Add(owner, Kind::Routine, name).routine = std::move(routine);
    Resume(tasks_.size() - 1);
}

void Scheduler::CallLater(Behaviour& owner, std::string_view name, float seconds,
                          std::function<void()> action) {
    Task& task = Add(owner, Kind::Call, name);
    task.action = std::move(action);
    // Even with 0 seconds the call waits for a later frame, because Suspend records the current
    // one and RunDue skips tasks with that mark.
    Suspend(task, Seconds(seconds));
}

void Scheduler::Stop(const Behaviour& owner, Kind kind, std::optional<std::string_view> name) {
    for (Task& task : tasks_) {
        if (owner.taskCount_ == 0) return;
        if (task.owner == &owner && task.kind == kind && (!name || task.name == *name)) Finish(task);
    }
}

void Scheduler::StopAll(const Behaviour& owner) {
    Stop(owner, Kind::Routine);
    Stop(owner, Kind::Call);
}

bool Scheduler::IsRunning(const Behaviour& owner, std::string_view name) const {
    return std::ranges::any_of(tasks_, [&](const Task& task) {
        return task.owner == &owner && task.kind == Kind::Routine && task.name == name;
    });
}

void Scheduler::RunDue(Wait::Kind waitingFor) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const Task& task = tasks_[i];
        // The list may grow during this loop. A routine started meanwhile has already run to its
        // first wait, and lastFrame keeps it from running twice in a frame.
        if (!task.owner || task.waitingFor != waitingFor || task.lastFrame == clock_.frame) continue;
        if (task.due > clock_.time + kTimeTolerance) continue;
        if (task.kind == Kind::Routine) {
            Resume(i);
        } else {
            Call(i);
        }
    }
    std::erase_if(tasks_, [](const Task& task) { return !task.owner; });
}

Scheduler::Task& Scheduler::Add(Behaviour& owner, Kind kind, std::string_view name) {
    ++owner.taskCount_;
    return tasks_.emplace_back(Task{.owner = &owner, .kind = kind, .name = std::string(name)});
}

void Scheduler::Suspend(Task& task, Wait wait) const {
    task.waitingFor = wait.kind;
    task.due = clock_.time + wait.seconds;
    task.lastFrame = clock_.frame;
}

void Scheduler::Resume(std::size_t index) {
    // Copied out, because the routine may start others and so move the task while it runs.
    const Routine::Handle handle = tasks_[index].routine.handle_;
    Guarded(tasks_[index].owner, "a routine", [handle] { handle.resume(); });

    // Looked up again: the routine may have started others and moved the list.
    Task& task = tasks_[index];
    // A routine may have stopped itself. Its owner is then null, which Finish accepts and Suspend
    // leaves alone, so the sweep still takes it.
    if (handle.done()) {
        Finish(task);
    } else {
        Suspend(task, handle.promise().wait);
    }
}

void Scheduler::Call(std::size_t index) {
    Task& task = tasks_[index];
    const Behaviour* owner = task.owner;
    // The action leaves the list and the task ends before the call, so the action may freely add
    // or stop tasks.
    const std::function<void()> action = std::move(task.action);
    Finish(task);
    Guarded(owner, "a delayed call", action);
}

void Scheduler::Finish(Task& task) {
    if (task.owner) --task.owner->taskCount_;
    task.owner = nullptr;
}

}  // namespace railhead
