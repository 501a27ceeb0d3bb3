#include "BackupRestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

#include "BackupSwap.h"
#include "DevicePasswordRekey.h"
#include "OwnerOnly.h"
#include "UniqueFd.h"

namespace {
const QString kMaps = QStringLiteral("maps");
const QString kStaged = QStringLiteral(".part");

bool sameOrInside(const QString &a, const QString &b)
{
    const QString x = QFileInfo(a).canonicalFilePath();
    const QString y = QFileInfo(b).canonicalFilePath();
    return !x.isEmpty() && !y.isEmpty()
           && (x == y || x.startsWith(y + QLatin1Char('/')) || y.startsWith(x + QLatin1Char('/')));
}

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Whether `name` (relative to the user folder) is a plain file there: a link is neither kept
// nor followed.
bool plainFile(const QString &path)
{
    return !isLinkEntry(path) && QFileInfo(path).isFile();
}

// The tables of passwords in the files a backup holds.
bool holdsDevicePasswords(const QString &name)
{
    return name == QLatin1String("devices.db") || name == QLatin1String("thessor.db");
}

// The write of one file: a fresh owner-only file `to` with the bytes of `from`, through the
// injected writer.
bool writeInto(const BackupRestore::Options &options, const QString &from, const QString &to)
{
    QFile::remove(to);
    if (!makeOwnerOnlyFolder(QFileInfo(to).absolutePath()))
        return false;
    return options.write ? options.write(from, to) : copyOwnerOnly(from, to);
}

// What one restore works on: the files of the backup it copies, whether the user had each one
// as a plain file (it is then kept, and put back should the restore fail), and the kept folder.
struct Plan
{
    Plan(const QString &backupFolder, const QString &userFolder, const BackupRestore::Options &restoreOptions)
        : backup(backupFolder)
        , user(userFolder)
        , options(restoreOptions)
    {
    }

    QString backup;
    QString user;
    const BackupRestore::Options &options;
    QStringList files;
    // The stamp's list (size and checksum of each file), when it has one.
    std::optional<QList<BackupFolder::ListedFile>> listed;
    QList<bool> existed;
    QString kept;

