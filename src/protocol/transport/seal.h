#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "protocol/bytes.h"
#include "protocol/entropy.h"
#include "protocol/realtime.h"

namespace railhead::protocol {

inline constexpr std::size_t kKeyBytes = 32;
using Key = std::array<std::uint8_t, kKeyBytes>;

/// Nothing unless there are exactly kKeyBytes.
std::optional<Key> ToKey(ByteView bytes);

struct KeyPair {
    Key publicKey{};
    Key secretKey{};

    static KeyPair Generate(const Entropy& entropy);
};

/// Encrypts and authenticates one side's packets of one connection. Its keys come from an exchange between
/// the client's and the host's key pair, mixed with the host's challenge, so a recorded connection cannot be
/// played again. Each packet is bound to its direction, its delivery and its number.
class Seal {
public:
    /// Nothing when the other side's key is not a usable one.
    static std::optional<Seal> ForClient(const KeyPair& client, const Key& host, const Key& challenge);
    static std::optional<Seal> ForHost(const KeyPair& host, const Key& client, const Key& challenge);

    /// `plain` must not be empty.
    Bytes Lock(ByteView plain, Delivery delivery);
    /// Nothing for an altered packet, a replayed one, or one out of its turn.
    std::optional<Bytes> Unlock(ByteView packet, Delivery delivery);

private:
    struct Direction {
        Key key{};
        /// The next number of each delivery.
        std::uint64_t reliable = 0;
        std::uint64_t unreliable = 0;
    };

    Seal(const Key& incoming, const Key& outgoing, const Key& challenge);

    Direction incoming_;
    Direction outgoing_;
};

}  // namespace railhead::protocol
