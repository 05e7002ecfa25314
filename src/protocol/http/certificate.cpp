/*
 * Makes, stores and reloads the server's self-signed TLS certificate and its private key, both in
 * one PEM text. LoadOrCreate reads the file if there is one; otherwise Create makes and signs a
 * new pair, which is then written. Either way the fingerprint is computed from the public key
 * alone, so it lasts as long as the key does. While creating, Require turns a failed check into an
 * exception, whereas FromPem leaves members empty for its caller to check.
 */
#include "protocol/http/certificate.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "base/files.h"
#include "protocol/bytes.h"
#include "protocol/http/tls_identity.h"

namespace railhead::protocol {
namespace {

using Bio = Owned<BIO, BIO_free>;

// Comes to 1,576,800,000, which still fits a 32-bit long; 69 such years would not.
constexpr long kLifetimeSeconds = 50L * 365 * 24 * 60 * 60;
constexpr std::string_view kCommonName = "Railhead server";

void Require(bool done) {
    if (!done)
        throw std::runtime_error("Cannot make the server's certificate; check the OpenSSL installation");
}

Bio ReaderOf(const std::string& text) {
    // The BIO reads the string's own memory without copying it, so the text must outlive the
    // reader.
    return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

std::string Fingerprint(EVP_PKEY& key) {
    // This first call only measures the encoding. The second one writes it and moves the pointer
    // it is given past the end, hence the separate cursor.
    Bytes der(static_cast<std::size_t>(i2d_PUBKEY(&key, nullptr)));
    auto* cursor = der.data();
    i2d_PUBKEY(&key, &cursor);
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(der.data(), der.size(), digest.data());
    return ToHex(digest);
}

void SignItself(X509& certificate, EVP_PKEY& key) {
    // Browsers refuse a second certificate with the name and serial number of one they have seen.
    std::uint64_t serial = 0;
    Require(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);
    X509_set_version(&certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(&certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(&certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(&certificate), kLifetimeSeconds);
    X509_NAME* name = X509_get_subject_name(&certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(kCommonName).data(), kCommonName.size(), -1,
                               0);
    X509_set_issuer_name(&certificate, name);
    X509_set_pubkey(&certificate, &key);
    // The signature covers the fields set above, so a new field must be set before this step.
    Require(X509_sign(&certificate, &key, EVP_sha256()) > 0);
}

}  // namespace

TlsIdentity TlsIdentity::FromPem(const std::string& pem) {
    // Without a callback OpenSSL would ask the terminal for the password of an encrypted key.
    const auto noPassword = [](char*, int, int, void*) { return 0; };
    TlsIdentity identity;
    // Each read starts from the top with its own reader and skips blocks of other kinds, so key
    // and certificate may stand in either order.
    identity.key.reset(PEM_read_bio_PrivateKey(ReaderOf(pem).get(), nullptr, noPassword, nullptr));
    identity.certificate.reset(PEM_read_bio_X509(ReaderOf(pem).get(), nullptr, noPassword, nullptr));
    return identity;
}

Certificate Certificate::Create() {
    TlsIdentity identity;
    identity.key.reset(EVP_EC_gen("P-256"));
    identity.certificate.reset(X509_new());
    const Bio text(BIO_new(BIO_s_mem()));
    Require(identity.key && identity.certificate && text);
    SignItself(*identity.certificate, *identity.key);
    Require(PEM_write_bio_PrivateKey(text.get(), identity.key.get(), nullptr, nullptr, 0, nullptr, nullptr) ==
            1);
    Require(PEM_write_bio_X509(text.get(), identity.certificate.get()) == 1);

    // This will point into memory that the BIO owns, so the result takes a copy before the BIO is
    // freed.
    char* pem = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(text.get(), &pem));
    return {.pem = std::string(pem, size), .fingerprint = Fingerprint(*identity.key)};
}

Certificate Certificate::LoadOrCreate(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        Certificate created = Create();
        // Stored before it is returned: a certificate that could not be kept would give way to one
        // with another fingerprint at the next start.
        const Result<> written = WriteFileAtomically(file, created.pem);
        if (!written) throw std::runtime_error(written.Message());
        return created;
    }
    const std::string pem = *ReadFile(file);
    const auto identity = TlsIdentity::FromPem(pem);
    // Two readable parts are not enough: the certificate must also carry the public half of this
    // very key.
    if (!identity.key || !identity.certificate ||
        X509_check_private_key(identity.certificate.get(), identity.key.get()) != 1) {
        throw std::runtime_error(fmt::format(
            "Cannot read a key and certificate from {}; restore the file, or delete it to get a new address",
            file.string()));
    }
    return {.pem = pem, .fingerprint = Fingerprint(*identity.key)};
}

}  // namespace railhead::protocol
