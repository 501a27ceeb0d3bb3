// The words of each route between a request handle and its worker model: every named word of
// a message sits at the offset the other end reads, and packing writes nothing else.
#include <QtTest>

#include <initializer_list>
#include <set>

#include "DevControlMessages.h"
#include "LogicMessage.h"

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
};

QTEST_GUILESS_MAIN(tst_route_words)
#include "tst_route_words.moc"