    QString inUser(const QString &name) const { return user + QLatin1Char('/') + name; }
    void dropStaged() const
    {
        for (const QString &name : files)
            QFile::remove(inUser(name) + kStaged);
    }
};

// Whether the plain file at path (not followed when it is a link) is the listed one.
bool matchesListed(const QString &path, const BackupFolder::ListedFile &listed)
{
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st
    {
    };
    BackupFolder::ListedFile found{listed.name, 0, QByteArray()};
    return fd.valid() && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && BackupFolder::measure(fd.get(), &found)
           && found == listed;
}

const BackupFolder::ListedFile *listedOf(const Plan &plan, const QString &name)
{
    for (const BackupFolder::ListedFile &file : *plan.listed)
        if (file.name == name)
            return &file;
    return nullptr;
}

// A backup whose stamp lists its files brings exactly those: every one must be there as
// listed, or nothing is restored.
bool planListed(Plan *plan, BackupRestore::Outcome *outcome)
{
    QStringList wrong;
    for (const BackupFolder::ListedFile &file : *plan->listed) {
        plan->files.append(file.name);
        if (!matchesListed(plan->backup + QLatin1Char('/') + file.name, file))
            wrong.append(file.name);
    }
    if (wrong.isEmpty())
        return true;
    outcome->error = QCoreApplication::translate("BackupRestore",
                                                 "These files of the backup are missing or changed: %1; nothing "
                                                 "was restored.")
                         .arg(wrong.join(QStringLiteral(", ")));
    return false;
}

// Only plain files of the backup are copied: its other entries are left out, and so are the
// pictures when the user's "maps" is a link; a file of the user's that is a link is replaced,
// not kept. False, with the error, when a database of the backup is no plain file: a restore
// without it would mix the backup's settings with the old devices.
bool planEntries(Plan *plan, BackupRestore::Outcome *outcome)
{
    plan->listed = BackupFolder::listedFiles(plan->backup);
    if (!plan->listed && BackupFolder::listDamaged(plan->backup)) {
        outcome->error = QCoreApplication::translate("BackupRestore",
                                                     "The backup's stamp is damaged; nothing was restored.");
        return false;
    }
    if (plan->listed && !planListed(plan, outcome))
        return false;
    if (!plan->listed) {
        plan->files = BackupFolder::dataFiles(plan->backup);
        outcome->leftOut = BackupFolder::leftOutEntries(plan->backup);
    }
    QList<BackupFolder::LeftOutEntry> stores;
    for (const BackupFolder::LeftOutEntry &entry : std::as_const(outcome->leftOut))
        if (BackupFolder::isStore(entry.name))
            stores.append(entry);
    if (!stores.isEmpty()) {
        outcome->error = QCoreApplication::translate("BackupRestore",
                                                     "The backup's %1 is no plain file; nothing was restored.")
                             .arg(BackupRestore::describe(stores));
        return false;
    }
    if (isLinkEntry(plan->inUser(kMaps))) {
        plan->files.erase(std::remove_if(plan->files.begin(), plan->files.end(),
                                         [](const QString &name) { return name.startsWith(kMaps + QLatin1Char('/')); }),
                          plan->files.end());
        if (!BackupFolder::namesOf(outcome->leftOut).contains(kMaps))
            outcome->leftOut.append({kMaps, BackupFolder::EntryKind::Link});
    }
    for (const QString &name : plan->files) {
        if (isLinkEntry(plan->inUser(name)))
            outcome->replacedLinks.append(name);
        plan->existed.append(plainFile(plan->inUser(name)));
    }
    return true;
}

// First every file that is to be replaced is kept; a failure replaces nothing.
bool keepReplaced(Plan *plan, const QDateTime &now, BackupRestore::Outcome *outcome)
{
    for (int i = 0; i < plan->files.size(); ++i) {
        if (!plan->existed.at(i))
            continue;
        if (plan->kept.isEmpty()) {
            plan->kept = BackupRestore::keptFolderFor(plan->user, now);
            outcome->keptFolder = plan->kept;
        }
        const QString current = plan->inUser(plan->files.at(i));
        if (!makeOwnerOnlyFolder(plan->kept)
            || !writeInto(plan->options, current, plan->kept + QLatin1Char('/') + plan->files.at(i))) {
            outcome->error = QCoreApplication::translate("BackupRestore",
                                                         "%1 could not be kept in %2; nothing was restored.")
                                 .arg(current, plan->kept);
            return false;
        }
    }
    return true;
}

// Then every restored file is written beside its place, device passwords under this
// installation's key; a write that fails (a full disk) leaves the user's folder as it was.
bool stageAll(const Plan &plan, BackupRestore::Outcome *outcome)
{
    const QByteArray backupKey = BackupFolder::deviceKeyOf(plan.backup);
    const QByteArray &toKey = plan.options.deviceKey;
    // A backup without a key is one of this installation (made before backups carried it).
    const QByteArray fromKey = backupKey.isEmpty() ? toKey : backupKey;
    for (const QString &name : plan.files) {
        const QString staged = plan.inUser(name) + kStaged;
        bool written = writeInto(plan.options, plan.backup + QLatin1Char('/') + name, staged);
        // What was written is what the stamp lists (the backup may change while it is read).
        if (written && plan.listed)
            written = matchesListed(staged, *listedOf(plan, name));
        if (written && holdsDevicePasswords(name) && !toKey.isEmpty()) {
            const DevicePasswordRekey::Result rekeyed = DevicePasswordRekey::apply(staged, fromKey, toKey);
            written = rekeyed.ok;
            for (const QString &device : rekeyed.unreadable)
                if (!device.isEmpty() && !outcome->unreadablePasswords.contains(device))
                    outcome->unreadablePasswords.append(device);
        }
        if (!written) {
            plan.dropStaged();
            outcome->unreadablePasswords.clear();
            outcome->error = QCoreApplication::translate("BackupRestore",
                                                         "%1 could not be written; nothing was restored.")
                                 .arg(name);
            return false;
        }
    }
    return true;
}

// Last the renames, which need no room; one that fails puts back what was replaced before it.
bool putInPlace(const Plan &plan, BackupRestore::Outcome *outcome)
{
    for (int i = 0; i < plan.files.size(); ++i) {
        const QString target = plan.inUser(plan.files.at(i));
        if (renameOver(target + kStaged, target)) {
            outcome->restored.append(plan.files.at(i));
            continue;
        }
        QStringList notBack;
        for (int j = 0; j < i; ++j) {
            const QString done = plan.inUser(plan.files.at(j));
            const bool back = plan.existed.at(j)
                                  ? writeInto(plan.options, plan.kept + QLatin1Char('/') + plan.files.at(j),
                                              done + kStaged)
                                        && renameOver(done + kStaged, done)
                                  : QFile::remove(done);
            if (!back)
                notBack.append(plan.files.at(j));
        }
        plan.dropStaged();
        outcome->restored.clear();
        outcome->unreadablePasswords.clear();
        outcome->error = notBack.isEmpty()
                             ? QCoreApplication::translate("BackupRestore",
                                                           "%1 could not be restored; the user's folder is as it was.")
                                   .arg(plan.files.at(i))
                             : QCoreApplication::translate("BackupRestore",
                                                           "%1 could not be restored, and %2 could not be put back. "
                                                           "The files it replaced are kept in %3.")
                                   .arg(plan.files.at(i), notBack.join(QStringLiteral(", ")), plan.kept);
        return false;
    }
    return true;
}
} // namespace

