#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"

namespace railhead {

class Behaviour;

/// Runs a runtime's routines and delayed calls, in the order they were started.
class Scheduler {
public:
    enum class Kind { Routine, Call };

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    void Start(Behaviour& owner, std::string_view name, Routine routine);
    void CallLater(Behaviour& owner, std::string_view name, float seconds, std::function<void()> action);

    /// Without a name, stops all of that kind.
    void Stop(const Behaviour& owner, Kind kind, std::optional<std::string_view> name = {});
    void StopAll(const Behaviour& owner);
    bool IsRunning(const Behaviour& owner, std::string_view name) const;

    void RunDue(Wait::Kind waitingFor);

private:
    struct Task {
        /// Null once stopped. The task itself stays until the sweep, because it may be the one that is
        /// running.
        Behaviour* owner;
        Kind kind;
        Wait::Kind waitingFor = Wait::Kind::Time;
        double due = 0;
        std::uint64_t lastFrame = 0;
        std::string name;
        Routine routine;
        std::function<void()> action;
    };

    Task& Add(Behaviour& owner, Kind kind, std::string_view name);
    void Suspend(Task& task, Wait wait) const;
    void Resume(std::size_t index);
    void Call(std::size_t index);
    static void Finish(Task& task);

    const Clock& clock_;
    std::vector<Task> tasks_;
};

}  // namespace railhead
