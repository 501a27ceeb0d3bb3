/*
 * Checks the notice that DamageNotice words from reports about damaged files, unreadable passwords
 * and a user store without users. Each row holds its reports as split strings and the full text
 * expected for them; text() replays the reports into a fresh notice and compares the result. The
 * expected texts also fix the order of the sentences: files kept aside, then password rows, then
 * the empty store, whatever order the reports came in. The texts are compared word for word, so a
 * change of wording in DamageNotice has to be made here too.
 */
#include <QtTest>

#include "core/DamageNotice.h"

// Reports as "kept|file|copy", "rows|file|name,name" and "empty|file", in the order they came.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestDamageNotice : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<QList<QStringList>>("reports");
        QTest::addColumn<QString>("expected");
        // Cuts each line at the bars only: "rows|/u/devices.db|Gate,Door" becomes three strings,
        // and the names stay joined until text() splits them at the comma.
        const auto reports = [](std::initializer_list<const char *> lines) {
            QList<QStringList> list;
            for (const char *line : lines)
                list.append(QString::fromUtf8(line).split(QLatin1Char('|')));
            return list;
        };
        // The wording for more than one file. It lists bare file names, while the wording for a
        // single file gives full paths.
        const QString many = QStringLiteral(
            "These files were damaged: %1. Each is kept beside with \"damaged\" and the "
            "time in its name, and the program goes on with new, empty ones.");
        QTest::newRow("nothing") << QList<QStringList>{} << QString();
        QTest::newRow("one file, with its copy")
            << reports({"kept|/u/devices.db|/u/devices.db.damaged"})
            << QStringLiteral(
                   "The file /u/devices.db was damaged. It is kept as /u/devices.db.damaged, and the program "
                   "goes on with a new, empty one.");
        // devices.db is reported last but named first; view.db and tour.db keep the order of their
        // reports.
        QTest::newRow("three files, the device list first")
            << reports({"kept|/u/view.db|/u/view.db.d", "kept|/u/tour.db|/u/tour.db.d",
                        "kept|/u/devices.db|/u/devices.db.d"})
            << many.arg(QStringLiteral("devices.db, view.db, tour.db"));
        // Three reports leave two different files, so the wording for several files still applies.
        QTest::newRow("the same file said twice is named once")
            << reports({"kept|/u/tour.db|/u/tour.db.d", "kept|/u/tour.db|/u/tour.db.d", "kept|/u/view.db|/u/view.db.d"})
            << many.arg(QStringLiteral("tour.db, view.db"));
        // The two reports on devices.db merge into one sentence, and Door, named in both, appears
        // once. That sentence comes before the one for users.db, although users.db was reported
        // first.
        QTest::newRow("rows of two stores, the device list first, names joined")
            << reports({"rows|/p/users.db|bob", "rows|/u/devices.db|Gate,Door", "rows|/u/devices.db|Door,Yard"})
            << QStringLiteral("In devices.db the stored passwords of Gate, Door, Yard could not be read: they are left "
                              "empty until entered again. In users.db the stored passwords of bob could not be read: "
                              "they are left empty until entered again.");
        // Of seven names the first four are written out, and the remainder is counted: 7 - 4 = 3.
        QTest::newRow("many rows: the first four and a count")
            << reports({"rows|/i/devices.backup|a,b,c,d,e,f,g"})
            << QStringLiteral("In devices.backup the stored passwords of a, b, c, d and 3 more could not be read: "
                              "they are left empty until entered again.");
        QTest::newRow("a file kept, rows and an empty user store in one notice")
            << reports({"empty|/p/users.db", "rows|/u/devices.db|Gate", "kept|/u/tour.db|/u/tour.db.d"})
            << QStringLiteral("The file /u/tour.db was damaged. It is kept as /u/tour.db.d, and the program goes on "
                              "with a new, empty one. In devices.db the stored passwords of Gate could not be read: "
                              "they are left empty until entered again. The file /p/users.db holds no user, so nobody "
                              "can log in. Without the file the program starts again with the built-in "
                              "administrator.");
    }

    void text()
    {
        QFETCH(QList<QStringList>, reports);
        QFETCH(QString, expected);
        DamageNotice notice;
        // A first word other than "kept" or "rows" counts as a store without users. Such a report
        // has only two parts, so at(2) must not be reached for it.
        for (const QStringList &r : reports) {
            if (r.at(0) == QLatin1String("kept"))
                notice.keptAside(r.at(1), r.at(2));
            else if (r.at(0) == QLatin1String("rows"))
                notice.rowsDamaged(r.at(1), r.at(2).split(QLatin1Char(',')));
            else
                notice.holdsNoUser(r.at(1));
        }
        // A notice must be empty exactly when its text is, which the row "nothing" covers.
        QCOMPARE(notice.isEmpty(), expected.isEmpty());
        QCOMPARE(notice.text(), expected);
    }
};

QTEST_GUILESS_MAIN(TestDamageNotice)
#include "tst_damagenotice.moc"
