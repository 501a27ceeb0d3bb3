#pragma once
// The origin check of a downloaded installer: a detached signature (SHA-256, made by
// scripts/sign-installer.sh with the release's private key) verified with the public key
// installed with the program.

#include <QString>

class InstallerSignature
{
public:
    // The public key installed beside the programs: program folder + "/keys/update-signing.pem".
    static QString installedKeyPath();

    // Empty when `file` verifies against the signature in `signatureFile` under the PEM public
    // key in `keyFile`; otherwise the reason, for the operator.
    static QString verify(const QString &file, const QString &signatureFile, const QString &keyFile);
};
