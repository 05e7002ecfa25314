/*
 * Parses a command line with exactly one of three subcommands, runs the simulation it names,
 * prints the report on standard output and turns the outcome into the exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/program.h"
#include "sim/sim.h"

int main(int argc, char** argv) {
    using namespace railhead;
    using namespace railhead::sim;

    CLI::App app(
        "Runs clients and services in one process under a virtual clock, and prints a report as JSON.",
        "railhead-sim");
    app.require_subcommand(1);
    Run chosen;
    const auto add = [&](const char* name, const char* description, Run (*declare)(CLI::App&)) {
        CLI::App& command = *app.add_subcommand(name, description);
        // The capture declares the options now, before parsing; the callback stores the run only
        // once its subcommand is parsed. Until then `chosen` is empty, and calling it would throw.
        command.callback([&chosen, run = declare(command)] { chosen = run; });
    };
    add("match", "Play from launch and login into a match, and report how it went", MatchCommand);
    add("soak", "Play one evening of faults for each seed, and check what must hold whatever happens",
        SoakCommand);
    add("tour", "Click through every screen and save a picture of each", TourCommand);

    return RunProgram(app, argc, argv, [&] {
        const Outcome outcome = chosen();
        fmt::print("{}\n", outcome.report.Text());
        return outcome.passed ? kExitSuccess : kExitFailure;
    });
}
