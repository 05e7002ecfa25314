#pragma once

#include <array>
#include <vector>

#include "engine/core/behaviour.h"

namespace railhead {

/// Which behaviours are due a `Start` and which get each kind of update, in the order they were enabled.
class UpdateLists {
public:
    using Tick = Behaviour::Tick;

    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);
    /// Takes the behaviour off one list for good.
    void Drop(Behaviour& behaviour, Tick tick);

    void RunStarts();
    /// Starts what is new, then updates. A behaviour enabled meanwhile waits for the next round.
    void Run(Tick tick);

private:
    struct List {
        /// Null where one has left, so that a round in progress keeps its place.
        std::vector<Behaviour*> members;
        bool hasGaps = false;
    };

    void Leave(Behaviour& behaviour, std::size_t list);
    void CloseGaps(std::size_t list);

    std::array<List, Behaviour::kTickCount> lists_;
    std::vector<Ref<Behaviour>> unstarted_;
};

}  // namespace railhead
