#pragma once

#include <functional>

#include "base/json.h"

namespace CLI {
class App;
}

namespace railhead::sim {

struct Outcome {
    Json report;
    /// The run itself went right, whatever its figures.
    bool passed = false;
};

using Run = std::function<Outcome()>;

// Each declares its options on its subcommand and returns what to run once they are parsed.
Run TourCommand(CLI::App& command);
Run MatchCommand(CLI::App& command);
Run SoakCommand(CLI::App& command);

}  // namespace railhead::sim
