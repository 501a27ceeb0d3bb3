#include "MyMimeData.h"

MyMimeData::MyMimeData()
    : m_formats({QStringLiteral("mydata"), QStringLiteral("id")})
{
}

bool MyMimeData::hasFormat(const QString &format) const
{
    return m_formats.contains(format) || QMimeData::hasFormat(format);
}

QStringList MyMimeData::formats() const
{
    QStringList all = QMimeData::formats();
    for (const QString &f : m_formats) {
        if (!all.contains(f))
            all.append(f);
    }
    return all;
}
