#pragma once
// The entries of a Qt translation source (.ts): context, source text, translation and whether
// the translation is marked unfinished. A text looked up with a count has one translation per
// plural form (forms); its translation is the first of them.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace TsEntries {

struct Entry
{
    QString context, source, translation;
    bool unfinished = false;
    QStringList forms;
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
            entries.append({context, xml.readElementText(), QString(), false, {}});
        } else if (xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            Entry &entry = entries.last();
            entry.unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            QString text;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform"))
                    entry.forms << xml.readElementText();
                else if (token == QXmlStreamReader::EndElement)
                    break;
            }
            entry.translation = entry.forms.isEmpty() ? text : entry.forms.first();
        }
    }
    return entries;
}

} // namespace TsEntries
