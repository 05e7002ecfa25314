#pragma once

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <string>

#include "protocol/http/owned.h"

namespace railhead::protocol {

/// A Certificate as OpenSSL's objects. A part that the text lacks is null.
struct TlsIdentity {
    Owned<EVP_PKEY, EVP_PKEY_free> key;
    Owned<X509, X509_free> certificate;

    static TlsIdentity FromPem(const std::string& pem);
};

}  // namespace railhead::protocol
