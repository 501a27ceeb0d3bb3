#include "StorePasswords.h"

#include <vector>

#include "PasswordCipher.h"
#include "PasswordText.h"

namespace {
// A field holds at most 63 bytes: its cipher text is at most 64 bytes, 128 hex digits.
constexpr size_t kFieldBytes = 64;
constexpr size_t kStoredRoom = 2 * kFieldBytes + 2 * 8 + 1;

QString encipher(const QByteArray &clear, PasswordKey key)
{
    char out[kStoredRoom] = {};
    if (!encryptToBuffer(clear.left(kFieldBytes - 1).constData(), out, sizeof out, key, kFieldBytes - 1))
        return QString();
    return QString::fromLatin1(out);
}

bool decipher(const QString &stored, PasswordKey key, QByteArray *clear)
{
    const QByteArray hex = stored.toLatin1();
    std::vector<char> out(static_cast<size_t>(hex.size()) / 2 + 1, 0);
    // The whole stored text, so a password comes back as long as its field held it.
    if (!decryptToBuffer(hex.constData(), out.data(), out.size(), key, kFieldBytes))
        return false;
    *clear = QByteArray(out.data());
    return true;
}

QByteArray decipher(const QString &stored, PasswordKey key)
{
    QByteArray clear;
    decipher(stored, key, &clear);
    return clear;
}
} // namespace

QString passwordProblem(const char *password)
{
    if (!password)
        return QString();
    const QByteArray clear(password);
    if (size_t(clear.size()) > kFieldBytes - 1)
        return QStringLiteral("the password is longer than its field");
    return passwordTextProblem(clear);
}

QString encipherDevicePassword(const QByteArray &clear)
{
    return encipher(clear, PasswordKey::Device);
}

QByteArray decipherDevicePassword(const QString &stored)
{
    return decipher(stored, PasswordKey::Device);
}

bool decipherDevicePassword(const QString &stored, QByteArray *clear)
{
    return decipher(stored, PasswordKey::Device, clear);
}

bool readStoredDevicePassword(const QVariant &stored, QByteArray *clear)
{
    clear->clear();
    const QString text = stored.toString();
    return text.isEmpty() || decipher(text, PasswordKey::Device, clear);
}

QString encipherUserPassword(const QByteArray &clear)
{
    return encipher(clear, PasswordKey::User);
}

QByteArray decipherUserPassword(const QString &stored)
{
    return decipher(stored, PasswordKey::User);
}

bool decipherUserPassword(const QString &stored, QByteArray *clear)
{
    return decipher(stored, PasswordKey::User, clear);
}