QString BackupRestore::describe(const QList<BackupFolder::LeftOutEntry> &entries)
{
    QStringList texts;
    for (const BackupFolder::LeftOutEntry &entry : entries) {
        QString kind;
        switch (entry.kind) {
        case BackupFolder::EntryKind::Link:
            kind = QCoreApplication::translate("BackupRestore", "link");
            break;
        case BackupFolder::EntryKind::Folder:
            kind = QCoreApplication::translate("BackupRestore", "folder");
            break;
        case BackupFolder::EntryKind::Fifo:
            kind = QCoreApplication::translate("BackupRestore", "FIFO");
            break;
        case BackupFolder::EntryKind::Socket:
            kind = QCoreApplication::translate("BackupRestore", "socket");
            break;
        case BackupFolder::EntryKind::DeviceNode:
            kind = QCoreApplication::translate("BackupRestore", "device node");
            break;
        case BackupFolder::EntryKind::File:
        case BackupFolder::EntryKind::Missing:
            kind = QCoreApplication::translate("BackupRestore", "missing");
            break;
        }
        texts.append(QStringLiteral("%1 (%2)").arg(entry.name, kind));
    }
    return texts.join(QStringLiteral(", "));
}

QString BackupRestore::keptFolderFor(const QString &userFolder, const QDateTime &now)
{
    const QString base = QDir::cleanPath(userFolder) + QStringLiteral("-replaced-")
                         + now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString folder = base;
    for (int n = 2; entryExists(folder); ++n)
        folder = base + QLatin1Char('_') + QString::number(n);
    return folder;
}

BackupRestore::Outcome BackupRestore::restore(const QString &backupFolder, const QString &userFolder,
                                              const QString &programName, const QDateTime &now, const Options &options)
{
    Outcome outcome;
    // One backup or restore at a time in the folder; a backup a kill broke off is finished first.
    const UniqueFd folder(::open(QFile::encodeName(backupFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid() && !BackupSwap::lock(folder.get())) {
        outcome.error = QCoreApplication::translate("BackupRestore",
                                                    "A backup into %1 is under way; nothing was restored.")
                            .arg(backupFolder);
        return outcome;
    }
    QString brokenAt;
    // One that cannot be finished is taken back; the earlier backup, when stamped, is restored.
    if (folder.valid() && !BackupSwap::recover(folder.get(), {}, &brokenAt)
        && !BackupFolder::holdsBackup(backupFolder)) {
        outcome.error = QCoreApplication::translate("BackupRestore",
                                                    "A backup into %1 was broken off and could not be finished (%2); "
                                                    "nothing was restored.")
                            .arg(backupFolder, brokenAt);
        return outcome;
    }
    if (BackupFolder::stampedProgram(backupFolder) != programName || programName.isEmpty()) {
        outcome.error = QCoreApplication::translate("BackupRestore", "The folder %1 holds no backup of %2.")
                            .arg(backupFolder, programName);
        return outcome;
    }
    // A link in the user folder's place would lead the restore into another user's folder.
    if (isLinkEntry(userFolder)) {
        outcome.error = QCoreApplication::translate("BackupRestore",
                                                    "The user's folder %1 is a link; nothing was restored.")
                            .arg(userFolder);
        return outcome;
    }
    if (!makeOwnerOnlyFolder(userFolder)) {
        outcome.error = QCoreApplication::translate("BackupRestore", "The user's folder %1 cannot be made.")
                            .arg(userFolder);
        return outcome;
    }
    if (sameOrInside(backupFolder, userFolder)) {
        outcome.error = QCoreApplication::translate("BackupRestore",
                                                    "The backup folder %1 lies in the user's folder or holds it.")
                            .arg(backupFolder);
        return outcome;
    }

    Plan plan(backupFolder, userFolder, options);
    if (!planEntries(&plan, &outcome) || !keepReplaced(&plan, now, &outcome) || !stageAll(plan, &outcome)
        || !putInPlace(plan, &outcome))
        return outcome;
    outcome.ok = true;
    return outcome;
}
