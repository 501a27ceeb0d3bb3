#pragma once
// The one notice of the damage the stores found: every file kept aside (the device list first),
// the rows used without their stored password, a user store that holds no user. Each report is
// added to what was found before, so the notice on show always names the whole damage found
// since the program started, in one text for the single toast.

#include <QString>
#include <QStringList>

class DamageNotice
{
public:
    // A damaged `file` was kept as `copy` and a new, empty one started.
    void keptAside(const QString &file, const QString &copy);
    // Rows of `file` (by name) whose stored password could not be read; they are used without it.
    void rowsDamaged(const QString &file, const QStringList &names);
    // The user store `file` holds no user: nobody can log in.
    void holdsNoUser(const QString &file);

    bool isEmpty() const;
    // The notice in the current language; empty when nothing was found.
    QString text() const;

    // At most this many names of one file are listed, then "and N more".
    static constexpr int kNamesShown = 4;

private:
    struct Kept
    {
        QString file;
        QString copy;
    };
    struct Rows
    {
        QString file;
        QStringList names;
    };
    QList<Kept> m_kept;
    QList<Rows> m_rows;
    QStringList m_empty;
};
