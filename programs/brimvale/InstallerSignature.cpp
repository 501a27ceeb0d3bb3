/*
 * Checks a file against a detached signature with OpenSSL's EVP interface. verify() loads the PEM
 * key, then the signature, then feeds the file through the digest in pieces and compares at the
 * end. Each failing step returns its own text at once, and the empty string is returned only after
 * a match, so callers must treat any text as a refusal.
 */
#include "InstallerSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// The downloader has its own limit of the same value; a change to one needs the other.
constexpr qint64 kMaxSignatureBytes = 16 * 1024;
constexpr qint64 kMaxKeyBytes = 64 * 1024;

QString programFolder()
{
    // A non-empty LUNVIK_HOME goes before the folder of the running executable.
    const QString home = qEnvironmentVariable("LUNVIK_HOME");
    return QDir::cleanPath(home.isEmpty() ? QCoreApplication::applicationDirPath() : home);
}

// These deleters let unique_ptr release the OpenSSL objects on every early return.
struct KeyFree
{
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct BioFree
{
    void operator()(BIO *b) const { BIO_free(b); }
};
struct CtxFree
{
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};

} // namespace

QString InstallerSignature::installedKeyPath()
{
    return programFolder() + QStringLiteral("/keys/update-signing.pem");
}

QString InstallerSignature::verify(const QString &file, const QString &signatureFile, const QString &keyFile)
{
    QFile keyIn(keyFile);
    if (!keyIn.open(QIODevice::ReadOnly) || keyIn.size() > kMaxKeyBytes)
        return QCoreApplication::translate("InstallerSignature",
                                           "The public key %1 of the installation cannot be read.")
            .arg(keyFile);
    const QByteArray pem = keyIn.readAll();
    // The BIO reads pem's bytes in place, so pem must outlive it. The size limit above keeps the
    // cast to int in range.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    std::unique_ptr<EVP_PKEY, KeyFree> key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key)
        return QCoreApplication::translate("InstallerSignature",
                                           "The public key %1 of the installation is not a valid key.")
            .arg(keyFile);

    QFile sigIn(signatureFile);
    if (!sigIn.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("InstallerSignature", "The signature of the installer is missing.");
    if (sigIn.size() == 0 || sigIn.size() > kMaxSignatureBytes)
        return QCoreApplication::translate("InstallerSignature", "The signature of the installer is not a signature.");
    // The bytes go to OpenSSL as they are; a signature in text form such as Base64 would not
    // match.
    const QByteArray signature = sigIn.readAll();

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("InstallerSignature", "The downloaded installer cannot be read.");

    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    // The digest is fixed to SHA-256 while the key sets the algorithm. A key type that takes no
    // separate digest, such as Ed25519, fails here.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return QCoreApplication::translate("InstallerSignature", "The signature check could not be prepared.");
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    // Reading in pieces keeps memory use flat: 600 KiB arrive as 256, 256 and 88 KiB, then 0 ends
    // the loop.
    for (;;) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n < 0)
            return QCoreApplication::translate("InstallerSignature", "The downloaded installer cannot be read.");
        if (n == 0)
            break;
        if (EVP_DigestVerifyUpdate(ctx.get(), chunk.constData(), size_t(n)) != 1)
            return QCoreApplication::translate("InstallerSignature", "The signature check failed.");
    }
    const int ok = EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                         size_t(signature.size()));
    // The result is 1 for a match, 0 for a mismatch and may be negative for other errors, so a
    // test for non-zero would accept those errors.
    if (ok != 1)
        return QCoreApplication::translate("InstallerSignature",
                                           "The installer is not signed by the publisher of this program: "
                                           "its signature does not match.");
    return QString();
}
