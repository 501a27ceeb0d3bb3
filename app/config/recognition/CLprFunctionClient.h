#pragma once
// The one way of the plate camera pages to the library's get and set by function code.
//
// The library keeps a request's buffer and fills a get on its worker thread before it answers,
// so no page hands it its own record: each request gets a buffer of this client, kept until
// the answer even when the page that asked has gone. An answer names no buffer; the library
// answers the requests of one device and function in the order they were made (function 7
// carries its sub code in place of the channel), so an answer belongs to the oldest open
// request with its direction, device, function and channel or sub code. A request the library
// never answers (the device is gone) keeps its small buffer until the program ends.
//
// Each answer reaches the pages as answered(ticket, result, bytes): bytes is a copy of the
// read record for a get whose result is 1 or more, empty otherwise. A page takes only the
// tickets it holds.

#include <QByteArray>
#include <QObject>
#include <list>
#include <memory>

class CLprFunctionClient : public QObject
{
    Q_OBJECT

public:
    static CLprFunctionClient *instance();

    // A get of a record of length bytes (0: no record); the ticket, 0 when nothing was sent.
    quint64 get(long device, int channel, int function, int length, int subCode = 0, int size = 0,
                const QByteArray &text = QByteArray(), bool withText = false);
    // A get whose request buffer starts as a copy of record (length bytes): the search key of a
    // list seek travels in the record the library fills.
    quint64 getFrom(long device, int channel, int function, const void *record, int length, int subCode, int size,
                    const QByteArray &text, bool withText);
    // A set of a copy of the record.
    quint64 set(long device, int channel, int function, const void *record, int length);

    // Whether the library carries the function out on the camera: only the plate area record
    // (function 12) is; every other function is answered without reaching the camera.
    static bool reachesCamera(int function);

    int openRequests() const { return int(m_open.size()); }
    // The buffer of an open request (tests fill it as the device would before they answer).
    char *buffer(quint64 ticket) const;
    quint64 lastTicket() const { return m_next - 1; }

signals:
    void answered(quint64 ticket, int result, const QByteArray &record);

private:
    explicit CLprFunctionClient(QObject *parent);
    struct Request
    {
        quint64 ticket;
        bool set;
        long device;
        int function;
        int channelOrSub;
        int length;
        std::unique_ptr<char[]> buffer;
    };
    Request &open(bool set, long device, int channel, int function, int subCode, int length);
    void onAnswer(bool set, long device, int channelOrSub, int function, int result);

    std::list<Request> m_open;
    quint64 m_next = 1;
};
