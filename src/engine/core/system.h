#pragma once

#include "engine/core/ref.h"

namespace railhead {

/// The points of a frame at which systems run, in order. Behaviours' callbacks lie between them.
enum class Phase {
    /// What the services sent is dispatched.
    Network,
    Input,
    /// Once per fixed step, after the behaviours' `FixedUpdate`.
    FixedStep,
    /// After `Update` and the routines.
    Navigation,
    Animation,
    /// After `LateUpdate`.
    Effects,
    /// After the removals and scene changes: the scene is now as it will be drawn.
    Layout,
    /// Sound and outgoing messages.
    Output,
};

/// A part of the engine that exists once per runtime, such as physics or a service's client.
/// Systems outlive all objects, and go in the reverse order of their making.
class System : public Referable {
public:
    /// Called for every phase of every frame; within a phase, systems run in the order they were made.
    virtual void Run(Phase /*phase*/) {}
};

}  // namespace railhead
