#pragma once
// The password forms the stores keep: upper-case hex of the Blowfish-enciphered text, under the
// installation's device-password key (devices) or client-user key (users). Deciphering takes
// the whole stored text, so a password comes back exactly as long as its field held it.

#include <QByteArray>
#include <QString>

QString encipherDevicePassword(const QByteArray &clear);
QByteArray decipherDevicePassword(const QString &stored);
// False, with `clear` untouched, when `stored` is not a stored form.
bool decipherDevicePassword(const QString &stored, QByteArray *clear);

QString encipherUserPassword(const QByteArray &clear);
QByteArray decipherUserPassword(const QString &stored);
// False when the stored text does not decipher.
bool decipherUserPassword(const QString &stored, QByteArray *clear);
