#pragma once
// Writing the XML files that the alarm-link and backup-plan tests feed to their loaders.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class XmlTestFiles
{
public:
    // Writes `content` as `name` in the scratch folder; the file's path, local 8-bit.
    QByteArray write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return {};
        return QFile::encodeName(file.fileName());
    }
    QByteArray path(const QString &name) const { return QFile::encodeName(m_dir.filePath(name)); }
    QByteArray makeFolder(const QString &name)
    {
        QDir(m_dir.path()).mkpath(name);
        return path(name);
    }

    // `depth` nested elements inside `before` ... `after`.
    static QByteArray nested(const QByteArray &before, int depth, const QByteArray &after)
    {
        return before + QByteArray("<n>").repeated(depth) + QByteArray("</n>").repeated(depth) + after;
    }

private:
    QTemporaryDir m_dir;
};
