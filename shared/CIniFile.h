#pragma once
// The one settings helper of every program: an ini file read and written through QSettings,
// with group and key names matched without regard to letter case. A key that the file already
// holds in another spelling is read and written under that spelling, so one setting never ends
// up twice in a file. The file name is matched the same way within its folder.

#include <memory>

#include <QSettings>
#include <QString>
#include <QVariant>

class CIniFile
{
public:
    // `path` names the file; an existing file in the same folder whose name differs only in
    // letter case is used instead.
    explicit CIniFile(const QString &path);
    ~CIniFile();
    CIniFile(const CIniFile &) = delete;
    CIniFile &operator=(const CIniFile &) = delete;

    // The path of the file this object reads and writes.
    QString filePath() const;

    bool contains(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);

    // Writes pending changes; true when the file was written (or nothing was pending).
    bool sync();

    // A whole number read from a file, checked before any arithmetic on it: `stored` as a number
    // (a text that is no number reads as 0) when it lies in [lowest, highest], else `fallback`
    // (the key's default), so an absurd value (GUI/FontSize=100000000) works as a missing one.
    static int inRange(const QVariant &stored, int fallback, int lowest, int highest);

    // The file that `path` stands for: `path` itself when it exists or when no name in its
    // folder matches it without regard to case, else the matching file.
    static QString resolveFileName(const QString &path);

private:
    // The spelling under which the file holds `key`, or `key` when it holds no such key.
    QString storedKey(const QString &key) const;

    std::unique_ptr<QSettings> m_settings;
    bool m_written = false; // a value was set: the file is (re)written with mode 0600
};
