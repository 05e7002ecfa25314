/*
 * Takes apart and rebuilds the text form of a server's address. Parse cuts at the first colon and
 * the next slash, checks the three pieces and re-encodes the fingerprint, so equal keys compare
 * equal however their hex digits were typed.
 */
#include "protocol/server_address.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "protocol/bytes.h"

namespace railhead::protocol {
namespace {

constexpr std::size_t kFingerprintBytes = 32;
constexpr std::size_t kMaxHostLength = 253;

bool IsHostName(std::string_view host) {
    // Takes unsigned char because std::isalnum is undefined for negative values.
    const auto allowed = [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
    };
    return !host.empty() && host.size() <= kMaxHostLength && std::ranges::all_of(host, allowed);
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon this search starts at npos and finds nothing, so the slash test below covers
    // both.
    const std::size_t slash = text.find('/', colon);
    if (slash == std::string_view::npos || !IsHostName(text.substr(0, colon))) return std::nullopt;

    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data() + colon + 1, text.data() + slash, port);
    // Refuses 65536 as out of range, "80x" for stopping short of the slash, an empty port and 0.
    if (error != std::errc() || end != text.data() + slash || port == 0) return std::nullopt;

    const std::optional<Bytes> fingerprint = FromHex(text.substr(slash + 1));
    if (!fingerprint || fingerprint->size() != kFingerprintBytes) return std::nullopt;
    return ServerAddress{std::string(text.substr(0, colon)), port, ToHex(*fingerprint)};
}

std::string ServerAddress::ToString() const {
    return fmt::format("{}:{}/{}", host, port, fingerprint);
}

}  // namespace railhead::protocol
