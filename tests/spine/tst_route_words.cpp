// The words of each route between a request handle and its worker model: every named word of
// a message sits at the offset the other end reads, and packing writes nothing else.
#include <QtTest>

#include <initializer_list>
#include <set>

#include "DevControlMessages.h"
#include "LogicMessage.h"
#include "LoginMessages.h"

namespace {

template <typename Message>
struct WordRow
{
    const char *name;
    int32_t Message::*field;
    int offset;
};

// Packs distinct values and checks each lands on its word, then reads distinct values back
// from the words.
template <typename Message>
void checkWords(std::initializer_list<WordRow<Message>> rows)
{
    Message packed{};
    int32_t value = 1001;
    for (const auto &r : rows)
        packed.*(r.field) = value++;
    LogicMessage msg;
    packed.packInto(msg);
    std::set<int> named;
    value = 1001;
    for (const auto &r : rows) {
        QVERIFY2(msg.w[r.offset] == value++, r.name);
        named.insert(r.offset);
    }
    for (int i = 0; i < LogicMessage::WordCount; ++i)
        QVERIFY2(named.count(i) || msg.w[i] == 0, qPrintable(QStringLiteral("word %1 written").arg(i)));

    LogicMessage in;
    value = 2001;
    for (const auto &r : rows)
        in.w[r.offset] = value++;
    const Message read = Message::from(in);
    value = 2001;
    for (const auto &r : rows)
        QVERIFY2(read.*(r.field) == value++, r.name);
}

} // namespace

class tst_route_words : public QObject
{
    Q_OBJECT
private slots:
    void devControl()
    {
        checkWords<DevControlRequest>({
            {"device", &DevControlRequest::deviceId, 10},
            {"audio type", &DevControlRequest::audioType, 4},
        });
        checkWords<DevControlOutcome>({
            {"device", &DevControlOutcome::deviceId, 10},
        });
    }

    void login()
    {
        checkWords<DeviceLinkNotice>({
            {"device", &DeviceLinkNotice::deviceId, 10},
            {"log-in handle", &DeviceLinkNotice::loginHandle, 11},
        });
        checkWords<DeviceAlarmNotice>({
            {"channel", &DeviceAlarmNotice::channel, 4},
            {"type", &DeviceAlarmNotice::type, 5},
            {"status", &DeviceAlarmNotice::status, 6},
            {"device", &DeviceAlarmNotice::deviceId, 10},
            {"time", &DeviceAlarmNotice::time, 11},
        });
        checkWords<AlarmReport>({
            {"channel", &AlarmReport::channel, 4},
            {"type", &AlarmReport::type, 5},
            {"device", &AlarmReport::deviceId, 10},
            {"time", &AlarmReport::time, 11},
            {"status", &AlarmReport::status, 12},
        });
    }
};

QTEST_GUILESS_MAIN(tst_route_words)
#include "tst_route_words.moc"
