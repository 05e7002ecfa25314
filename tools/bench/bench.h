#pragma once

#include <functional>
#include <vector>

#include "base/json.h"

namespace CLI {
class App;
}

namespace railhead::bench {

/// Runs a benchmark and returns its report. It throws when the run itself goes wrong.
using Run = std::function<Json()>;

// Each declares its options on its subcommand and returns what to run once they are parsed.
Run BoardsBench(CLI::App& command);
Run EngineBench(CLI::App& command);
Run GameBench(CLI::App& command);
Run MatchesBench(CLI::App& command);
Run RenderBench(CLI::App& command);
Run ServerBench(CLI::App& command);
Run WidgetsBench(CLI::App& command);

/// Declares --size, which takes only what `ParseWindowSize` can read.
void AddSizeOption(CLI::App& command, std::string& size);

/// The value that `fraction` of the samples do not exceed.
double Percentile(std::vector<double> samples, double fraction);
/// `value` with no more than `decimals` digits after the point, for a report.
double Rounded(double value, int decimals = 2);
/// A figure in kB from a process's status, such as "VmRSS" or "VmHWM". Process 0 is this one.
long ProcessKb(const char* field, int process = 0);

}  // namespace railhead::bench
