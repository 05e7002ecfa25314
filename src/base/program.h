#pragma once

// What all our programs have in common: --help, --version, exit codes and one-line complaints.

#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace railhead {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

const char* Version();

/// Parses the command line into `app`, then returns what `run` returns. An exception from `run` is printed as
/// one line and gives `kExitFailure`.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run);

}  // namespace railhead
