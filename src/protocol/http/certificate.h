#pragma once

#include <filesystem>
#include <string>

namespace railhead::protocol {

/// A server's self-made TLS identity. Clients trust it by its fingerprint, not through an authority.
struct Certificate {
    /// The private key and the certificate, as PEM.
    std::string pem;
    /// SHA-256 of the public key, as in ServerAddress.
    std::string fingerprint;

    static Certificate Create();
    /// At first start the file is made, private to its user. Throws std::runtime_error, with a line for the
    /// operator, when it can't be written or is damaged.
    static Certificate LoadOrCreate(const std::filesystem::path& file);
};

}  // namespace railhead::protocol
