#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace railhead {

class Collider;
struct Collision;
class Object;
class Runtime;

/// A piece of logic or data attached to an object. Override the callbacks it needs.
///
/// The constructor runs before the behaviour has an object: set up in `OnCreate`.
class Behaviour : public Referable {
public:
    Object& GetObject() const { return *object_; }
    Runtime& GetRuntime() const;

    /// A disabled behaviour gets no `Start` and no updates. Its routines go on and contacts still reach it.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    /// Removes this behaviour alone, at the end of the frame.
    void Remove();

    /// Runs `routine` to its first wait. It ends when the object is deactivated; on an inactive object it
    /// does not start.
    void StartRoutine(Routine routine);
    void StartRoutine(std::string_view name, Routine routine);
    /// Stops every routine started under this name. One that stops itself goes on to its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    /// Like a routine, a delayed call ends when the object is deactivated.
    void CallLater(float seconds, std::function<void()> action);
    void CallLater(std::string_view name, float seconds, std::function<void()> action);
    void CancelCall(std::string_view name);
    void CancelAllCalls();

protected:
    /// Once, when the object is first active, also for a disabled behaviour. Everything built with it is
    /// wired by then, and all their `OnCreate`s come before the first `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to what goes in the same frame are still good here.
    virtual void OnDestroy() {}
    /// The program was minimised or is about to quit (true), or is back (false).
    virtual void OnPause(bool /*paused*/) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class Object;
    friend class Physics;
    friend class Runtime;
    friend class Scheduler;
    friend class UpdateLists;

    enum class Tick : std::uint8_t { Fixed, Frame, Late };
    static constexpr std::size_t kTickCount = 3;
    static constexpr std::int32_t kUnlisted = -1;
    static constexpr std::int32_t kUnwanted = -2;

    // Reaching one of these three shows that it is not overridden, and takes the behaviour off that list for
    // good. They are private so that no override calls them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    void RunCreate();
    void RunStart();
    void RunDestroy();
    /// Calls `OnEnable` or `OnDisable` if the state asks for it.
    void Refresh();

    Object* object_ = nullptr;
    std::array<std::int32_t, kTickCount> listIndex_{kUnlisted, kUnlisted, kUnlisted};
    std::int32_t taskCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool destroyed_ = false;
};

}  // namespace railhead
