#include "BackupSwap.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BackupFolder.h"
#include "OwnerOnly.h"

const QByteArray BackupSwap::kStagingPrefix = ".backup-staging-";
const QByteArray BackupSwap::kAside = ".replaced";
const QByteArray BackupSwap::kStamp = "backup.info";
const QByteArray BackupSwap::kKeys = "backup.keys";
const QByteArray BackupSwap::kMaps = "maps";

namespace {
constexpr int kMaxDepth = 8; // a staging folder holds two levels; anything deeper is no leftover of ours

bool statAt(int dir, const QByteArray &name, struct stat *st)
{
    return dir >= 0 && ::fstatat(dir, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool existsAt(int dir, const QByteArray &name)
{
    struct stat st
    {
    };
    return statAt(dir, name, &st);
}

int openFolderAt(int dir, const QByteArray &name)
{
    return ::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A folder of this account's (what a backup makes is; another account's is left alone).
bool ours(int fd)
{
    struct stat st
    {
    };
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Empties the folder fd, its stamp first; folders in it are emptied and removed in turn.
bool emptyFolder(int fd, int depth)
{
    bool whole = true;
    QList<QByteArray> names = BackupSwap::entryNames(fd);
    if (names.removeOne(BackupSwap::kStamp)) {
        whole = ::unlinkat(fd, BackupSwap::kStamp.constData(), 0) == 0;
        ::fsync(fd);
    }
    for (const QByteArray &name : std::as_const(names)) {
        struct stat st
        {
        };
        if (!statAt(fd, name, &st))
            continue;
        if (!S_ISDIR(st.st_mode)) {
            whole = ::unlinkat(fd, name.constData(), 0) == 0 && whole;
            continue;
        }
        const UniqueFd sub(openFolderAt(fd, name));
        whole = depth < kMaxDepth && sub.valid() && ours(sub.get()) && emptyFolder(sub.get(), depth + 1)
                && ::unlinkat(fd, name.constData(), AT_REMOVEDIR) == 0 && whole;
    }
    return whole;
}
} // namespace

BackupSwap::BackupSwap(int targetFd, int stagingFd, Rename rename)
    : m_target(targetFd)
    , m_staging(stagingFd)
    , m_rename(std::move(rename))
{
}

bool BackupSwap::step(int fromDir, const QByteArray &from, int toDir, const QByteArray &to)
{
    const bool done = m_rename ? m_rename(fromDir, from, toDir, to)
                               : ::renameat(fromDir, from.constData(), toDir, to.constData()) == 0;
    if (done)
        m_steps.append({fromDir, from, toDir, to});
    return done;
}

int BackupSwap::asideFor(bool picture)
{
    if (!m_aside.valid()) {
        if (::mkdirat(m_staging, kAside.constData(), 0700) != 0 && errno != EEXIST)
            return -1;
        m_aside.reset(openFolderAt(m_staging, kAside));
    }
    if (!picture)
        return m_aside.get();
    if (!m_asideMaps.valid() && m_aside.valid()) {
        if (::mkdirat(m_aside.get(), kMaps.constData(), 0700) != 0 && errno != EEXIST)
            return -1;
        m_asideMaps.reset(openFolderAt(m_aside.get(), kMaps));
    }
    return m_asideMaps.get();
}

bool BackupSwap::openMaps(bool tightenMaps)
{
    if (m_targetMaps.valid())
        return true;
    m_stagingMaps.reset(openFolderAt(m_staging, kMaps));
    m_targetMaps.reset(openFolderAt(m_target, kMaps));
    if (!m_targetMaps.valid() && errno == ENOENT) {
        if (::mkdirat(m_target, kMaps.constData(), 0700) != 0)
            return false;
        m_madeMaps = true;
        m_targetMaps.reset(openFolderAt(m_target, kMaps));
    }
    // A "maps" that is a link (or no folder) fails to open here and is never followed.
    if (!m_targetMaps.valid())
        return false;
    return !(m_madeMaps || tightenMaps) || setOwnerOnlyMode(m_targetMaps.get(), 0700) != ModeOutcome::Failed;
}

bool BackupSwap::forward(bool tightenMaps)
{
    m_failedAt.clear();
    const auto fail = [this](const QByteArray &name) {
        m_failedAt = QString::fromUtf8(name);
        return false;
    };
    const std::optional<QByteArray> stamp = readPlainFileAt(m_staging, kStamp);
    if (!stamp)
        return fail(kStamp); // no whole backup to bring in
    // The order of the stamp's list; what is no longer in the staging folder is in place.
    QList<QByteArray> names;
    const std::optional<QList<BackupFolder::ListedFile>> listed = BackupFolder::filesListedIn(*stamp);
    if (!listed)
        return fail(kStamp);
    for (const BackupFolder::ListedFile &file : *listed)
        names.append(file.name.toUtf8());
    names.append(kKeys);

    // The folder's stamp goes aside first: while the files are swapped it holds no backup.
    if (existsAt(m_target, kStamp) && !step(m_target, kStamp, asideFor(false), kStamp))
        return fail(kStamp);
    // The backup has a "maps" folder; a "maps" that is a link gets no pictures, and fails the
    // swap when the backup has some.
    const bool pictures = std::any_of(names.cbegin(), names.cend(),
                                      [](const QByteArray &name) { return name.startsWith(kMaps + '/'); });
    if ((pictures || tightenMaps || !existsAt(m_target, kMaps)) && !openMaps(tightenMaps))
        return fail(kMaps);
    for (const QByteArray &name : std::as_const(names)) {
        const bool picture = name.startsWith(kMaps + '/');
        const QByteArray base = picture ? name.mid(kMaps.size() + 1) : name;
        const int from = picture ? m_stagingMaps.get() : m_staging;
        const int to = picture ? m_targetMaps.get() : m_target;
        if (!existsAt(from, base))
            continue;
        struct stat st
        {
        };
        if (statAt(to, base, &st)) {
            // A file or a link of that name goes aside; any other entry is the operator's and stays.
            if ((!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) || !step(to, base, asideFor(picture), base))
                return fail(name);
        }
        if (!step(from, base, to, base))
            return fail(name);
    }
    if (!step(m_staging, kStamp, m_target, kStamp))
        return fail(kStamp);
    ::fsync(m_targetMaps.get());
    ::fsync(m_target);
    return true;
}

bool BackupSwap::undo()
{
    bool whole = true;
    for (auto it = m_steps.crbegin(); it != m_steps.crend(); ++it) {
        const bool back = m_rename ? m_rename(it->toDir, it->to, it->fromDir, it->from)
                                   : ::renameat(it->toDir, it->to.constData(), it->fromDir, it->from.constData()) == 0;
        whole = back && whole;
    }
    m_steps.clear();
    if (whole && m_madeMaps && ::unlinkat(m_target, kMaps.constData(), AT_REMOVEDIR) == 0)
        m_madeMaps = false;
    m_targetMaps.reset();
    return whole;
}

bool BackupSwap::lock(int targetFd)
{
    return ::flock(targetFd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool BackupSwap::recover(int targetFd, const Rename &rename, QString *failedAt)
{
    bool whole = true;
    for (const QByteArray &name : entryNames(targetFd)) {
        if (!isStagingName(name))
            continue;
        struct stat st
        {
        };
        if (!statAt(targetFd, name, &st))
            continue;
        if (!S_ISDIR(st.st_mode)) {
            ::unlinkat(targetFd, name.constData(), 0); // a file or a link of that name is no staging folder
            continue;
        }
        const UniqueFd staging(openFolderAt(targetFd, name));
        if (!staging.valid() || !ours(staging.get()))
            continue;
        if (existsAt(staging.get(), kStamp)) {
            BackupSwap swap(targetFd, staging.get(), rename);
            // One that cannot be finished is taken back: the folder holds the earlier backup.
            if (!swap.forward()) {
                swap.undo();
                if (failedAt)
                    *failedAt = swap.failedAt();
                whole = false;
                continue;
            }
        }
        if (emptyFolder(staging.get(), 1))
            ::unlinkat(targetFd, name.constData(), AT_REMOVEDIR);
    }
    return whole;
}

bool BackupSwap::removeTree(int dirFd, const QByteArray &name)
{
    const UniqueFd folder(openFolderAt(dirFd, name));
    if (!folder.valid())
        return (errno == ENOTDIR || errno == ELOOP) ? ::unlinkat(dirFd, name.constData(), 0) == 0 : errno == ENOENT;
    return ours(folder.get()) && emptyFolder(folder.get(), 1) && ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) == 0;
}

bool BackupSwap::removeContents(int folderFd)
{
    return emptyFolder(folderFd, 1);
}

bool BackupSwap::isStagingName(const QByteArray &name)
{
    return name.startsWith(kStagingPrefix);
}

QList<QByteArray> BackupSwap::entryNames(int dirFd)
{
    QList<QByteArray> names;
    const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    DIR *dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
