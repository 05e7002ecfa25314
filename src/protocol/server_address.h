#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace railhead::protocol {

/// The line a server hands out: "host:port/fingerprint". HTTPS listens on that TCP port.
struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
    /// SHA-256 of the public key (DER) in the server's certificate, as 64 lower-case hex digits.
    std::string fingerprint;

    /// Nothing unless the host is a name or an IPv4 address and the port and the fingerprint are well-formed.
    static std::optional<ServerAddress> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const ServerAddress&) const = default;
};

}  // namespace railhead::protocol
