/*
 * Offers the benches as subcommands, lets the command line choose one, runs it and prints its
 * report on standard output. Parsing just stores the chosen bench; the function handed to
 * `RunProgram` is what calls it.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/program.h"
#include "bench/bench.h"

int main(int argc, char** argv) {
    using namespace railhead;
    using namespace railhead::bench;

    CLI::App app("Measures speed and memory on the real clock, and prints a report as JSON.",
                 "railhead-bench");
    // Exactly one subcommand must be given, so one callback sets `chosen`.
    app.require_subcommand(1);
    Run chosen;
    const auto add = [&](const char* name, const char* description, Run (*declare)(CLI::App&)) {
        CLI::App& command = *app.add_subcommand(name, description);
        // `declare(command)` runs here, at registration, because a bench's options must exist
        // before the command line is parsed. The callback holds `chosen` by reference, so that
        // variable must outlive the parsing.
        command.callback([&chosen, run = declare(command)] { chosen = run; });
    };
    add("widgets", "Drawing a sheet of all widgets, which it can also save", WidgetsBench);
    add("engine", "A frame and the memory of one client without a window", EngineBench);

    add("render", "Drawing the busiest scene at 1280x720", RenderBench);

    add("server", "The relay under many loopback clients", ServerBench);

    add("game", "The real program with its host and bots, from launch on", GameBench);

    add("matches", "Memory over many matches in a row of the whole game in one process", MatchesBench);

    add("boards", "Leaderboard requests to the accounts service over many stored accounts", BoardsBench);

    return RunProgram(app, argc, argv, [&] {
        fmt::print("{}\n", chosen().Text());
        return kExitSuccess;
    });
}
