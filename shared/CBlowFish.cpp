#include "CBlowFish.h"

#include <cstring>

#include "PasswordCipher.h"
#include "PasswordText.h"

namespace {
#include "BlowFishPi.inc"

uint32_t readBig(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void writeBig(uint32_t v, uint8_t *p)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

CBlowFish::CBlowFish(const uint8_t *key, size_t keyLength, uint32_t chainLeft, uint32_t chainRight)
    : m_chainLeft(chainLeft)
    , m_chainRight(chainRight)
{
    std::memcpy(m_p, kInitP, sizeof(m_p));
    std::memcpy(m_s[0], kInitS0, sizeof(m_s[0]));
    std::memcpy(m_s[1], kInitS1, sizeof(m_s[1]));
    std::memcpy(m_s[2], kInitS2, sizeof(m_s[2]));
    std::memcpy(m_s[3], kInitS3, sizeof(m_s[3]));
    if (keyLength > kMaxKeyBytes)
        keyLength = kMaxKeyBytes;
    if (key == nullptr || keyLength == 0)
        return;

    size_t k = 0;
    for (uint32_t &word : m_p) {
        uint32_t data = 0;
        for (int i = 0; i < 4; ++i) {
            data = (data << 8) | key[k];
            k = (k + 1) % keyLength;
        }
        word ^= data;
    }

    uint32_t left = 0;
    uint32_t right = 0;
    for (size_t i = 0; i < 18; i += 2) {
        encipherBlock(left, right);
        m_p[i] = left;
        m_p[i + 1] = right;
    }
    for (auto &box : m_s) {
        for (size_t i = 0; i < 256; i += 2) {
            encipherBlock(left, right);
            box[i] = left;
            box[i + 1] = right;
        }
    }
}

CBlowFish::~CBlowFish()
{
    // The schedule is derived from the key: do not leave it behind in freed memory.
    volatile uint32_t *p = m_p;
    for (size_t i = 0; i < 18; ++i)
        p[i] = 0;
    volatile uint32_t *s = &m_s[0][0];
    for (size_t i = 0; i < 4 * 256; ++i)
        s[i] = 0;
}

uint32_t CBlowFish::f(uint32_t x) const
{
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
}

void CBlowFish::encipherBlock(uint32_t &left, uint32_t &right) const
{
    uint32_t l = left;
    uint32_t r = right;
    for (int i = 0; i < 16; ++i) {
        l ^= m_p[i];
        r ^= f(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= m_p[16];
    l ^= m_p[17];
    left = l;
    right = r;
}

void CBlowFish::decipherBlock(uint32_t &left, uint32_t &right) const
{
    uint32_t l = left;
    uint32_t r = right;
    for (int i = 17; i > 1; --i) {
        l ^= m_p[i];
        r ^= f(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= m_p[1];
    l ^= m_p[0];
    left = l;
    right = r;
}

void CBlowFish::crypt(const uint8_t *input, uint8_t *output, size_t length, int mode, bool encipher) const
{
    if (input == nullptr || output == nullptr || length == 0 || length % kBlockBytes != 0)
        return;
    uint32_t chainL = m_chainLeft;
    uint32_t chainR = m_chainRight;
    for (size_t off = 0; off < length; off += kBlockBytes) {
        const uint32_t inL = readBig(input + off);
        const uint32_t inR = readBig(input + off + 4);
        uint32_t l = inL;
        uint32_t r = inR;
        if (mode == CBC) {
            if (encipher) {
                l ^= chainL;
                r ^= chainR;
                encipherBlock(l, r);
                chainL = l;
                chainR = r;
            } else {
                decipherBlock(l, r);
                l ^= chainL;
                r ^= chainR;
                chainL = inL;
                chainR = inR;
            }
        } else if (mode == CFB) {
            encipherBlock(chainL, chainR);
            l ^= chainL;
            r ^= chainR;
            // The feedback is always the cipher text: the output when enciphering, the input
            // when deciphering.
            chainL = encipher ? l : inL;
            chainR = encipher ? r : inR;
        } else if (encipher) {
            encipherBlock(l, r);
        } else {
            decipherBlock(l, r);
        }
        writeBig(l, output + off);
        writeBig(r, output + off + 4);
    }
}

void CBlowFish::encipherBuffer(const uint8_t *input, uint8_t *output, size_t length, int mode) const
{
    crypt(input, output, length, mode, true);
}

void CBlowFish::decipherBuffer(const uint8_t *input, uint8_t *output, size_t length, int mode) const
{
    crypt(input, output, length, mode, false);
}

void CBlowFish::toHex(const uint8_t *bytes, size_t count, char *output)
{
    static const char digits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < count; ++i) {
        output[2 * i] = digits[bytes[i] >> 4];
        output[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
}

bool CBlowFish::fromHex(const char *text, size_t length, uint8_t *output)
{
    if (text == nullptr || length % 2 != 0)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (hexValue(text[i]) < 0)
            return false;
    }
    for (size_t i = 0; i < length; i += 2)
        output[i / 2] = uint8_t((hexValue(text[i]) << 4) | hexValue(text[i + 1]));
    return true;
}

QByteArray CBlowFish::encryptStored(const QByteArray &password, const uint8_t *key, size_t keyLength)
{
    const size_t n = size_t(password.size());
    const size_t m = (n / kBlockBytes) * kBlockBytes + kBlockBytes;
    QByteArray plain(qsizetype(m), '\0');
    std::memcpy(plain.data(), password.constData(), n);
    QByteArray cipher(qsizetype(m), '\0');
    CBlowFish fish(key, keyLength);
    fish.encipherBuffer(reinterpret_cast<const uint8_t *>(plain.constData()),
                        reinterpret_cast<uint8_t *>(cipher.data()), m, ECB);
    plain.fill('\0');
    QByteArray text(qsizetype(2 * m), '\0');
    toHex(reinterpret_cast<const uint8_t *>(cipher.constData()), m, text.data());
    return text;
}

bool CBlowFish::decryptStored(const QByteArray &stored, const uint8_t *key, size_t keyLength, QByteArray *password,
                              size_t maxBytes)
{
    const size_t bytes = size_t(stored.size()) / 2;
    if (password == nullptr || stored.size() % 2 != 0 || bytes % kBlockBytes != 0 || bytes > maxBytes)
        return false;
    QByteArray cipher(qsizetype(bytes), '\0');
    if (!fromHex(stored.constData(), size_t(stored.size()), reinterpret_cast<uint8_t *>(cipher.data())))
        return false;
    CBlowFish fish(key, keyLength);
    fish.decipherBuffer(reinterpret_cast<const uint8_t *>(cipher.constData()),
                        reinterpret_cast<uint8_t *>(cipher.data()), bytes, ECB);
    const qsizetype end = cipher.indexOf('\0');
    QByteArray clear = cipher.left(end < 0 ? cipher.size() : end);
    cipher.fill('\0');
    // Any text of whole blocks deciphers to something; only a clear text that enciphers back to
    // the very same text under this key (the zero padding included) is the one stored.
    // A text enciphered under another key still passes that test about once in 256 blocks (seven
    // bytes and a zero), as seven bytes of noise: a password is text that was typed, so only
    // one that keeps the password rule (PasswordText.h) is one.
    if (encryptStored(clear, key, keyLength) != stored || passwordTextFault(clear) != PasswordTextFault::None) {
        clear.fill('\0');
        return false;
    }
    *password = clear;
    return true;
}

bool CBlowFish::encrypt(const char *password, char *output, size_t outputSize)
{
    return encryptToBuffer(password, output, outputSize, PasswordKey::User, kLoginPasswordMaxBytes);
}

bool CBlowFish::decrypt(const char *stored, char *output, size_t outputSize)
{
    return decryptToBuffer(stored, output, outputSize, PasswordKey::User, kLoginStoredMaxBytes);
}
