#pragma once
// Catches the texts that go through translation without an entry in any installed catalogue.
// Qt asks the translators from the last installed to the first, so this one, installed before
// the program's and Qt's own catalogues, is asked last: it sees exactly the lookups that no
// catalogue answered, however they came (a tr() of a literal that lupdate missed, a text held in
// a variable, a Qt widget's own text). It answers none of them, so the source text is shown as
// it would be without it. Texts that are no words (numbers, times, signs) and the few names that
// every language writes as they stand are not counted.

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTranslator>

class UncataloguedTexts : public QTranslator
{
public:
    // QTranslator's destructor removes it from the application.
    UncataloguedTexts() = default;

    // Installs the catcher; it is asked last once the catalogues are installed after it.
    void install()
    {
        if (!m_installed)
            m_installed = QCoreApplication::installTranslator(this);
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        Q_UNUSED(n);
        if (source && *source) {
            QString key = QStringLiteral("%1 | %2").arg(QString::fromUtf8(context), QString::fromUtf8(source));
            if (disambiguation && *disambiguation)
                key += QStringLiteral(" (%1)").arg(QString::fromUtf8(disambiguation));
            if (!isNoWords(QString::fromUtf8(source))) {
                QMutexLocker lock(&m_mutex);
                m_found.insert(key);
            }
        }
        return QString();
    }

    // "context | source" of every text caught since the last clear(), sorted.
    QStringList found() const
    {
        QMutexLocker lock(&m_mutex);
        QStringList list(m_found.cbegin(), m_found.cend());
        list.sort();
        return list;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_found.clear();
    }

    // Numbers, times, addresses and signs; and the names of protocols and standards, which
    // every language writes as they stand.
    static bool isNoWords(const QString &text)
    {
        static const QRegularExpression data(QStringLiteral("^[\\d\\s.:/%,;+\\-_()\\[\\]~*#|<>=xX]*$"));
        static const QSet<QString> names{QStringLiteral("TCP/IP"), QStringLiteral("DDNS"), QStringLiteral("FTP"),
                                         QStringLiteral("PPPoE"),  QStringLiteral("RTSP"), QStringLiteral("UART"),
                                         QStringLiteral("PTZ"),    QStringLiteral("DAS")};
        return data.match(text).hasMatch() || names.contains(text.trimmed());
    }

private:
    mutable QMutex m_mutex;
    mutable QSet<QString> m_found;
    bool m_installed = false;
};
