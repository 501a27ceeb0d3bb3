#include "PasswordCipher.h"

#include <cstdint>
#include <cstring>

#include <openssl/evp.h>

#include "CBlowFish.h"
#include "CInstallSettings.h"
#include "PasswordText.h"

namespace {
constexpr size_t kMd5HexDigits = 16;

QByteArray keyFor(PasswordKey key)
{
    const CInstallSettings &settings = CInstallSettings::instance();
    return key == PasswordKey::User ? settings.userPasswordKey() : settings.devicePasswordKey();
}
} // namespace

QByteArray md5Hex(const QByteArray &text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.constData(), size_t(text.size()), digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest) + 4, 8).toHex();
}

bool md5Hex(char *out, size_t outSize, const char *text)
{
    if (out == nullptr || outSize < kMd5HexDigits + 1 || text == nullptr)
        return false;
    const QByteArray hex = md5Hex(QByteArray(text));
    if (hex.size() != qsizetype(kMd5HexDigits))
        return false;
    std::memcpy(out, hex.constData(), kMd5HexDigits);
    out[kMd5HexDigits] = '\0';
    return true;
}

bool encryptToBuffer(const char *password, char *out, size_t outSize, PasswordKey key, size_t maxBytes)
{
    if (password == nullptr || out == nullptr)
        return false;
    const QByteArray plain(password);
    // Never a stored form that reading refuses: it would work for this run only.
    if (size_t(plain.size()) > maxBytes || passwordTextFault(plain) != PasswordTextFault::None)
        return false;
    const QByteArray keyBytes = keyFor(key);
    if (keyBytes.isEmpty())
        return false;
    const QByteArray stored = CBlowFish::encryptStored(plain, reinterpret_cast<const uint8_t *>(keyBytes.constData()),
                                                       size_t(keyBytes.size()));
    if (size_t(stored.size()) + 1 > outSize)
        return false;
    std::memcpy(out, stored.constData(), size_t(stored.size()) + 1);
    return true;
}

bool decryptToBuffer(const char *stored, char *out, size_t outSize, PasswordKey key, size_t maxBytes)
{
    if (stored == nullptr || out == nullptr)
        return false;
    const QByteArray keyBytes = keyFor(key);
    if (keyBytes.isEmpty())
        return false;
    QByteArray password;
    if (!CBlowFish::decryptStored(QByteArray(stored), reinterpret_cast<const uint8_t *>(keyBytes.constData()),
                                  size_t(keyBytes.size()), &password, maxBytes))
        return false;
    const bool fits = size_t(password.size()) + 1 <= outSize;
    if (fits)
        std::memcpy(out, password.constData(), size_t(password.size()) + 1);
    password.fill('\0');
    return fits;
}

bool encryptPassword(const char *password, char *out, size_t outSize, PasswordKey key)
{
    return encryptToBuffer(password, out, outSize, key, SIZE_MAX);
}

bool decryptPassword(const char *stored, char *out, size_t outSize, PasswordKey key)
{
    return decryptToBuffer(stored, out, outSize, key, SIZE_MAX);
}

bool encryptUserPassword(const char *password, char *out, size_t outSize)
{
    return encryptToBuffer(password, out, outSize, PasswordKey::User, SIZE_MAX);
}

bool decryptUserPassword(const char *stored, char *out, size_t outSize)
{
    return decryptToBuffer(stored, out, outSize, PasswordKey::User, kUserStoredMaxBytes);
}
