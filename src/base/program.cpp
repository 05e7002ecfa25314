#include "base/program.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

namespace railhead {
namespace {

/// The allocator gives every thread that allocates its own heap, and the game runs many (the software
/// renderer's, the host's, the bots'); each holds its freed pages. Two heaps cost the game about 25 MB less
/// with five bots and no frame time that we could measure.
constexpr int kMallocArenas = 2;

}  // namespace

const char* Version() {
    return RAILHEAD_VERSION;
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    if (app.get_name().empty()) app.name(std::filesystem::path(argv[0]).filename());
    const std::string name = app.get_name();
    app.set_version_flag("--version", name + " " + Version());
    mallopt(M_ARENA_MAX, kMallocArenas);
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
