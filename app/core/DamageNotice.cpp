/*
 * Collects damage reports in three lists and turns them into one text on request. The reporting
 * methods drop repeats, so a store may report the same damage again without lengthening the
 * notice. The text is built afresh from the lists at each call, in the order kept files,
 * unreadable passwords, user stores without a user.
 */
#include "DamageNotice.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// The device list is what the operator misses first: its file goes before the others.
bool isDeviceList(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    return name == QLatin1String("devices.db") || name == QLatin1String("devices.backup");
}

// The partition is stable: device list entries move to the front, and the others keep the order in
// which they were reported.
template <typename T> void putDeviceListFirst(QList<T> &entries)
{
    std::stable_partition(entries.begin(), entries.end(), [](const T &e) { return isDeviceList(e.file); });
}

QString fileName(const QString &file)
{
    return QFileInfo(file).fileName();
}

// Six names read as "a, b, c, d and 2 more"; up to four are listed in full.
QString nameList(const QStringList &names)
{
    QStringList shown = names.mid(0, DamageNotice::kNamesShown);
    QString list = shown.join(QStringLiteral(", "));
    if (names.size() > DamageNotice::kNamesShown)
        list = QCoreApplication::translate("CGlobalLogic", "%1 and %2 more")
                   .arg(list)
                   .arg(names.size() - DamageNotice::kNamesShown);
    return list;
}
} // namespace

void DamageNotice::keptAside(const QString &file, const QString &copy)
{
    // Just the same pair of file and copy counts as a repeat; one file kept aside twice under
    // different copy names gives two entries.
    for (const Kept &k : m_kept) {
        if (k.file == file && k.copy == copy)
            return;
    }
    m_kept.append({file, copy});
    putDeviceListFirst(m_kept);
}

void DamageNotice::rowsDamaged(const QString &file, const QStringList &names)
{
    // Without this an empty report would add a sentence that names nobody.
    if (names.isEmpty())
        return;
    // A file has one entry: later reports add their new names to it, so text() writes one sentence
    // for each file.
    for (Rows &r : m_rows) {
        if (r.file == file) {
            for (const QString &name : names) {
                if (!r.names.contains(name))
                    r.names.append(name);
            }
            return;
        }
    }
    m_rows.append({file, names});
    putDeviceListFirst(m_rows);
}

void DamageNotice::holdsNoUser(const QString &file)
{
    if (!m_empty.contains(file))
        m_empty.append(file);
}

bool DamageNotice::isEmpty() const
{
    return m_kept.isEmpty() && m_rows.isEmpty() && m_empty.isEmpty();
}

QString DamageNotice::text() const
{
    QStringList parts;
    // A single file is shown with its full path and its copy. Several are shortened to bare file
    // names, and the sentence describes the copies' naming instead of listing them.
    if (m_kept.size() == 1) {
        parts << QCoreApplication::translate(
                     "CGlobalLogic",
                     "The file %1 was damaged. It is kept as %2, and the program goes on with a new, empty one.")
                     .arg(m_kept.first().file, m_kept.first().copy);
    } else if (m_kept.size() > 1) {
        QStringList files;
        for (const Kept &k : m_kept)
            files << fileName(k.file);
        parts << QCoreApplication::translate(
                     "CGlobalLogic",
                     "These files were damaged: %1. Each is kept beside with \"damaged\" and the time in its name, "
                     "and the program goes on with new, empty ones.")
                     .arg(files.join(QStringLiteral(", ")));
    }
    for (const Rows &r : m_rows) {
        parts << QCoreApplication::translate(
                     "CGlobalLogic",
                     "In %1 the stored passwords of %2 could not be read: they are left empty until entered again.")
                     .arg(fileName(r.file), nameList(r.names));
    }
    for (const QString &file : m_empty) {
        parts << QCoreApplication::translate(
                     "CGlobalLogic",
                     "The file %1 holds no user, so nobody can log in. Without the file the program starts again with "
                     "the built-in administrator.")
                     .arg(file);
    }
    return parts.join(QLatin1Char(' '));
}
