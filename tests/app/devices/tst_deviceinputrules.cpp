/*
 * Runs table-driven checks on plain functions: the column-width arithmetic, the checks on device,
 * network and group input, the placement of the address editor, and the copying of text into
 * fixed-size byte fields. Qt Test pairs functions by name: it calls X_data first to fill a table,
 * then runs X once for each row, and QFETCH reads that row's values by column name. In the input
 * tables the last column is the exact toast expected, and an empty one means that the input is
 * accepted. The test functions share no state, so they can run alone or in any order.
 */
#include <QtTest>

#include "pagekit/ColumnFit.h"

#include "devicemanager/CItemModifyIPDelegate.h"
#include "devices/DeviceInputRules.h"

using namespace DeviceInputRules;

// The input rules of the device dialogs: what is refused before anything reaches a device, and
// with which toast.
class tst_deviceinputrules : public QObject
{
    Q_OBJECT

private slots:
    // Columns narrower than their header grow; the room comes from the roomiest columns; where
    // there is none the table grows instead of cutting a header.
    void columnsFitHeaders_data()
    {
        // Each row streams its values in the order of these columns and with their types, and
        // QFETCH must name the same column and type. Widths are what the columns have, needs are
        // what their headers ask for, index by index.
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("needs");
        QTest::addColumn<QList<int>>("fitted");
        QTest::newRow("all fit") << QList<int>{80, 80, 160} << QList<int>{50, 60, 70} << QList<int>{80, 80, 160};
        // Column 0 lacks 97 - 73 = 24. Column 1 could spare 13 and column 2 could spare 76, so all
        // 24 come from column 2: 146 - 24 = 122. The total stays 292.
        QTest::newRow("room from the widest")
            << QList<int>{73, 73, 146} << QList<int>{97, 60, 70} << QList<int>{97, 73, 122};
        // Column 0 lacks 80 and the other two can spare 40 each, so both end exactly at their need
        // and the total stays 240.
        QTest::newRow("room from several")
            << QList<int>{40, 100, 100} << QList<int>{120, 60, 60} << QList<int>{120, 60, 60};
        // Column 1 is already at its need and can spare nothing, so the 30 missing in column 0
        // widen the table from 100 to 130.
        QTest::newRow("no room: the table grows") << QList<int>{50, 50} << QList<int>{80, 50} << QList<int>{80, 50};
        // The needs list may be shorter than the widths. Columns 1 and 2 have no entry and count
        // as able to give; they are equally roomy, and the whole 20 come from the first of them
        // instead of being shared.
        QTest::newRow("columns without a need") << QList<int>{50, 50, 50} << QList<int>{70} << QList<int>{70, 30, 50};
    }

