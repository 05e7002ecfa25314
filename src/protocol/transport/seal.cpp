/*
 * Derives a pair of keys for one connection and uses them to encrypt and authenticate its packets.
 * Each direction has its own key and two counters, one for each kind of delivery, from which Lock
 * and Unlock build the nonces. The two ends stay in step only if reliable packets are opened in
 * the order they were locked. Since the counters live in the Seal, only one copy of it may go on
 * locking, or nonces would repeat.
 */
#include "protocol/transport/seal.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace railhead::protocol {
namespace {

constexpr std::size_t kTagBytes = crypto_aead_chacha20poly1305_ietf_ABYTES;

/// An unreliable packet carries the low half of its number; a reliable one's is implied by the order. Beyond
/// that range (years of play on one connection) unreliable packets no longer open; no nonce is ever used
/// twice.
using ShortNumber = std::uint32_t;

using Nonce = std::array<std::uint8_t, crypto_aead_chacha20poly1305_ietf_NPUBBYTES>;

// The number fills the first eight bytes, lowest first, so 258 begins 2, 1, 0. The last byte holds
// the delivery, which keeps reliable packet 5 and unreliable packet 5 apart under the same key.
Nonce NonceFor(Delivery delivery, std::uint64_t number) {
    Nonce nonce{};
    for (std::size_t i = 0; i < sizeof(number); ++i) nonce[i] = static_cast<std::uint8_t>(number >> (8 * i));
    nonce.back() = static_cast<std::uint8_t>(delivery);
    return nonce;
}

// A keyed hash of the challenge. It ties the keys to one connection, so a first packet made for
// one challenge does not open under another.
Key Mix(const Key& key, const Key& challenge) {
    Key mixed{};
    crypto_generichash(mixed.data(), mixed.size(), challenge.data(), challenge.size(), key.data(),
                       key.size());
    return mixed;
}

}  // namespace

std::optional<Key> ToKey(ByteView bytes) {
    if (bytes.size() != kKeyBytes) return std::nullopt;
    Key key{};
    std::ranges::copy(bytes, key.begin());
    return key;
}

KeyPair KeyPair::Generate(const Entropy& entropy) {
    // Comes before any other libsodium call. A positive result only means that the library was
    // already started, so just negative ones count as failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be started");
    Key seed{};
    entropy(seed);
    KeyPair pair;
    crypto_kx_seed_keypair(pair.publicKey.data(), pair.secretKey.data(), seed.data());
    return pair;
}

Seal::Seal(const Key& incoming, const Key& outgoing, const Key& challenge)
    : incoming_{.key = Mix(incoming, challenge)}, outgoing_{.key = Mix(outgoing, challenge)} {}

// What is incoming here is outgoing in ForHost: the exchange gives both ends the same two keys
// with the roles swapped.
std::optional<Seal> Seal::ForClient(const KeyPair& client, const Key& host, const Key& challenge) {
    Key incoming{};
    Key outgoing{};
    const int failed = crypto_kx_client_session_keys(
        incoming.data(), outgoing.data(), client.publicKey.data(), client.secretKey.data(), host.data());
    return failed ? std::nullopt : std::optional(Seal(incoming, outgoing, challenge));
}

std::optional<Seal> Seal::ForHost(const KeyPair& host, const Key& client, const Key& challenge) {
    Key incoming{};
    Key outgoing{};
    const int failed = crypto_kx_server_session_keys(incoming.data(), outgoing.data(), host.publicKey.data(),
                                                     host.secretKey.data(), client.data());
    return failed ? std::nullopt : std::optional(Seal(incoming, outgoing, challenge));
}

Bytes Seal::Lock(ByteView plain, Delivery delivery) {
    const bool reliable = delivery == Delivery::Reliable;
    const std::uint64_t number = reliable ? outgoing_.reliable++ : outgoing_.unreliable++;

    Bytes packet;
    packet.reserve(sizeof(ShortNumber) + plain.size() + kTagBytes);
    // Only unreliable packets need their number written out, as they may be lost or overtaken. Ten
    // plain bytes make 4 + 10 + 16 = 30 bytes, or 26 when reliable.
    if (!reliable) AppendBigEndian(packet, static_cast<ShortNumber>(number));
    const std::size_t header = packet.size();
    packet.resize(header + plain.size() + kTagBytes);
    crypto_aead_chacha20poly1305_ietf_encrypt(packet.data() + header, nullptr, plain.data(), plain.size(),
                                              nullptr, 0, nullptr, NonceFor(delivery, number).data(),
                                              outgoing_.key.data());
    return packet;
}

std::optional<Bytes> Seal::Unlock(ByteView packet, Delivery delivery) {
    const bool reliable = delivery == Delivery::Reliable;
    const std::size_t header = reliable ? 0 : sizeof(ShortNumber);
    // Makes sure that the number can be read and that the subtraction below cannot wrap around. It
    // also refuses an empty message, since at least one byte must follow header and tag.
    if (packet.size() <= header + kTagBytes) return std::nullopt;

    std::uint64_t& next = reliable ? incoming_.reliable : incoming_.unreliable;
    const std::uint64_t number = reliable ? next : ReadBigEndian<ShortNumber>(packet);
    // Refuses late and repeated unreliable packets: if 3 is expected and 7 opens, 8 is expected
    // next and 5 is turned away. A reliable number equals next, so it passes.
    if (number < next) return std::nullopt;

    const ByteView cipher = packet.subspan(header);
    Bytes plain(cipher.size() - kTagBytes);
    if (crypto_aead_chacha20poly1305_ietf_decrypt(
            plain.data(), nullptr, nullptr, cipher.data(), cipher.size(), nullptr, 0,
            NonceFor(delivery, number).data(), incoming_.key.data()) != 0) {
        return std::nullopt;
    }
    // Moved on only after the packet has proved genuine, or a made-up high number would shut out
    // the real packets that follow.
    next = number + 1;
    return plain;
}

}  // namespace railhead::protocol
