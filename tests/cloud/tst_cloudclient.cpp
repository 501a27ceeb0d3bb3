// The cloud client library against the fake cloud server on loopback: messages, answers,
// results and the failures of the exchange. Quiet seconds pass through FakeCloudNetwork.

#include <QtTest>

#include <cstring>
#include <string>

#include "CloudRequest.h"
#include "FakeCloudNetwork.h"
#include "FakeCloudServer.h"
#include "cloudclient.h"

namespace {
using Behaviour = FakeCloudServer::Behaviour;

// Everything but serial and name is fixed, so tests can expect "admin" and "devpw" for each device
// made here.
FakeCloudDevice device(const std::string &serial, const std::string &name)
{
    return FakeCloudDevice{serial, name, "10.1.1.2", "34567", "admin", "devpw"};
}

// A device-list answer with `count` devices, as the server would print it.
std::string deviceListAnswer(int count, bool withLogin = true)
{
    // The serials run from SN0 upwards. Without the log-in name the list is still well-formed XML,
    // but the client is expected to refuse it with -1.
    std::string xml = "<DeviceList>\n";
    for (int i = 0; i < count; ++i) {
        xml += "    <Device>\n        <DeviceID>SN" + std::to_string(i) + "</DeviceID>\n";
        if (withLogin)
            xml += "        <LoginName>admin</LoginName>\n";
        xml += "    </Device>\n";
    }
    xml += "</DeviceList>\n";
    // 5031 is the answer to the device-list request, which goes out as 5030.
    return FakeCloudServer::frame(102, 5031, int32_t(xml.size()), 0, xml);
}

// The inner text goes in as it is, without escaping, so the rows can set counts and elements that
// contradict each other.
std::string updateAnswer(const std::string &inner)
{
    const std::string xml = "<UpdateMessage>" + inner + "</UpdateMessage>";
    return FakeCloudServer::frame(102, 5111, int32_t(xml.size()), 0, xml);
}

// Gives records a known byte pattern, so a test can tell which ones the client wrote. It
// overwrites the objects' raw bytes, so T must be a plain record; n counts records, not bytes.
template <typename T> void fillWith(T *records, int n, unsigned char byte)
{
    std::memset(static_cast<void *>(records), byte, sizeof(T) * size_t(n));
}

// Each mapped export, called with fixed arguments.
using MappedCall = int32_t (*)();
// Succeeds once per server: a second call finds the account and returns -23, which
// accountRequests() relies on.
int32_t callRegister()
{
    return TernCloudClient_UserRegister("newbie", "pw", "n@example.org");
}
// The account "owner" is created in init(), so an undisturbed exchange gives 1 and any other
// result comes from what the test changed.
int32_t callCheckValid()
{
    return TernCloudClient_UserCheckValid("owner");
}
// Works only while the password is still the one from init(); after a success "s3cret" is no
// longer valid for "owner".
int32_t callChangePsw()
{
    return TernCloudClient_ChangePsw("owner", "s3cret", "fresh");
}
// Sets the new password without naming the old one, unlike callChangePsw().
int32_t callRestorePsw()
{
    return TernCloudClient_RestorePsw("owner", "fresh");
}
// The braces zero the record, so the fields not filled in are empty texts.
int32_t callAddDevice()
{
    CloudNewDevice d{};
    std::strcpy(d.Devmac, "SN77");
    std::strcpy(d.Devname, "porch");
    return TernCloudClient_AddDevice(d, "owner", "s3cret");
}
int32_t callChangeDevInfo()
{
    CloudDeviceInfo d{};
    std::strcpy(d.DeviceID, "SN1");
    std::strcpy(d.Alias, "hall");
    return TernCloudClient_ChangeDevInfo(&d, "owner", "s3cret");
}
int32_t callDelete()
{
    return TernCloudClient_DeleteDevice("SN1", "owner", "s3cret");
}
// Names the source and the target account but no password.
int32_t callCopy()
{
    return TernCloudClient_CopyDeviceInfo("SN1", "owner", "friend", "shared");
}
} // namespace

// The table columns hold function pointers, behaviours and strings; QFETCH can only bring back
// types declared this way.
Q_DECLARE_METATYPE(MappedCall)
Q_DECLARE_METATYPE(Behaviour)
Q_DECLARE_METATYPE(std::string)

class tst_cloudclient : public QObject
{
    Q_OBJECT

