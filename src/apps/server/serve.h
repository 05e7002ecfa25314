#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace railhead {

struct ServeOptions {
    std::string listenHost = "0.0.0.0";
    std::uint16_t port = 7460;
    /// Left empty: `listenHost`, or this machine's address when that stands for all of them.
    std::string publicHost;
    /// Bot clients run beside the services, each on a bot account of this server.
    int bots = 0;
};

/// Prints the server's address, then serves until SIGTERM or SIGINT. Throws when it cannot start.
void Serve(const ServeOptions& options, const std::filesystem::path& dataFolder);

}  // namespace railhead
