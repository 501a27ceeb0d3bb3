#pragma once
// Blowfish block cipher: 64-bit blocks, 16 rounds, keys of 1 to 56 bytes, with ECB, CBC and CFB
// chaining over whole buffers and the hexadecimal text form used for stored passwords.
// One object per operation; it is never shared between threads.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

class CBlowFish
{
public:
    enum Mode { ECB = 0, CBC = 1, CFB = 2 }; // any other value is taken as ECB
    static constexpr size_t kMaxKeyBytes = 56;
    static constexpr size_t kBlockBytes = 8;

    // Runs the key schedule. A key longer than 56 bytes is cut to 56; an empty key is refused by
    // the schedule (the object then enciphers with the bare initial tables) and is a caller error.
    CBlowFish(const uint8_t *key, size_t keyLength, uint32_t chainLeft = 0, uint32_t chainRight = 0);
    CBlowFish(const CBlowFish &) = delete;
    CBlowFish &operator=(const CBlowFish &) = delete;
    ~CBlowFish();

    void encipherBlock(uint32_t &left, uint32_t &right) const;
    void decipherBlock(uint32_t &left, uint32_t &right) const;

    // Every 8-byte block of input into output (same length; input and output may be the same
    // buffer). A length of 0 or one that is not a multiple of 8 leaves the output untouched.
    // Each call starts its chain from the object's initial chaining block.
    void encipherBuffer(const uint8_t *input, uint8_t *output, size_t length, int mode = ECB) const;
    void decipherBuffer(const uint8_t *input, uint8_t *output, size_t length, int mode = ECB) const;

    // 2 x count upper-case hexadecimal digits, no terminator.
    static void toHex(const uint8_t *bytes, size_t count, char *output);
    // Accepts only an even number of the characters 0-9 and A-F; writes length / 2 bytes.
    // On refusal nothing is written.
    static bool fromHex(const char *text, size_t length, uint8_t *output);

    // Stored form of a password: upper-case hex of the ECB cipher text of the password followed
    // by 1 to 8 zero bytes (16 digits per started block of 8, a full block adding one more).
    static QByteArray encryptStored(const QByteArray &password, const uint8_t *key, size_t keyLength);
    // Reverses encryptStored. False, with *password untouched, for a text that is not a stored
    // form (odd length, a digit outside 0-9/A-F, a byte count that is not a multiple of 8), one
    // longer than maxBytes bytes of cipher text, or one whose clear text does not encipher back
    // to it under this key (another key's text, random digits, a damaged row) or that is no typed
    // text (a control character, or not UTF-8: the noise another key's text deciphers to).
    static bool decryptStored(const QByteArray &stored, const uint8_t *key, size_t keyLength, QByteArray *password,
                              size_t maxBytes = SIZE_MAX);

    // The remembered-login form used by the programs: the stored form under the installation's
    // client-user key, into a caller buffer of outputSize bytes (256 in the programs). Passwords of
    // more than 95 bytes, stored forms of more than 192 digits and outputs that do not fit are
    // refused with false and the output untouched.
    static bool encrypt(const char *password, char *output, size_t outputSize);
    static bool decrypt(const char *stored, char *output, size_t outputSize);

private:
    uint32_t f(uint32_t x) const;
    void crypt(const uint8_t *input, uint8_t *output, size_t length, int mode, bool encipher) const;

    uint32_t m_chainLeft;
    uint32_t m_chainRight;
    uint32_t m_p[18];
    uint32_t m_s[4][256];
};
