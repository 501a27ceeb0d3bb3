/*
 * Picks the entries of a folder that belong to a backup and writes and reads back the two small
 * files beside them, the stamp and the key file. Names are chosen by pattern and then sorted by
 * what lstat finds, so dataFiles and leftOutEntries take different kinds from the same patterns.
 * The stamp goes round: measure gives size and checksum, stampText lays them out as numbered
 * lines, and parseList hands a list out only when its count matches the entries it took. Nothing
 * is cached between calls, so an answer describes the disk only at the moment of asking.
 */
#include "BackupFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CIniFile.h"
#include "OwnerOnly.h"

namespace {
const QStringList kDataFiles = {QStringLiteral("*.xml"), QStringLiteral("*.ini"), QStringLiteral("*.db")};
const QStringList kMapPictures = {QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg")};
const QString kMaps = QStringLiteral("maps");
const QString kStamp = QStringLiteral("backup.info");
const QString kProgramKey = QStringLiteral("backup/program");
const QString kKeys = QStringLiteral("backup.keys");
const QString kDeviceKey = QStringLiteral("Keys/DevicePasswordKey");
constexpr int kKeyBytes = 8;
// Writer and reader share these two. With another section name existing stamps would seem to have
// no list; with another count key they would seem damaged.
const QByteArray kFilesSection = "[files]";
const QByteArray kCountKey = "count";

// The whole bytes of a plain file, the name not followed when it is a link; nullopt else.
std::optional<QByteArray> plainBytes(const QString &path)
{
    return readPlainFileAt(AT_FDCWD, QFile::encodeName(path));
}

// The list of a stamp: present (a [files] section), and its entries when it reads.
struct StampList
{
    // Not present means no list at all; present without files means a damaged one. listDamaged
    // rests on this difference.
    bool present = false;
    std::optional<QList<BackupFolder::ListedFile>> files;
};

StampList parseList(const QByteArray &stamp)
{
    StampList list;
    bool inFiles = false;
    // No list has -1 entries, so a [files] section without a count line is refused even when it is
    // empty.
    qsizetype count = -1;
    QList<BackupFolder::ListedFile> files;
    bool ok = true;
    // At most 18 digits, so the size fits a qint64. The name may hold no white space, which
    // percent-encoding guarantees.
    static const QRegularExpression entry(QStringLiteral("^([0-9a-f]{64}) ([0-9]{1,18}) (\\S+)$"));
    for (const QByteArray &raw : stamp.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inFiles = line == kFilesSection;
            list.present = list.present || inFiles;
            continue;
        }
        // Skips the program and made lines of [backup], which would otherwise count as malformed
        // entries.
        if (!inFiles || line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (equals < 0) {
            ok = false;
        } else if (key == kCountKey) {
            count = value.toLongLong(&ok);
        } else {
            const QRegularExpressionMatch match = entry.match(QString::fromLatin1(value));
            const QString name = match.hasMatch() ? QUrl::fromPercentEncoding(match.captured(3).toLatin1()) : QString();
            // The name is checked after decoding, so an encoded slash is judged as a slash:
            // "..%2Fa.db" becomes "../a.db" and is refused. Numbers must run on from 1: after two
            // entries only key 3 fits, so a lost, repeated or swapped line shows. A key that is no
            // number converts to 0 and never fits.
            if (!match.hasMatch() || !BackupFolder::isDataName(name) || key.toLongLong() != files.size() + 1) {
                ok = false;
            } else {
                files.append({name, match.captured(2).toLongLong(), match.captured(1).toLatin1()});
            }
        }
    }
    if (list.present && ok && count == files.size())
        list.files = files;
    return list;
}

// The entries of folder whose names match patterns, with what each is, by name.
QList<BackupFolder::LeftOutEntry> entriesOf(const QString &folder, const QStringList &patterns, QDir::Filters hidden)
{
    QList<BackupFolder::LeftOutEntry> entries;
    // QDir::System is what makes FIFOs, sockets, device nodes and broken links appear; without it
    // leftOutEntries could not report them.
    const QStringList names = QDir(folder).entryList(patterns,
                                                     QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | hidden,
                                                     QDir::Name);
    for (const QString &name : names)
        entries.append({name, BackupFolder::entryKind(folder + QLatin1Char('/') + name)});
    return entries;
}

// The plain files (hidden ones are no data), or the entries that are none (every one).
QStringList plainFiles(const QString &folder, const QStringList &patterns, const QString &prefix)
{
    QStringList names;
    for (const BackupFolder::LeftOutEntry &entry : entriesOf(folder, patterns, QDir::Filters()))
        if (entry.kind == BackupFolder::EntryKind::File)
            names.append(prefix + entry.name);
    return names;
}
QList<BackupFolder::LeftOutEntry> otherEntries(const QString &folder, const QStringList &patterns,
                                               const QString &prefix)
{
    QList<BackupFolder::LeftOutEntry> others;
    // Hidden entries are asked for here but not in plainFiles: a link ".a.xml" is reported, while
    // a plain file ".a.xml" is in neither list. Missing means the entry went away between the
    // listing and the lstat.
    for (const BackupFolder::LeftOutEntry &entry : entriesOf(folder, patterns, QDir::Hidden))
        if (entry.kind != BackupFolder::EntryKind::File && entry.kind != BackupFolder::EntryKind::Missing)
            others.append({prefix + entry.name, entry.kind});
    return others;
}
} // namespace

// Only the last part of path is not followed; links among the folders before it are. Missing also
// covers every other lstat failure, such as a folder that may not be searched.
BackupFolder::EntryKind BackupFolder::entryKind(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return EntryKind::Missing;
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    if (S_ISLNK(st.st_mode))
        return EntryKind::Link;
    if (S_ISFIFO(st.st_mode))
        return EntryKind::Fifo;
    if (S_ISSOCK(st.st_mode))
        return EntryKind::Socket;
    return EntryKind::DeviceNode;
}

QStringList BackupFolder::dataFiles(const QString &folder)
{
    QStringList files = plainFiles(folder, kDataFiles, QString());
    const QString maps = folder + QLatin1Char('/') + kMaps;
    // A "maps" that is a link is not entered, since listing it would bring in pictures from
    // wherever it points.
    if (entryKind(maps) == EntryKind::Folder)
        files.append(plainFiles(maps, kMapPictures, kMaps + QLatin1Char('/')));
    return files;
}

QList<BackupFolder::LeftOutEntry> BackupFolder::leftOutEntries(const QString &folder)
{
    QList<LeftOutEntry> entries = otherEntries(folder, kDataFiles, QString());
    const QString maps = folder + QLatin1Char('/') + kMaps;
    const EntryKind mapsKind = entryKind(maps);
    // A real folder is searched for odd entries, anything else is itself the odd entry, and a
    // missing "maps" is normal and gives nothing.
    if (mapsKind == EntryKind::Folder)
        entries.append(otherEntries(maps, kMapPictures, kMaps + QLatin1Char('/')));
    else if (mapsKind != EntryKind::Missing)
        entries.append({kMaps, mapsKind});
    return entries;
}

QStringList BackupFolder::namesOf(const QList<LeftOutEntry> &entries)
{
    QStringList names;
    for (const LeftOutEntry &entry : entries)
        names.append(entry.name);
    return names;
}

bool BackupFolder::isStore(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && name.endsWith(QLatin1String(".db"));
}

QString BackupFolder::stampPath(const QString &folder)
{
    return folder + QLatin1Char('/') + kStamp;
}

// On failure *file is left as it was, and its name is never set here. The size is the count of
// bytes hashed, not one from stat, so size and checksum describe the same bytes even if the file
// grows meanwhile.
bool BackupFolder::measure(int fd, ListedFile *file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[64 * 1024];
    qint64 size = 0;
    for (;;) {
        // Reading at an explicit offset leaves the descriptor's own position alone, so the caller
        // can still copy from it.
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, off_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        hash.addData(QByteArrayView(buffer, got));
        size += got;
    }
    file->size = size;
    file->sha256 = hash.result().toHex();
    return true;
}

QByteArray BackupFolder::stampText(const QString &programName, const QDateTime &made,
                                   const std::optional<QList<ListedFile>> &files)
{
    // Both values go in with one arg call, so a "%2" within the program name is not replaced.
    QByteArray text =
        QStringLiteral("[backup]\nprogram=%1\nmade=%2\n").arg(programName, made.toString(Qt::ISODate)).toUtf8();
    // Unset and empty differ: unset writes no section, an empty list writes "count=0" and reads
    // back as a list of no files.
    if (!files)
        return text;
    // One line a file, "checksum size name", the name percent-encoded: any name reads back.
    text += kFilesSection + "\n" + kCountKey + "=" + QByteArray::number(files->size()) + "\n";
    for (qsizetype i = 0; i < files->size(); ++i) {
        const ListedFile &file = files->at(i);
        // The slash is encoded too: "maps/floor 1.png" becomes "maps%2Ffloor%201.png". Names are
        // not checked here, and one that isDataName refuses makes the list unreadable later.
        text += QByteArray::number(i + 1) + "=" + file.sha256 + " " + QByteArray::number(file.size) + " "
                + QUrl::toPercentEncoding(file.name) + "\n";
    }
    return text;
}

bool BackupFolder::writeStamp(const QString &folder, const QString &programName, const QDateTime &made)
{
    return writeOwnerOnlyFile(stampPath(folder), stampText(programName, made));
}

std::optional<QList<BackupFolder::ListedFile>> BackupFolder::filesListedIn(const QByteArray &stamp)
{
    return parseList(stamp).files;
}

std::optional<QList<BackupFolder::ListedFile>> BackupFolder::listedFiles(const QString &folder)
{
    const std::optional<QByteArray> stamp = plainBytes(stampPath(folder));
    return stamp ? filesListedIn(*stamp) : std::nullopt;
}

// False also when the stamp is absent or unreadable, so it does not promise that listedFiles has a
// list.
bool BackupFolder::listDamaged(const QString &folder)
{
    const std::optional<QByteArray> stamp = plainBytes(stampPath(folder));
    if (!stamp)
        return false;
    const StampList list = parseList(*stamp);
    return list.present && !list.files;
}

// Judges the text alone, without looking at the disk: "devices.db" and "maps/floor.png" pass;
// "floor.png", "/a.db", "maps/.a.png" and "maps/a/b.png" do not.
bool BackupFolder::isDataName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    const auto matches = [](const QString &part, const QStringList &patterns) {
        if (part.isEmpty() || part.startsWith(QLatin1Char('.')))
            return false;
        for (const QString &pattern : patterns)
            if (QDir::match(pattern, part))
                return true;
        return false;
    };
    if (parts.size() == 1)
        return matches(parts.at(0), kDataFiles);
    return parts.size() == 2 && parts.at(0) == kMaps && matches(parts.at(1), kMapPictures);
}

