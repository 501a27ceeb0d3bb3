#include "CarrowAuth.h"

#include <cstring>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace carrow {

namespace {

void hmac(const std::string &key, const std::vector<uint8_t> &message, uint8_t (&out)[kProofSize])
{
    unsigned int length = kProofSize;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), message.data(), message.size(), out, &length);
}

void append(std::vector<uint8_t> &m, const void *data, size_t length)
{
    const uint8_t *p = static_cast<const uint8_t *>(data);
    m.insert(m.end(), p, p + length);
}

std::vector<uint8_t> labelled(const char *label)
{
    std::vector<uint8_t> m;
    append(m, label, std::strlen(label));
    return m;
}

} // namespace

bool randomBytes(uint8_t *out, size_t length)
{
    return RAND_bytes(out, static_cast<int>(length)) == 1;
}

void loginProof(const std::string &password, const uint8_t *deviceNonce, const uint8_t *clientNonce,
                const char (&userField)[64], uint8_t (&out)[kProofSize])
{
    std::vector<uint8_t> m = labelled("carrow-login-v1");
    append(m, deviceNonce, kNonceSize);
    append(m, clientNonce, kClientNonceSize);
    append(m, userField, sizeof userField);
    hmac(password, m, out);
}

void deviceProof(const std::string &password, const uint8_t *deviceNonce, const uint8_t *clientNonce,
                 const char (&userField)[64], uint8_t (&out)[kProofSize])
{
    std::vector<uint8_t> m = labelled("carrow-device-v1");
    append(m, clientNonce, kClientNonceSize);
    append(m, deviceNonce, kNonceSize);
    append(m, userField, sizeof userField);
    hmac(password, m, out);
}

void modifyProof(const std::string &password, const uint8_t *nonce, const CarrowModifyIpRecord &cleared,
                 uint8_t (&out)[kProofSize])
{
    std::vector<uint8_t> m = labelled("carrow-modify-v1");
    append(m, nonce, kNonceSize);
    append(m, &cleared, sizeof cleared);
    hmac(password, m, out);
}

bool proofsEqual(const uint8_t *a, const uint8_t *b)
{
    return CRYPTO_memcmp(a, b, kProofSize) == 0;
}

} // namespace carrow
