#include "base/program.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace railhead {

const char* Version() {
    return RAILHEAD_VERSION;
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    if (app.get_name().empty()) app.name(std::filesystem::path(argv[0]).filename());
    const std::string name = app.get_name();
    app.set_version_flag("--version", name + " " + Version());
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{0}: {1}; see '{0} --help'\n", name, error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return kExitFailure;
    }
}

}  // namespace railhead