// QFileInfo follows links, hence the separate link test. The content is not read, so an empty
// stamp counts too.
bool BackupFolder::holdsBackup(const QString &folder)
{
    // A stamp that is a link says nothing of this folder.
    return !isLinkEntry(stampPath(folder)) && QFileInfo(stampPath(folder)).isFile();
}

QString BackupFolder::stampedProgram(const QString &folder)
{
    if (!holdsBackup(folder))
        return QString();
    QSettings stamp(stampPath(folder), QSettings::IniFormat);
    return stamp.value(kProgramKey).toString();
}

QString BackupFolder::keysPath(const QString &folder)
{
    return folder + QLatin1Char('/') + kKeys;
}

QByteArray BackupFolder::keysText(const QByteArray &deviceKey)
{
    if (deviceKey.size() != kKeyBytes)
        return QByteArray();
    return "[Keys]\nDevicePasswordKey=" + deviceKey.toHex().toUpper() + "\n";
}

bool BackupFolder::writeKeys(const QString &folder, const QByteArray &deviceKey)
{
    const QByteArray text = keysText(deviceKey);
    // The empty text of a key of the wrong length stops here, before an existing key file is
    // touched.
    return !text.isEmpty() && writeOwnerOnlyFile(keysPath(folder), text);
}

QByteArray BackupFolder::deviceKeyOf(const QString &folder)
{
    const QString path = keysPath(folder);
    if (isLinkEntry(path) || !QFileInfo(path).isFile())
        return QByteArray();
    const QByteArray hex = CIniFile(path).value(kDeviceKey).toString().trimmed().toLatin1();
    const QByteArray key = QByteArray::fromHex(hex);
    // fromHex skips characters that are no hex digits, so lengths alone prove little: 16
    // characters with one stray among them still decode to 8 bytes, shifted by half a byte.
    // Encoding the key again and comparing catches that; lower case, because keysText writes upper
    // case and toHex gives lower.
    const bool wellFormed = hex.size() == 2 * kKeyBytes && key.size() == kKeyBytes && key.toHex() == hex.toLower();
    return wellFormed ? key : QByteArray();
}
