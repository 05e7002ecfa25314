#include "services/accounts/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "protocol/bytes.h"

namespace railhead::services {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kPlayerIdBytes = 8;
using Digest = std::array<std::uint8_t, 32>;

protocol::Bytes Draw(const protocol::Entropy& entropy, std::size_t count) {
    protocol::Bytes bytes(count);
    entropy(bytes);
    return bytes;
}

std::string HashWithSalt(std::string_view password, PasswordCost cost, const protocol::Bytes& salt) {
    Digest hash{};
    if (sodium_init() < 0 ||
        crypto_pwhash(hash.data(), hash.size(), password.data(), password.size(), salt.data(), cost.passes,
                      cost.memoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Cannot hash a password: not enough memory");
    }
    return fmt::format("{}:{}:{}:{}", cost.passes, cost.memoryBytes, protocol::ToHex(salt),
                       protocol::ToHex(hash));
}

}  // namespace

std::string NewSecret(const protocol::Entropy& entropy) {
    return protocol::ToHex(Draw(entropy, kSecretBytes));
}

std::string NewPlayerId(const protocol::Entropy& entropy) {
    return fmt::format("{:02X}", fmt::join(Draw(entropy, kPlayerIdBytes), ""));
}

std::string HashSecret(std::string_view secret) {
    Digest hash{};
    crypto_hash_sha256(hash.data(), protocol::AsBytes(secret).data(), secret.size());
    return protocol::ToHex(hash);
}

std::string HashPassword(std::string_view password, PasswordCost cost, const protocol::Entropy& entropy) {
    return HashWithSalt(password, cost, Draw(entropy, crypto_pwhash_SALTBYTES));
}

bool PasswordMatches(std::string_view password, const std::string& stored) {
    std::istringstream fields(stored);
    PasswordCost cost;
    char colon = 0;
    std::string saltDigits;
    std::getline(fields >> cost.passes >> colon >> cost.memoryBytes >> colon, saltDigits, ':');
    const auto salt = protocol::FromHex(saltDigits);
    if (!salt || salt->size() != crypto_pwhash_SALTBYTES) return false;

    const std::string given = HashWithSalt(password, cost, *salt);
    return given.size() == stored.size() && sodium_memcmp(given.data(), stored.data(), given.size()) == 0;
}

}  // namespace railhead::services
