#pragma once
// Catches the texts that go through translation without an entry in any installed catalogue.
// Qt asks the translators from the last installed to the first, so this one, installed before
// the program's and Qt's own catalogues, is asked last: it sees the lookups that no catalogue
// answered, however they came (a tr() of a literal that lupdate missed, a text held in a
// variable, a Qt widget's own text). It answers none of them, so the source text is shown as it
// would be without it. A lookup made before the catalogues were all installed (a language change
// retranslating as each of them comes) is asked again when found() is read: only what the
// installed catalogues still do not answer then counts. Texts that are no words (numbers, times,
// signs) and the names every language writes as they stand are not counted.

#include <QByteArray>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <tuple>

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
        Q_UNUSED(n); // a catalogue holds a text with its plural forms or not at all
        if (t_probing) {
            t_reached = true;
            return QString();
        }
        if (source && *source && !isNoWords(context, QString::fromUtf8(source))) {
            QMutexLocker lock(&m_mutex);
            m_lookups.insert({QByteArray(context), QByteArray(source), QByteArray(disambiguation)});
        }
        return QString();
    }

    // "context | source (disambiguation)" of every text caught since the last clear() that the
    // catalogues installed now still do not answer, sorted.
    QStringList found() const
    {
        QSet<Lookup> lookups;
        {
            QMutexLocker lock(&m_mutex);
            lookups = m_lookups;
        }
        QStringList list;
        for (const Lookup &l : std::as_const(lookups)) {
            t_probing = true;
            t_reached = false;
            QCoreApplication::translate(l.context.constData(), l.source.constData(),
                                        l.disambiguation.isEmpty() ? nullptr : l.disambiguation.constData());
            t_probing = false;
            if (!t_reached)
                continue;
            QString key = QStringLiteral("%1 | %2").arg(QString::fromUtf8(l.context), QString::fromUtf8(l.source));
            if (!l.disambiguation.isEmpty())
                key += QStringLiteral(" (%1)").arg(QString::fromUtf8(l.disambiguation));
            list << key;
        }
        list.removeDuplicates();
        list.sort();
        return list;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lookups.clear();
    }

    // Numbers, times, addresses and signs; the names of protocols, video standards and picture
    // sizes, which every language writes as they stand; and what Qt looks up without showing it.
    static bool isNoWords(const char *context, const QString &text)
    {
        static const QRegularExpression data(QStringLiteral("^[\\d\\s.:/%,;+\\-_()\\[\\]~*#|<>=xX]*$"));
        static const QSet<QString> names{
            // protocols and services
            QStringLiteral("TCP/IP"), QStringLiteral("DDNS"), QStringLiteral("FTP"), QStringLiteral("PPPoE"),
            QStringLiteral("RTSP"), QStringLiteral("UART"), QStringLiteral("PTZ"), QStringLiteral("DAS"),
            // the DDNS page's service providers
            QStringLiteral("DynDNS"), QStringLiteral("NO-IP"), QStringLiteral("Oray"),
            // video standards and the encoder's picture sizes
            QStringLiteral("PAL"), QStringLiteral("NTSC"), QStringLiteral("D1"), QStringLiteral("HD1"),
            QStringLiteral("BCIF"), QStringLiteral("CIF"), QStringLiteral("QCIF"), QStringLiteral("VGA"),
            QStringLiteral("QVGA"), QStringLiteral("SVCD"), QStringLiteral("QQVGA"), QStringLiteral("ND1"),
            QStringLiteral("960H"), QStringLiteral("720P"), QStringLiteral("960P"), QStringLiteral("UXGA"),
            QStringLiteral("1080P"), QStringLiteral("WUXGA"), QStringLiteral("2.5M"), QStringLiteral("3M"),
            QStringLiteral("5M"), QStringLiteral("1080N"), QStringLiteral("4M"), QStringLiteral("6M"),
            QStringLiteral("8M"), QStringLiteral("12M"), QStringLiteral("4K"), QStringLiteral("720N"),
            QStringLiteral("WSVGA"), QStringLiteral("NHD"), QStringLiteral("3M_N"), QStringLiteral("4M_N"),
            QStringLiteral("5M_N"), QStringLiteral("4K_N")};
        const QLatin1String qtContext(context ? context : "");
        // The layout direction Qt reads from its catalogue, and the key names it reads a
        // shortcut written as text with (each Qt catalogue lacks some; the keys shown, such as
        // Ctrl in a line edit's menu, are in all of them). The error texts Qt makes for every
        // failed file open and statement (a file that is optional, a table made when it is
        // there already), which the program only writes to its logs, and the names the tab
        // bar's scroll arrows give to assistive tools: Qt's Russian catalogue lacks some.
        if ((qtContext == QLatin1String("QGuiApplication") && text == QLatin1String("QT_LAYOUT_DIRECTION"))
            || qtContext == QLatin1String("QShortcut") || qtContext == QLatin1String("QIODevice")
            || qtContext == QLatin1String("QSQLiteResult") || qtContext == QLatin1String("QSQLiteDriver")
            || (qtContext == QLatin1String("QTabBar")
                && (text == QLatin1String("Scroll Left") || text == QLatin1String("Scroll Right"))))
            return true;
        return data.match(text).hasMatch() || names.contains(text.trimmed());
    }

private:
    struct Lookup
    {
        QByteArray context;
        QByteArray source;
        QByteArray disambiguation;
        bool operator==(const Lookup &o) const
        {
            return std::tie(context, source, disambiguation) == std::tie(o.context, o.source, o.disambiguation);
        }
        friend size_t qHash(const Lookup &l, size_t seed = 0)
        {
            return qHashMulti(seed, l.context, l.source, l.disambiguation);
        }
    };

    static inline thread_local bool t_probing = false;
    static inline thread_local bool t_reached = false;
    mutable QMutex m_mutex;
    mutable QSet<Lookup> m_lookups;
    bool m_installed = false;
};
