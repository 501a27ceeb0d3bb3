#pragma once
// The entries of a Qt translation source (.ts): context, source text, translation and whether
// the translation is marked unfinished.
#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace TsEntries {

struct Entry
{
    QString context, source, translation;
    bool unfinished = false;
};

inline QList<Entry> read(const QString &path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entries.append({context, xml.readElementText(), QString()});
        } else if (xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            entries.last().unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            entries.last().translation = xml.readElementText();
        }
    }
    return entries;
}

} // namespace TsEntries