    FakeCloudServer *server = nullptr;
    // Holds a reference to the server, so it must be deleted first. The client holds this pointer
    // too, from setNetwork() until it is reset.
    FakeCloudNetwork *network = nullptr;

    // A failed QCOMPARE in here leaves only this helper, not the function that called it. The
    // address is dotted, so the client makes no name lookup.
    void pointClientAtServer() { QCOMPARE(TernCloudClient_Init("127.0.0.1", server->port(), 5000), 1); }

private slots:
    // Qt Test runs this before every test function and every data row, so each row gets fresh
    // accounts, zeroed counters and no leftover raw answer.
    void init()
    {
        server = new FakeCloudServer;
        QVERIFY(server->start());
        server->addAccount("owner", "s3cret");
        server->addAccount("friend", "pw2");
        // The order of binding is the order of the list: deviceList() expects SN1 at index 0 and
        // "garage" at index 2.
        server->addDevice("owner", device("SN1", "gate"));
        server->addDevice("owner", device("SN2", "yard"));
        server->addDevice("owner", device("SN3", "garage"));
        network = new FakeCloudNetwork(*server);
        CloudRequest::setNetwork(network);
        // The server record outlives a single call and even a test, so every row has to point the
        // client at its own new server.
        pointClientAtServer();
    }
    void cleanup()
    {
        // Every request the client made carried a correctly answered challenge.
        QCOMPARE(server->refusedChallenges(), 0);
        // In the "unreachable" row the test has stopped the server already, so stop() has to bear
        // a second call.
        server->stop();
        // Takes the pointer away from the client before the object behind it is deleted.
        CloudRequest::setNetwork(nullptr);
        delete network;
        delete server;
    }

    // The steps build on each other: each check uses the record left by the last
    // TernCloudClient_Init() that returned 1.
    void serverRecord()
    {
        // A null or over-long host leaves the record as it was.
        QCOMPARE(TernCloudClient_Init(nullptr, 1, 5000), -100);
        QCOMPARE(TernCloudClient_Init(std::string(256, 'h').c_str(), 1, 5000), -100);
        // Only works if the two refused calls left the fake server's address and port in place.
        QCOMPARE(TernCloudClient_UserCheckValid("owner"), 1);
        // A dotted address is used without a name lookup; a name is resolved.
        QCOMPARE(network->resolves.load(), 0);
        network->names["cloud.test"] = "127.0.0.1";
        // With port 40000, for example, 105536 is passed, and its low 16 bits are 40000 again.
        QCOMPARE(TernCloudClient_Init("cloud.test", server->port() + 65536, 5000), 1); // low 16 bits
        QCOMPARE(TernCloudClient_UserCheckValid("owner"), 1);
        QVERIFY(network->resolves.load() > 0);
        // An unknown name fails the exchange; the export reports the failed handshake.
        CloudAnswer answer;
        const unsigned char byte = 0;
        CloudServer nowhere{"nowhere.test", server->port(), 0};
        // Called directly to see the inner code; the exports turn it into -30 below.
        QCOMPARE(CloudRequest::exchange(nowhere, &byte, 1, &answer, 1), int32_t(CloudRequest::NoAddress));
        // Init accepts a name that cannot be resolved, because it only stores it; the failure
        // shows with the next request.
        QCOMPARE(TernCloudClient_Init("nowhere.test", server->port(), 5000), 1);
        QCOMPARE(TernCloudClient_UserCheckValid("owner"), -30);
    }

