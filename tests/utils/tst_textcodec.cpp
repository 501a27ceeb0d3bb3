#include <QtTest>

#include <cstring>

#include "TextCodec.h"

class tst_textcodec : public QObject
{
    Q_OBJECT
private slots:
    void deviceTextIsGbk()
    {
        const QString text = QString::fromUtf8("中文 ch1");
        const QByteArray gbk = toDeviceText(text);
        QCOMPARE(gbk, QByteArray("\xD6\xD0\xCE\xC4 ch1"));
        QCOMPARE(fromDeviceText(gbk.constData(), size_t(gbk.size())), text);
        // Stops at the NUL or the field's end, whichever comes first.
        const char field[8] = {'\xD6', '\xD0', 'a', '\0', 'z', 'z', 'z', 'z'};
        QCOMPARE(fromDeviceText(field, sizeof(field)), QString::fromUtf8("中a"));
        QCOMPARE(fromDeviceText(field, 2), QString::fromUtf8("中"));
        QCOMPARE(fromDeviceText("abcdef", 3), QStringLiteral("abc"));
        // Plain ASCII passes as it is; a character past it anywhere still goes through GBK.
        QCOMPARE(toDeviceText(QStringLiteral("admin")), QByteArray("admin"));
        QCOMPARE(toDeviceText(QString::fromUtf8("ch1 中")), QByteArray("ch1 \xD6\xD0"));
        QCOMPARE(fromDeviceText("ch1 \xD6\xD0", 6), QString::fromUtf8("ch1 中"));
        QCOMPARE(fromDeviceText(nullptr, 5), QString());
        QCOMPARE(fromLocalField("\xE4\xB8\xAD"
                                "b\0c",
                                8),
                 QString::fromUtf8("中b"));
    }

    void copyToFieldCutsOnCharacterBoundary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fieldSize");
        QTest::addColumn<QString>("expected");
        const QString cjk = QString::fromUtf8("a中文"); // 1 + 3 + 3 bytes of UTF-8
        QTest::newRow("fits") << cjk << 8 << cjk;
        QTest::newRow("cut inside second") << cjk << 7 << QString::fromUtf8("a中");
        QTest::newRow("cut inside first") << cjk << 4 << QStringLiteral("a");
        QTest::newRow("exact first") << cjk << 5 << QString::fromUtf8("a中");
        QTest::newRow("emoji") << QString::fromUtf8("x😀") << 5 << QStringLiteral("x");
        QTest::newRow("ascii") << QStringLiteral("abcdef") << 4 << QStringLiteral("abc");
        QTest::newRow("one byte") << QStringLiteral("abc") << 1 << QString();
    }
    void copyToFieldCutsOnCharacterBoundary()
    {
        QFETCH(QString, text);
        QFETCH(int, fieldSize);
        QFETCH(QString, expected);
        QByteArray buffer(fieldSize + 4, '#');
        const size_t copied = copyToField(buffer.data(), size_t(fieldSize), text);
        QCOMPARE(int(copied), expected.toUtf8().size());
        QCOMPARE(QString::fromUtf8(buffer.constData()), expected);
        QCOMPARE(buffer.mid(fieldSize), QByteArray(4, '#'));
        for (int i = int(copied); i < fieldSize; ++i)
            QCOMPARE(buffer.at(i), '\0');
        // The UTF-8 byte form is cut the same way.
        QByteArray again(fieldSize, '#');
        QCOMPARE(copyToField(again.data(), size_t(fieldSize), text.toUtf8()), copied);
        QCOMPARE(QString::fromUtf8(again.constData()), expected);
    }

    void copyToDeviceFieldCutsOnGbkBoundary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fieldSize");
        QTest::addColumn<QByteArray>("expected");
        const QString cjk = QString::fromUtf8("a中文"); // 1 + 2 + 2 bytes of GBK
        QTest::newRow("fits") << cjk << 6 << QByteArray("a\xD6\xD0\xCE\xC4");
        QTest::newRow("cut inside second") << cjk << 5 << QByteArray("a\xD6\xD0");
        QTest::newRow("cut inside first") << cjk << 3 << QByteArray("a");
        QTest::newRow("ascii") << QStringLiteral("camera") << 4 << QByteArray("cam");
    }
    void copyToDeviceFieldCutsOnGbkBoundary()
    {
        QFETCH(QString, text);
        QFETCH(int, fieldSize);
        QFETCH(QByteArray, expected);
        QByteArray buffer(fieldSize + 4, '#');
        QCOMPARE(int(copyToDeviceField(buffer.data(), size_t(fieldSize), text)), expected.size());
        QCOMPARE(QByteArray(buffer.constData()), expected);
        QCOMPARE(buffer.mid(fieldSize), QByteArray(4, '#'));
    }

    void cutUtf8KeepsWholeCharacters()
    {
        const QString text = QString::fromUtf8("ab中😀"); // 2 + 3 + 4 bytes
        QCOMPARE(cutUtf8(text, 100), text);
        QCOMPARE(cutUtf8(text, 8), QString::fromUtf8("ab中"));
        QCOMPARE(cutUtf8(text, 4), QStringLiteral("ab"));
        QCOMPARE(cutUtf8(text, 0), QString());
    }
};

QTEST_GUILESS_MAIN(tst_textcodec)
#include "tst_textcodec.moc"
