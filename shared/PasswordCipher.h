#pragma once
// Short MD5 digest and the reversible cipher for passwords kept in files and databases.
// Pure functions: the keys are read from the installation file, nothing else is shared.
//
// Stored form: upper-case hex of the Blowfish ECB cipher text of the password followed by
// 1 to 8 zero bytes (16 digits for 0-7 bytes, 32 for 8-15, ...). Every function takes the size
// of its output buffer; an output that would not fit (with its terminator) is refused with
// false and the buffer is left untouched.

#include <cstddef>

#include <QByteArray>

// Which installation key a password is enciphered under.
enum class PasswordKey {
    Device = 1, // device passwords (devices.db, thessor.db)
    User = 2,   // client-user passwords (users.db, the remembered login of the programs)
};

// Longest cipher text decryptUserPassword accepts, in bytes.
constexpr size_t kUserStoredMaxBytes = 99;
// Limits of the programs' remembered-login form (CBlowFish::encrypt / decrypt).
constexpr size_t kLoginPasswordMaxBytes = 95;
constexpr size_t kLoginStoredMaxBytes = 96;

// The middle eight bytes (4 to 11) of the MD5 digest as 16 lower-case hex digits.
QByteArray md5Hex(const QByteArray &text);
// The same into out (at least 17 bytes: 16 digits and a terminator); false when out is too small.
bool md5Hex(char *out, size_t outSize, const char *text);

// A password that breaks the password rule (PasswordText.h) is refused with false: reading its
// stored form would refuse it.
bool encryptPassword(const char *password, char *out, size_t outSize, PasswordKey key = PasswordKey::Device);
// False, with out untouched, when the text is not a stored form: odd length, a digit other than
// 0-9 and A-F (lower case is refused), a byte count that is not a multiple of 8, or a text that
// its clear text does not encipher back to (another key's, random digits: never the empty
// password).
bool decryptPassword(const char *stored, char *out, size_t outSize, PasswordKey key = PasswordKey::Device);

bool encryptUserPassword(const char *password, char *out, size_t outSize);
// As decryptPassword under the client-user key; also refuses more than 99 bytes of cipher text.
bool decryptUserPassword(const char *stored, char *out, size_t outSize);

// The common forms behind the functions above; maxBytes bounds the password (encrypt) or the
// cipher text (decrypt) in bytes.
bool encryptToBuffer(const char *password, char *out, size_t outSize, PasswordKey key, size_t maxBytes);
bool decryptToBuffer(const char *stored, char *out, size_t outSize, PasswordKey key, size_t maxBytes);