    // The account does not exist and the result is ignored; only the text that reached the server
    // matters. The quotation mark stays as it is, since it needs no entity in element text.
    void requestText()
    {
        // Printed as tinyxml2 prints, texts as entities: a name cannot add elements.
        CloudDeviceInfo devices[kCloudMaxDevices];
        TernCloudClient_GetDeviceByUserName(devices, "a<b>&", "p\"w");
        const auto requests = server->requests();
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].command, 5030);
        QCOMPARE(QByteArray::fromStdString(requests[0].body),
                 QByteArray("<LoginMessage>\n    <UserName>a&lt;b&gt;&amp;</UserName>\n"
                            "    <Password>p\"w</Password>\n</LoginMessage>\n"));
    }

    void requestLimits()
    {
        // A request that does not fit into 1,024 bytes is refused before anything is sent.
        CloudDeviceInfo devices[kCloudMaxDevices];
        // In the layout checked by requestText() the markup takes 83 bytes; with 950 for the name
        // and 2 for the password that makes 1,035.
        QCOMPARE(TernCloudClient_GetDeviceByUserName(devices, std::string(950, 'u').c_str(), "pw"), -100);
        QCOMPARE(TernCloudClient_GetDeviceByUserName(nullptr, "owner", "s3cret"), -100);
        // Not even a handshake took place, so both refusals came before the client connected.
        QCOMPARE(server->handshakes(), 0);
        // The state list: 48 bytes and each serial with "**".
        const char *serials[] = {"ABCDEFGHIJK1", "ABCDEFGHIJK2", "ABCDEFGHIJK3"};
        uint8_t states[3];
        QCOMPARE(TernCloudClient_GetDevicesState(serials, 3, states, 0, 0), 0);
        // Each serial has 12 characters, so 48 + 3 * (12 + 2) = 90.
        QCOMPARE(server->requests().back().length, size_t(90));
        // Serials beyond 8,192 bytes are left out; the count still names all of them.
        std::vector<std::string> many(700, "SERIAL-NUMBER-X");
        // The pointers refer to the strings in `many`, which must not change while they are in
        // use.
        std::vector<const char *> pointers;
        for (const std::string &s : many)
            pointers.push_back(s.c_str());
        std::vector<uint8_t> manyStates(many.size());
        QCOMPARE(TernCloudClient_GetDevicesState(pointers.data(), int32_t(pointers.size()), manyStates.data(), 0, 0),
                 0);
        const FakeCloudServer::Request last = server->requests().back();
        QVERIFY(last.length <= 8192 - 1);
        // One serial takes 15 + 2 = 17 bytes, and all 700 would need 11,900. There is room for
        // (8191 - 48) / 17 = 479 whole ones, which makes 48 + 8143 = 8191 bytes.
        QCOMPARE(last.length, size_t(48 + 17 * ((8192 - 1 - 48) / 17)));
        // The count stands in the first four bytes of the body and stays 700 although only 479
        // serials follow.
        QCOMPARE(cloudwire::readU32(reinterpret_cast<const unsigned char *>(last.body.data())), 700u);
    }

    // An empty `raw` lets the fake server answer from its accounts; any other text is sent in
    // place of that answer. An expected 0 is a success without devices, while negative values are
    // failures.
    void deviceList_data()
    {
        QTest::addColumn<std::string>("user");
        QTest::addColumn<std::string>("password");
        QTest::addColumn<std::string>("raw");
        QTest::addColumn<int>("expected");
        QTest::newRow("three devices") << std::string("owner") << std::string("s3cret") << std::string() << 3;
        QTest::newRow("none bound") << std::string("friend") << std::string("pw2") << std::string() << 0;
        QTest::newRow("unknown account") << std::string("stranger") << std::string("x") << std::string() << -21;
        QTest::newRow("wrong password") << std::string("owner") << std::string("bad") << std::string() << -22;
        // The list is cut to 100 devices and the call still counts as a success.
        QTest::newRow("120 devices") << std::string("owner") << std::string("s3cret") << deviceListAnswer(120) << 100;
        QTest::newRow("device without log-in name")
            << std::string("owner") << std::string("s3cret") << deviceListAnswer(2, false) << -1;
        QTest::newRow("no root element") << std::string("owner") << std::string("s3cret")
                                         << FakeCloudServer::frame(102, 5031, 9, 0, "no xml...") << -1;
        QTest::newRow("malformed") << std::string("owner") << std::string("s3cret")
                                   << FakeCloudServer::frame(102, 5031, 30, 0, "<List><Device><LoginName>a</List>")
                                   << -1;
        // More than the answer area holds: the reading stops, the cut text is refused.
        QTest::newRow("oversized") << std::string("owner") << std::string("s3cret") << deviceListAnswer(4000) << -1;
    }
    // The array has one record more than the client may fill, so a write past the limit lands in
    // memory the test can inspect.
    void deviceList()
    {
        QFETCH(std::string, user);
        QFETCH(std::string, password);
        QFETCH(std::string, raw);
        QFETCH(int, expected);
        if (!raw.empty())
            server->setRawAnswer(raw);
        CloudDeviceInfo devices[kCloudMaxDevices + 1];
        fillWith(devices, kCloudMaxDevices + 1, 0xAB);
        QCOMPARE(TernCloudClient_GetDeviceByUserName(devices, user.c_str(), password.c_str()), expected);
        // Nothing beyond the devices found is written.
        const int written = expected > 0 ? expected : 0;
        // The record after the last one found must still hold the pattern. With three devices that
        // is devices[3]; after a failure it is devices[0], so a failed call may not write at all.
        QCOMPARE(static_cast<unsigned char>(devices[written].DeviceID[0]), 0xAB);
        if (expected == 3) {
            QCOMPARE(QByteArray(devices[0].DeviceID), QByteArray("SN1"));
            QCOMPARE(QByteArray(devices[2].Alias), QByteArray("garage"));
            QCOMPARE(QByteArray(devices[1].LoginName), QByteArray("admin"));
            QCOMPARE(QByteArray(devices[1].LoginPsw), QByteArray("devpw"));
        }
    }

    void longTextsInTheList()
    {
        // A name is cut on a character boundary; a serial too long for its field leaves the
        // device out rather than naming another one.
        server->addDevice("friend", device(std::string(20, 'S'), "x"));
        // The name has 126 + 2 = 128 bytes. The last two form one character that no longer fits
        // whole, so 126 bytes are left.
        server->addDevice("friend", device("OK1", std::string(126, 'n') + "\xC3\xA9"));
        CloudDeviceInfo devices[kCloudMaxDevices];
        // Two devices are bound, but the one with the 20-character serial is left out and takes up
        // no place in the result.
        QCOMPARE(TernCloudClient_GetDeviceByUserName(devices, "friend", "pw2"), 1);
        QCOMPARE(QByteArray(devices[0].DeviceID), QByteArray("OK1"));
        QCOMPARE(std::strlen(devices[0].Alias), size_t(126));
    }

    // In this table only 1 means success. The server's -1 and -9 both become -21, and the two
    // values without a code of their own, -4 and 0, become -26.
    void mappedResults_data()
    {
        QTest::addColumn<int>("serverResult");
        QTest::addColumn<int>("expected");
        const int table[][2] = {{1, 1},    {-1, -21}, {-2, -22},  {-3, -23},   {-5, -25}, {-7, -27},
                                {-8, -28}, {-9, -21}, {-10, -29}, {-101, -31}, {-4, -26}, {0, -26}};
        for (const auto &row : table)
            QTest::addRow("server %d", row[0]) << row[0] << row[1];
    }
    void mappedResults()
    {
        QFETCH(int, serverResult);
        QFETCH(int, expected);
        // Replaces the result of the next answer; without it the check of "owner" would give 1 in
        // every row.
        server->setNextResult(serverResult);
        QCOMPARE(callCheckValid(), expected);
    }

    void answerOfAnotherCommand_data()
    {
        QTest::addColumn<MappedCall>("call");
        QTest::newRow("register") << &callRegister;
        QTest::newRow("check") << &callCheckValid;
        QTest::newRow("change password") << &callChangePsw;
        QTest::newRow("restore password") << &callRestorePsw;
        QTest::newRow("add device") << &callAddDevice;
        QTest::newRow("change device") << &callChangeDevInfo;
        QTest::newRow("delete device") << &callDelete;
        QTest::newRow("copy device") << &callCopy;
    }
    // The answer carries the result 1, so a client that looked at the result before the command
    // would report a success here.
    void answerOfAnotherCommand()
    {
        QFETCH(MappedCall, call);
        server->setRawAnswer(FakeCloudServer::frame(102, 5000, 0, 1, ""));
        QCOMPARE(call(), -6);
    }

    // The order matters: the second registration needs the first, and callChangePsw() needs the
    // password that the refused change before it left alone.
    void accountRequests()
    {
        QCOMPARE(callRegister(), 1);
        QCOMPARE(server->account("newbie")->email, std::string("n@example.org"));
        QCOMPARE(callRegister(), -23); // exists
        QCOMPARE(TernCloudClient_UserCheckValid("nobody"), -21);
        QCOMPARE(TernCloudClient_ChangePsw("owner", "wrong", "fresh"), -22);
        QCOMPARE(callChangePsw(), 1);
        QCOMPARE(server->account("owner")->password, std::string("fresh"));
        QCOMPARE(TernCloudClient_RestorePsw("owner", "again"), 1);
        QCOMPARE(server->account("owner")->password, std::string("again"));
    }

    void deviceRequests()
    {
        CloudNewDevice add{};
        std::strcpy(add.Devmac, "SN9");
        std::strcpy(add.Devname, "porch");
        std::strcpy(add.Devip, "192.168.1.10");
        std::strcpy(add.devPort, "34567");
        std::strcpy(add.loginName, "admin");
        std::strcpy(add.loginPsw, "devpw");
        QCOMPARE(TernCloudClient_AddDevice(add, "owner", "s3cret"), 1);
        // Refused, so SN9 is not bound twice; the count of three after the deletion depends on
        // this.
        QCOMPARE(TernCloudClient_AddDevice(add, "owner", "wrong"), -22);
        // This is a copy, so it has to be fetched again after the change below.
        FakeCloudDevice bound = server->account("owner")->devices.back();
        QCOMPARE(bound.serial + bound.name + bound.address + bound.port + bound.loginName + bound.loginPsw,
                 std::string("SN9porch192.168.1.1034567admindevpw"));

        // DeviceID selects the device; the other three texts are its new values.
        CloudDeviceInfo change{};
        std::strcpy(change.DeviceID, "SN9");
        std::strcpy(change.Alias, "front porch");
        std::strcpy(change.LoginName, "viewer");
        std::strcpy(change.LoginPsw, "pw9");
        QCOMPARE(TernCloudClient_ChangeDevInfo(&change, "owner", "s3cret"), 1);
        bound = server->account("owner")->devices.back();
        QCOMPARE(bound.name + "/" + bound.loginName + "/" + bound.loginPsw, std::string("front porch/viewer/pw9"));

        // "friend" has no device before this, so back() can only be the copy, under its new name.
        QCOMPARE(TernCloudClient_CopyDeviceInfo("SN9", "owner", "friend", "shared"), 1);
        QCOMPARE(server->account("friend")->devices.back().name, std::string("shared"));

        QCOMPARE(TernCloudClient_DeleteDevice("SN9", "owner", "s3cret"), 1);
        // Three devices from init(), plus SN9, minus SN9.
        QCOMPARE(server->account("owner")->devices.size(), size_t(3));
        QCOMPARE(TernCloudClient_DeleteDevice("SN9", "owner", "s3cret"), -27); // no longer bound
    }

    // The state is the character after the two stars: '0' means offline, and another character
    // such as 'x' counts as online. Without stars, or with nothing after them, the state is
    // unknown and the result is -1.
    void deviceState_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("online") << std::string("SN1**1#") << 1;
        QTest::newRow("offline") << std::string("SN1**0#") << 0;
        QTest::newRow("other character") << std::string("SN1**x") << 1;
        QTest::newRow("no stars") << std::string("SN1 unknown") << -1;
        QTest::newRow("cut before the state") << std::string("SN1**") << -1;
    }
    void deviceState()
    {
        QFETCH(std::string, text);
        QFETCH(int, expected);
        server->setRawAnswer(FakeCloudServer::frame(102, 5021, int32_t(text.size()), 0, text));
        QCOMPARE(TernCloudClient_GetDeviceState("SN1", 0, 0), expected);
        // The request is the bare serial, without XML around it.
        QCOMPARE(server->requests().back().body, std::string("SN1"));
    }

    // The three calls share one `states` array, so the later checks also show what the earlier
    // calls left in it.
    void deviceStates()
    {
        const char *serials[] = {"SN1", "SN404", "SN3"};
        // The fourth element lies beyond the count and must keep its 7.
        uint8_t states[4] = {7, 7, 7, 7};
        QCOMPARE(TernCloudClient_GetDevicesState(serials, 3, states, 0, 0), 0);
        // The states are characters, so online is '1' (49) and not the number 1; a serial missing
        // from the answer gets 0xFF.
        QCOMPARE(states[0], uint8_t('1'));
        QCOMPARE(states[1], uint8_t(0xFF)); // not named by the answer
        QCOMPARE(states[2], uint8_t('1'));
        QCOMPARE(states[3], uint8_t(7));
        // An answer of another kind is no state list.
        server->setRawAnswer(FakeCloudServer::frame(102, 5161, 6, 0, "SN1**1#"));
        QCOMPARE(TernCloudClient_GetDevicesState(serials, 3, states, 0, 0), -1);
        // Entries beyond the serials asked for are not read.
        server->setRawAnswer(FakeCloudServer::frame(101, 5161, 21, 0, "SN1**0#SN3**0#SN3**1#"));
        QCOMPARE(TernCloudClient_GetDevicesState(serials, 2, states, 0, 0), 0);
        QCOMPARE(states[0], uint8_t('0'));
        // Still the value from the first call: neither the refused answer nor the call for two
        // serials wrote to it.
        QCOMPARE(states[2], uint8_t('1')); // untouched: beyond the count
    }

    void update()
    {
        server->setUpdate(FakeCloudUpdate{"2.1.0",
                                          "http://127.0.0.1/setup-2.1.0",
                                          "Faster;Safer",
                                          {{"1", "2016-01-01-00", "http://127.0.0.1/pic1"}}});
        // The record is both input and output: the version goes out with the request and is
        // overwritten when the server has a newer one.
        CloudProgramUpdateInfo program{};
        std::strcpy(program.version, "2.0.0");
        CloudPicUpdateInfo pictures[2] = {};
        std::strcpy(pictures[0].name, "1");
        std::strcpy(pictures[0].time, "2015-06-23-15");
        // The server has no picture of this name, so this record must come back without a flag and
        // with its old time.
        std::strcpy(pictures[1].name, "2");
        std::strcpy(pictures[1].time, "2015-06-23-15");
        // Success is 0 here, not 1 as for the account and device requests.
        QCOMPARE(TernCloudClient_TestUpdate(&program, pictures, 2), 0);
        QCOMPARE(program.updateFlag, 1);
        QCOMPARE(QByteArray(program.version), QByteArray("2.1.0"));
        QCOMPARE(QByteArray(program.downloadPath), QByteArray("http://127.0.0.1/setup-2.1.0"));
        // The server's text separates the tips with semicolons; the client turns them into line
        // breaks.
        QCOMPARE(QByteArray(program.tip), QByteArray("Faster\nSafer"));
        QCOMPARE(pictures[0].updateFlag, 1);
        QCOMPARE(QByteArray(pictures[0].time), QByteArray("2016-01-01-00"));
        QCOMPARE(QByteArray(pictures[0].downloadPath), QByteArray("http://127.0.0.1/pic1"));
        QCOMPARE(pictures[1].updateFlag, 0);
        QCOMPARE(QByteArray(pictures[1].time), QByteArray("2015-06-23-15"));
        QVERIFY(server->requests().back().body.find("<PicUpdate PicCount=\"2\">") != std::string::npos);

        // Nothing newer: the flag drops, the other fields stay.
        QCOMPARE(TernCloudClient_TestUpdate(&program, pictures, 0), 0);
        // The first call wrote 2.1.0 into the record, so the second one sends the newest version
        // and the flag goes from 1 to 0.
        QCOMPARE(program.updateFlag, 0);
        QCOMPARE(QByteArray(program.version), QByteArray("2.1.0"));
        QCOMPARE(QByteArray(program.tip), QByteArray("Faster\nSafer"));
    }

    // The number of pictures filled is bounded three ways: by the count in the answer, by the
    // elements really there, and by the caller's array of two.
    void updateAnswers_data()
    {
        QTest::addColumn<std::string>("raw");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("picturesFilled");
        QTest::newRow("count 2, one picture")
            << updateAnswer("<PicUpdate PicCount=\"2\"><Pic><PicName>p</PicName></Pic></PicUpdate>") << 0 << 1;
        // The answer claims nine and holds three, but the caller has room for two, so "c" must not
        // be stored.
        QTest::newRow("count beyond the caller's array")
            << updateAnswer("<PicUpdate PicCount=\"9\"><Pic><PicName>a</PicName></Pic><Pic><PicName>b</PicName>"
                            "</Pic><Pic><PicName>c</PicName></Pic></PicUpdate>")
            << 0 << 2;
        // A count that is not a number is taken as none, although an element follows; the call
        // itself still succeeds.
        QTest::newRow("no number") << updateAnswer("<PicUpdate PicCount=\"x\"><Pic/></PicUpdate>") << 0 << 0;
        QTest::newRow("another command") << FakeCloudServer::frame(102, 5031, 0, 0, "") << -6 << 0;
        QTest::newRow("malformed") << FakeCloudServer::frame(102, 5111, 8, 0, "<Update") << -1 << 0;
    }
    void updateAnswers()
    {
        QFETCH(std::string, raw);
        QFETCH(int, expected);
        QFETCH(int, picturesFilled);
        server->setRawAnswer(raw);
        CloudProgramUpdateInfo program{};
        std::strcpy(program.version, "mine");
        // 7 is neither of the values the client sets, so it shows whether the flag was written.
        program.updateFlag = 7;
        // Three records, but only two are announced to the client; the third one guards the end.
        CloudPicUpdateInfo pictures[3];
        fillWith(pictures, 3, 0xAB);
        QCOMPARE(TernCloudClient_TestUpdate(&program, pictures, 2), expected);
        QCOMPARE(program.updateFlag, expected == 0 ? 0 : 7); // failures leave the record alone
        // None of the answers names a program version, so the record's own must survive even the
        // successful rows.
        QCOMPARE(QByteArray(program.version), QByteArray("mine"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(static_cast<unsigned char>(pictures[i].name[0]) != 0xAB, i < picturesFilled);
    }

    // quietRounds counts the waits that ended without data, so a row checks how long the client
    // was patient as well as what it reported.
    void exchangeFailures_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<MappedCall>("call");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("quietRounds");
        // A server that closes right after its answer ends the reading at once.
        QTest::newRow("answers and closes") << Behaviour::Normal << true << &callCheckValid << 1 << 0;
        QTest::newRow("unreachable") << Behaviour::Normal << false << &callCheckValid << -30 << 0;
        // The client gives up after five quiet rounds. Every failure before the request is sent
        // ends in -30, as with an unreachable server.
        QTest::newRow("handshake stalls") << Behaviour::StallHandshake << true << &callCheckValid << -30 << 5;
        // An answer did arrive, only of the wrong kind, so the client gives up without a quiet
        // round.
        QTest::newRow("no challenge") << Behaviour::WrongChallengeKind << true << &callCheckValid << -30 << 0;
        // The handshake went through and the request then got no answer, which is reported as -12
        // and not -30.
        QTest::newRow("request stalls") << Behaviour::StallRequest << true << &callAddDevice << -12 << 5;
        // An answer on a connection left open ends after one quiet second.
        QTest::newRow("kept open") << Behaviour::KeepOpen << true << &callCheckValid << 1 << 1;
    }
    void exchangeFailures()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(bool, serverUp);
        QFETCH(MappedCall, call);
        QFETCH(int, expected);
        QFETCH(int, quietRounds);
        server->setBehaviour(behaviour);
        if (!serverUp)
            server->stop();
        QCOMPARE(call(), expected);
        // The network object is new for each row, so the count covers this one call only.
        QCOMPARE(network->quietRounds.load(), quietRounds);
    }

    // Account and password are correct here, so -22 would send the user looking for a mistake that
    // is not there.
    void loginTimeoutIsNoWrongPassword()
    {
        // A log-in whose request goes unanswered reports the time-out.
        server->setBehaviour(Behaviour::StallRequest);
        CloudDeviceInfo devices[kCloudMaxDevices];
        QCOMPARE(TernCloudClient_GetDeviceByUserName(devices, "owner", "s3cret"), -12);
    }

    void answerArea()
    {
        // An answer of exactly 102,399 bytes fills the area; a larger one stops the reading
        // once less than 1,024 bytes of room are left.
        for (const size_t size : {size_t(102399), size_t(250000)}) {
            // The frame adds a 16-byte header, so the body is that much shorter: 102,383
            // characters for an answer of 102,399 bytes.
            server->setRawAnswer(FakeCloudServer::frame(102, 5131, 0, 1, std::string(size - 16, 'x')));
            CloudAnswer answer;
            QCOMPARE(CloudRequest::send(5130, "", 0, 0, 1024, 1, &answer), 0);
            QVERIFY2(answer.received() > CloudAnswer::room() - 1024, QByteArray::number(qulonglong(answer.received())));
            QVERIFY(answer.received() <= CloudAnswer::room());
            // The last byte of the area is never filled by the reading, so the answer always ends
            // in a zero, even when it was cut.
            QCOMPARE(answer.data()[cloudwire::kAnswerAreaBytes - 1], uint8_t(0));
            // The result stands in the header at the front, so it can still be read when the end
            // of the answer is lost.
            QCOMPARE(CloudRequest::resultOf(answer), 1);
        }
    }
};

// Runs without a GUI application, so no display is needed. The .moc include has to follow the
// class, because its Q_OBJECT stands in this source and not in a header.
QTEST_GUILESS_MAIN(tst_cloudclient)
#include "tst_cloudclient.moc"