    // Checks the exact widths first, then the rule behind them, so that a row with a wrongly
    // worked expectation is caught as well.
    void columnsFitHeaders()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, needs);
        QFETCH(QList<int>, fitted);
        const QList<int> got = ColumnFit::fitToHeaders(widths, needs);
        QCOMPARE(got, fitted);
        // Bounded by needs, which can be the shorter list. Indexing got is within range because a
        // failed QCOMPARE has already left the function, so got has the length of fitted here.
        for (int i = 0; i < needs.size(); ++i)
            QVERIFY(got[i] >= needs[i]);
    }

    // Columns wider in all than the room give way down to their floors, the one most above its
    // floor first; where the floors alone need more, they stay at the floors.
    void columnsGiveWay_data()
    {
        // Floors are the least widths the columns may be cut to, and room is the width available
        // for all of them together.
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("floors");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<int>>("fitted");
        // 300 fits into 400, and the 100 left over are not handed out: this function narrows
        // columns but does not stretch them here.
        QTest::newRow("all fit") << QList<int>{100, 100, 100} << QList<int>{50, 50, 50} << 400
                                 << QList<int>{100, 100, 100};
        // 400 must shrink by 60. Column 0 is 150 above its floor and the others 50, and after
        // giving 60 it is still 90 above, so it stays the one to give throughout: 200 - 60 = 140.
        QTest::newRow("from the one most above its floor")
            << QList<int>{200, 100, 100} << QList<int>{50, 50, 50} << 340 << QList<int>{140, 100, 100};
        // The excess is 186 - 126 = 60, exactly what column 0 has above its floor. Column 1 starts
        // at its floor of 86 and must not lose a pixel.
        QTest::newRow("a column at its floor keeps it (the row's buttons)")
            << QList<int>{100, 86} << QList<int>{40, 86} << 126 << QList<int>{40, 86};
        // The floors add up to 170 against a room of 100, so the result is wider than the room. A
        // caller can't rely on the sum fitting.
        QTest::newRow("the floors need more: they stay at the floors")
            << QList<int>{100, 100} << QList<int>{80, 90} << 100 << QList<int>{80, 90};
        // A floor is a limit for shrinking, not a minimum to grow to: column 0 stays at 60
        // although its floor is 90. Column 1 gives the whole excess, 260 - 200 = 60, and ends at
        // 140.
        QTest::newRow("a floor above the width keeps the width")
            << QList<int>{60, 200} << QList<int>{90, 50} << 200 << QList<int>{60, 140};
    }

    // The widths are compared whole, so a change in which column gives first fails here even when
    // the total is still right.
    void columnsGiveWay()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, floors);
        QFETCH(int, room);
        QFETCH(QList<int>, fitted);
        QCOMPARE(ColumnFit::giveWay(widths, floors, room), fitted);
    }

    // Apart from the accepted rows, each row spoils one value and keeps the others acceptable for
    // its login type, so the toast can be traced to that one rule. Keep this when adding rows, or
    // the test starts to depend on the order of the checks.
    void deviceInput_data()
    {
        // The login type decides which fields count: in these rows 0 goes by address and port, 2
        // by serial, and 5 by IPv6 address.
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");

        // The length is counted in UTF-8 bytes and not in characters: 63 bytes pass and 64 already
        // bring this toast.
        const QString limit = QStringLiteral("Device name Maximum character limit is 64");
        const QString cjk21 = QString(21, QChar(0x8BBE)); // 63 bytes of UTF-8
        QTest::newRow("valid address") << 0 << "cam"
                                       << "192.168.1.10"
                                       << "34567"
                                       << ""
                                       << "admin"
                                       << ""
                                       << "";
        QTest::newRow("empty name") << 0 << ""
                                    << "1.2.3.4"
                                    << "34567"
                                    << ""
                                    << "admin"
                                    << ""
                                    << "Device name is Empty!";
        QTest::newRow("63 bytes") << 0 << QString(63, 'n') << "1.2.3.4"
                                  << "1"
                                  << ""
                                  << "admin"
                                  << ""
                                  << "";
        QTest::newRow("64 bytes") << 0 << QString(64, 'n') << "1.2.3.4"
                                  << "1"
                                  << ""
                                  << "admin"
                                  << "" << limit;
        // Together with the next row this shows that bytes count: 21 characters of three bytes
        // make 63 and pass, a 22nd makes 66 and is refused, though 22 characters are far below the
        // limit.
        QTest::newRow("63 bytes of CJK") << 0 << cjk21 << "1.2.3.4"
                                         << "1"
                                         << ""
                                         << "admin"
                                         << ""
                                         << "";
        QTest::newRow("66 bytes of CJK") << 0 << cjk21 + QChar(0x5907) << "1.2.3.4"
                                         << "1"
                                         << ""
                                         << "admin"
                                         << "" << limit;
        QTest::newRow("slash in name") << 0 << "a/b"
                                       << "1.2.3.4"
                                       << "1"
                                       << ""
                                       << "admin"
                                       << ""
                                       << "Device name can't contains ?\\/*\"<>|'";
        QTest::newRow("no address") << 0 << "cam"
                                    << ""
                                    << "34567"
                                    << ""
                                    << "admin"
                                    << ""
                                    << "Input IP or Domain!";
        QTest::newRow("address too long") << 0 << "cam" << QString(64, 'h') << "34567"
                                          << ""
                                          << "admin"
                                          << ""
                                          << "IP or Domain is too long!";
        // One text serves an empty port, a port out of range and a port that isn't a number, so
        // the rows below differ only in the port.
        const QString badPort = QStringLiteral("Port must be a number from 1 to 65535!");
        QTest::newRow("port 0") << 0 << "cam"
                                << "1.2.3.4"
                                << "0"
                                << ""
                                << "admin"
                                << "" << badPort;
        QTest::newRow("port 65536") << 0 << "cam"
                                    << "1.2.3.4"
                                    << "65536"
                                    << ""
                                    << "admin"
                                    << "" << badPort;
        // The highest valid port; with the port 1 used in other accepted rows, both ends of the
        // range are covered.
        QTest::newRow("port 65535") << 0 << "cam"
                                    << "1.2.3.4"
                                    << "65535"
                                    << ""
                                    << "admin"
                                    << ""
                                    << "";
        // The whole text must be a number; the leading 34 is not taken on its own.
        QTest::newRow("port text") << 0 << "cam"
                                   << "1.2.3.4"
                                   << "34x"
                                   << ""
                                   << "admin"
                                   << "" << badPort;
        QTest::newRow("port empty") << 0 << "cam"
                                    << "1.2.3.4"
                                    << ""
                                    << ""
                                    << "admin"
                                    << "" << badPort;
        // Address and port are empty in the serial rows, and the accepted ones show that login
        // type 2 doesn't ask for them. Lengths 10, 12 and 16 pass, while 11, between two valid
        // lengths, does not.
        QTest::newRow("serial 11 digits") << 2 << "cam"
                                          << ""
                                          << ""
                                          << "0123456789a"
                                          << "admin"
                                          << ""
                                          << "Wrong serial format!";
        QTest::newRow("serial 10") << 2 << "cam"
                                   << ""
                                   << ""
                                   << "0123456789"
                                   << "admin"
                                   << ""
                                   << "";
        QTest::newRow("serial 12") << 2 << "cam"
                                   << ""
                                   << ""
                                   << "0123456789ab"
                                   << "admin"
                                   << ""
                                   << "";
        QTest::newRow("serial 16") << 2 << "cam"
                                   << ""
                                   << ""
                                   << "0123456789abcdef"
                                   << "admin"
                                   << ""
                                   << "";
        // The port is valid and the address column is empty. For login type 5 the test copies that
        // column into the IPv6 field, which is then the one missing.
        QTest::newRow("no ipv6") << 5 << "cam"
                                 << ""
                                 << "34567"
                                 << ""
                                 << "admin"
                                 << ""
                                 << "Input ipv6 address!";
        QTest::newRow("no user") << 0 << "cam"
                                 << "1.2.3.4"
                                 << "1"
                                 << ""
                                 << ""
                                 << ""
                                 << "User name is Empty!";
        // Only 22 characters, but three bytes each in UTF-8, 66 in all: the password limit counts
        // bytes too.
        QTest::newRow("password too long") << 0 << "cam"
                                           << "1.2.3.4"
                                           << "1"
                                           << ""
                                           << "admin" << QString(22, QChar(0x5BC6)) << "Password is too long!";
        // What the device store could not read back after a restart is refused here.
        const QString control = "Password can't contain a tab, a line break or another control character!";
        // The percent encoding keeps the control characters out of the test names, so a tab shows
        // as pass%09word and each row has a readable name of its own. The escape \x7f ends before
        // the w because w is not a hexadecimal digit.
        for (const char *password : {"pass\tword", "password\n", "pass\rword", "pass\x7fword"})
            QTest::addRow("password %s", QByteArray(password).toPercentEncoding().constData())
                << 0 << "cam"
                << "1.2.3.4"
                << "1"
                << ""
                << "admin" << QString::fromLatin1(password) << control;
        // Characters beyond ASCII are allowed. The text is decoded from UTF-8 first; read as
        // Latin-1, the byte 0x82 of the euro sign would become a control character.
        QTest::newRow("password in UTF-8") << 0 << "cam"
                                           << "1.2.3.4"
                                           << "1"
                                           << ""
                                           << "admin" << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac") << "";
    }

    // Compares the whole toast, so a row also fails when the input is refused for another reason
    // than the one it names. An accepted row matches whether the function returns a null or an
    // empty string, since QString compares them as equal.
    void deviceInput()
    {
        QFETCH(int, loginType);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, serial);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        DeviceInput in;
        in.loginType = loginType;
        in.name = name;
        in.address = address;
        // The table has one address column for both kinds. For login type 5 its text goes into
        // both fields, otherwise the IPv6 field stays empty.
        in.ipv6 = loginType == 5 ? address : QString();
        in.port = port;
        in.cloudId = serial;
        in.userName = user;
        in.password = password;
        DeviceRequest out;
        QCOMPARE(checkDeviceInput(in, &out), toast);
    }

    // The table test looks at the toast alone; this one checks what an accepted input leaves in
    // the request.
    void requestCarriesTheCheckedValues()
    {
        DeviceInput in;
        in.loginType = 2;
        in.name = QStringLiteral("cloud");
        in.cloudId = QStringLiteral("0123456789ab");
        in.userName = QStringLiteral("admin");
        DeviceRequest out;
        QVERIFY(checkDeviceInput(in, &out).isEmpty());
        // The request does not carry the serial as typed: the 12 characters are followed by an
        // underscore and twelve zeros.
        QCOMPARE(out.serial, QStringLiteral("0123456789ab_000000000000"));

        // The same input and request objects are used again, with the serial still set. Login type
        // 5 must take its address from the IPv6 field and turn the port text into a number,
        // whatever the first call left behind.
        in.loginType = 5;
        in.ipv6 = QStringLiteral("fe80::1");
        in.port = QStringLiteral("8000");
        QVERIFY(checkDeviceInput(in, &out).isEmpty());
        QCOMPARE(out.address, QStringLiteral("fe80::1"));
        QCOMPARE(out.port, 8000);
    }

    // Each refused row spoils one of the three addresses, so the toast tells which one was found
    // wrong.
    void addressChange_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("toast");
        QTest::newRow("valid") << "192.168.1.10"
                               << "255.255.255.0"
                               << "192.168.1.1"
                               << "";
        // The one bits of a mask must be contiguous from the left; here eight zero bits stand
        // before the last octet of ones.
        QTest::newRow("mask with a hole") << "192.168.1.10"
                                          << "255.255.0.255"
                                          << "192.168.1.1"
                                          << "SetSubMarkFailed";
        // With all 32 bits in the mask the subnet is the address alone, so the only gateway inside
        // it is the address itself.
        QTest::newRow("host mask") << "192.168.1.10"
                                   << "255.255.255.255"
                                   << "192.168.1.10"
                                   << "";
        // A zero mask has no hole and would put any gateway in the same subnet, so it needs a
        // refusal of its own.
        QTest::newRow("zero mask") << "192.168.1.10"
                                   << "0.0.0.0"
                                   << "192.168.1.1"
                                   << "SetSubMarkFailed";
        QTest::newRow("gateway elsewhere") << "192.168.1.10"
                                           << "255.255.255.0"
                                           << "192.168.2.1"
                                           << "SetGatewayFailed";
        QTest::newRow("octet 256") << "192.168.1.256"
                                   << "255.255.255.0"
                                   << "192.168.1.1"
                                   << "Invalid IP address!";
        QTest::newRow("three octets") << "192.168.1"
                                      << "255.255.255.0"
                                      << "192.168.1.1"
                                      << "Invalid IP address!";
        // A malformed mask or gateway gets the toast of its own field, as here and in the next
        // row, not the one for an invalid address.
        QTest::newRow("mask octet 300") << "10.0.0.2"
                                        << "255.300.0.0"
                                        << "10.0.0.1"
                                        << "SetSubMarkFailed";
        QTest::newRow("gateway octet 999") << "10.0.0.2"
                                           << "255.0.0.0"
                                           << "10.0.0.999"
                                           << "SetGatewayFailed";
        // An input mask pads short octets with blanks, so blanks beside the digits are ignored and
        // this reads as 255.0.0.0.
        QTest::newRow("mask blanks of an input mask") << "10.0.0.2"
                                                      << "255.  0.  0.  0"
                                                      << "10.0.0.1"
                                                      << "";
        // An octet without any digit is refused and not read as 0.
        QTest::newRow("empty octet") << "10..0.2"
                                     << "255.0.0.0"
                                     << "10.0.0.1"
                                     << "Invalid IP address!";
    }

    void addressChange()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, toast);
        QCOMPARE(checkAddressChange(address, mask, gateway), toast);
    }

    // The search table's network-settings editor checks the port too, before anything is sent.
    void lanSettings_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("toast");
        const QString badPort = QStringLiteral("Port must be a number from 1 to 65535!");
        QTest::newRow("valid") << "10.0.0.2"
                               << "34567"
                               << "10.0.0.1"
                               << "";
        QTest::newRow("empty port") << "10.0.0.2"
                                    << ""
                                    << "10.0.0.1" << badPort;
        QTest::newRow("port 0") << "10.0.0.2"
                                << "0"
                                << "10.0.0.1" << badPort;
        QTest::newRow("port 65536") << "10.0.0.2"
                                    << "65536"
                                    << "10.0.0.1" << badPort;
        // The value 80 would be in range, but the sign is refused: a port consists of digits only.
        QTest::newRow("port with a sign") << "10.0.0.2"
                                          << "+80"
                                          << "10.0.0.1" << badPort;
        QTest::newRow("address octet 256") << "10.0.0.256"
                                           << "80"
                                           << "10.0.0.1"
                                           << "Invalid IP address!";
        QTest::newRow("gateway elsewhere") << "10.0.0.2"
                                           << "80"
                                           << "11.0.0.1"
                                           << "SetGatewayFailed";
    }

    void lanSettings()
    {
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, gateway);
        QFETCH(QString, toast);
        QCOMPARE(checkLanSettings(address, port, QStringLiteral("255.0.0.0"), gateway), toast);
    }

    // The network-settings editor hangs from the top of its cell, centred on it.
    void addressEditorPlacement_data()
    {
        // The editor is 170 by 154 whatever the cell's size. Its left edge is the cell's left
        // minus half the difference of the widths, and its top is the cell's top.
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QRect>("editor");
        // 300 - (170 - 124) / 2 = 277, so the editor sticks out by 23 on both sides.
        QTest::newRow("narrow cell") << QRect(300, 44, 124, 22) << QRect(277, 44, 170, 154);
        // The difference is negative here, 170 - 200 = -30, which moves the editor 15 to the
        // right, inside the cell.
        QTest::newRow("wide cell") << QRect(300, 44, 200, 22) << QRect(315, 44, 170, 154);
        // 45 / 2 is cut to 22, so the odd pixel goes to the right side. The result may be
        // negative: it isn't pushed back to 0.
        QTest::newRow("odd difference") << QRect(0, 0, 125, 22) << QRect(-22, 0, 170, 154);
    }

    void addressEditorPlacement()
    {
        QFETCH(QRect, cell);
        QFETCH(QRect, editor);
        QCOMPARE(CItemModifyIPDelegate::editorRect(cell), editor);
    }

    // A field holds UTF-8 in a fixed number of bytes with a terminating zero, so 64 bytes leave
    // room for 63 of text. Text that is too long is shortened without leaving half a character
    // behind.
    void fieldsAreCutOnCharacterBoundaries()
    {
        // Filled with x beforehand, so that a zero found later was written by copyToField and was
        // not there by chance.
        char field[64];
        std::memset(field, 'x', sizeof field);
        // 62 ASCII bytes and a three-byte character: the character does not fit whole.
        const QString text = QString(62, 'a') + QChar(0x8BBE);
        // 62 + 3 = 65 bytes are too many. A cut at 63 would keep the first byte of the last
        // character alone, so the cut falls back to 62. The last byte of the field must be zero as
        // well, not just the one after the text.
        copyToField(field, text);
        QCOMPARE(int(strlen(field)), 62);
        QCOMPARE(field[63], '\0');
        QCOMPARE(fieldText(field), QString(62, 'a'));

        // 21 characters of three bytes fill the 63 bytes exactly, so nothing is cut.
        copyToField(field, QString(21, QChar(0x8BBE)));
        QCOMPARE(int(strlen(field)), 63);
        QCOMPARE(fieldText(field), QString(21, QChar(0x8BBE)));

        // The é takes bytes 2 and 3, so a limit of 2 would split it and only the a remains. A
        // limit of 0 gives an empty result.
        QCOMPARE(cutUtf8(QStringLiteral("a\u00e9b"), 2), QByteArray("a"));
        QCOMPARE(cutUtf8(QStringLiteral("abc"), 0), QByteArray());
        // No terminating zero: fieldText must stop at the end of the array, after 4 bytes, instead
        // of searching on for one.
        char unterminated[4] = {'a', 'b', 'c', 'd'};
        QCOMPARE(fieldText(unterminated), QStringLiteral("abcd"));
    }

    // Group names share the byte limit of device names but have their own forbidden character.
    void groupName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        QTest::newRow("63 bytes") << QString(63, 'g') << "";
        QTest::newRow("64 bytes") << QString(64, 'g') << "Group name Maximum character limit is 64";
        QTest::newRow("empty") << ""
                               << "Input group name!";
        // The name is not trimmed before the check for emptiness, so a single blank counts as a
        // name.
        QTest::newRow("one blank") << " "
                                   << "";
        QTest::newRow("apostrophe") << "it's"
                                    << "Group name can't contains American single quotes!";
        // Accepted here, although the toast for device names lists the double quote among the
        // characters it refuses.
        QTest::newRow("double quote") << "a\"b"
                                      << "";
    }

    void groupName()
    {
        QFETCH(QString, name);
        QFETCH(QString, toast);
        QCOMPARE(checkGroupName(name), toast);
    }
};

// Runs without an application object, which is enough for functions on strings, numbers and
// rectangles. A test that creates a widget would need QTEST_MAIN. The moc include below is needed
// because the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(tst_deviceinputrules)
#include "tst_deviceinputrules.moc"
