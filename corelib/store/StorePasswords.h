#pragma once
// The password forms the stores keep: upper-case hex of the Blowfish-enciphered text, under the
// installation's device-password key (devices) or client-user key (users). Deciphering takes
// the whole stored text, so a password comes back exactly as long as its field held it.

#include <QByteArray>
#include <QString>
#include <QVariant>

// Why a store would not keep `password` so that it reads back: longer than its field (63 bytes),
// or breaking the password rule (PasswordText.h); an empty text when it keeps it. Every path
// that sets a user's or a device's password asks this first. A null password has no problem.
QString passwordProblem(const char *password);

QString encipherDevicePassword(const QByteArray &clear);
QByteArray decipherDevicePassword(const QString &stored);
// False, with `clear` untouched, when `stored` is not a stored form.
bool decipherDevicePassword(const QString &stored, QByteArray *clear);

// A device row's stored password into `clear`: true for no password (NULL or an empty text) and
// for a text that deciphers (it enciphers back to itself under this installation's key); false,
// with `clear` empty, for any other text (another installation's key, a damaged row), never the
// noise it deciphers to.
bool readStoredDevicePassword(const QVariant &stored, QByteArray *clear);

QString encipherUserPassword(const QByteArray &clear);
QByteArray decipherUserPassword(const QString &stored);
// False when the stored text does not decipher.
bool decipherUserPassword(const QString &stored, QByteArray *clear);
