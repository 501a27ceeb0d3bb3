/*
 * Passes reads and writes of device records to CGlobalLogic and reports each outcome as a signal
 * with the request's ticket. Every request waits in m_open with a buffer of its own, so callers do
 * not lend their memory to a call that is answered later. The library's answers carry no ticket:
 * onAnswer finds the request by direction, device, function and channel, copies what was read,
 * removes the request and only then emits.
 */
#include "CLprFunctionClient.h"

#include <QPointer>
#include <cstring>

#include "config/recognition/LprRecords.h"
#include "core/CGlobalLogic.h"

namespace {
using Answer = void (CGlobalLogic::*)(long, int, int, int);
const Answer kGets[] = {&CGlobalLogic::updateGetDeviceConfigByFunction_LPRLightControl,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteListMode,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig,
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig};
// The two tables are not mirror images: import and export has only a read answer, opening the gate
// only a write answer.
const Answer kSets[] = {&CGlobalLogic::updateSetDeviceConfigByFunction_LPRLightControl,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPRRecognizeMode,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPRBlackWhiteListMode,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPREntryExitSetConfig,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig,
                        &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig};
} // namespace

// CLprConfigPage asks this before reporting a failed read; for a function that gives false, the
// failure shows no toast.
bool CLprFunctionClient::reachesCamera(int function)
{
    return function == LPRAreaSetConfig;
}

CLprFunctionClient *CLprFunctionClient::instance()
{
    // A child of the facade: it goes (and frees its buffers) when the library is shut down.
    static QPointer<CLprFunctionClient> client;
    // The QPointer becomes null when the client is destroyed with its parent, so a later call
    // creates a new one instead of using a dead pointer.
    if (!client)
        client = new CLprFunctionClient(CGlobalLogic::Instance());
    return client;
}

CLprFunctionClient::CLprFunctionClient(QObject *parent)
    : QObject(parent)
{
    auto *logic = CGlobalLogic::Instance();
    // Both directions' signals have the same parameters, so the lambda adds which one it was.
    for (Answer a : kGets)
        connect(logic, a, this, [this](long d, int c, int f, int r) { onAnswer(false, d, c, f, r); });
    for (Answer a : kSets)
        connect(logic, a, this, [this](long d, int c, int f, int r) { onAnswer(true, d, c, f, r); });
}

CLprFunctionClient::Request &CLprFunctionClient::open(bool set, long device, int channel, int function, int subCode,
                                                      int length)
{
    // The import and export function is matched by its sub code instead of its channel: with
    // channel 0 and sub code 2 the key is 2. It must equal the third argument of onAnswer, or the
    // request is never found.
    const int key = function == LPRBlackWhiteImportExportConfig ? subCode : channel;
    // The buffer is a separate heap block, so its address stays good for the library even if the
    // request itself is moved within m_open. A length of 0 gives no buffer.
    Request &r = m_open.emplace_back(Request{m_next++, set, device, function, key, length,
                                             length > 0 ? std::make_unique<char[]>(size_t(length)) : nullptr});
    if (r.buffer)
        std::memset(r.buffer.get(), 0, size_t(length));
    return r;
}

quint64 CLprFunctionClient::get(long device, int channel, int function, int length, int subCode, int size,
                                const QByteArray &text, bool withText)
{
    return getFrom(device, channel, function, nullptr, length, subCode, size, text, withText);
}

quint64 CLprFunctionClient::getFrom(long device, int channel, int function, const void *record, int length, int subCode,
                                    int size, const QByteArray &text, bool withText)
{
    Request &r = open(false, device, channel, function, subCode, length);
    // The caller's record goes in as input for the read; without one, the library gets the zeroed
    // buffer.
    if (r.buffer && record)
        std::memcpy(r.buffer.get(), record, size_t(length));
    // Taken before the call: an answer arriving during it would erase the request and leave r
    // dangling.
    const quint64 ticket = r.ticket;
    // This named copy keeps the text alive until the call returns. With withText set, an empty
    // text is passed as an empty string, not as null.
    const QByteArray terminated = text + '\0';
    CGlobalLogic::Instance()->getDeviceConfigByFunction(device, channel, function, r.buffer.get(), subCode, size,
                                                        withText ? terminated.constData() : nullptr);
    return ticket;
}

quint64 CLprFunctionClient::set(long device, int channel, int function, const void *record, int length)
{
    Request &r = open(true, device, channel, function, 0, length);
    if (r.buffer && record)
        std::memcpy(r.buffer.get(), record, size_t(length));
    const quint64 ticket = r.ticket;
    CGlobalLogic::Instance()->setDeviceConfigByFunction(device, channel, function, r.buffer.get(), 0, 0, nullptr);
    return ticket;
}

// The pointer is good only until the request is answered; after that, as for an unknown ticket,
// the result is null.
char *CLprFunctionClient::buffer(quint64 ticket) const
{
    for (const Request &r : m_open)
        if (r.ticket == ticket)
            return r.buffer.get();
    return nullptr;
}

void CLprFunctionClient::onAnswer(bool set, long device, int channelOrSub, int function, int result)
{
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        // Of several equal requests the oldest is taken, as new ones are added at the end. An
        // answer that matches none is dropped.
        if (it->set != set || it->device != device || it->function != function || it->channelOrSub != channelOrSub)
            continue;
        QByteArray bytes;
        // Only a successful read delivers bytes; a write or a failed read gives an empty array.
        // The bytes are copied because erasing the request frees its buffer.
        if (!set && result >= 1 && it->buffer)
            bytes = QByteArray(it->buffer.get(), it->length);
        const quint64 ticket = it->ticket;
        // Erased before the signal, so a slot that opens a new request does not disturb a list
        // still in use here. The iterator is dead from here on, hence the return.
        m_open.erase(it);
        emit answered(ticket, result, bytes);
        return;
    }
}
