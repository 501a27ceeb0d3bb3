#pragma once
// SDK_NetDecorderChnStatusAll (DeviceConfig_DecoderStatus, 13,696 bytes): what a recorder reports of each of
// its digital channels: name, largest and current resolution, and the state of the connection
// to its source, as texts. The status page lists them; its rules live here.

#include <QList>
#include <QString>
#include <cstddef>

struct DigitalChannelStatusEntry
{
    char name[64];              // UTF-8; an empty name ends the list
    char maxResolution[50];     // Latin-1
    char currentResolution[50]; // Latin-1
    char state[50];             // one of the state words, or any text
};
static_assert(sizeof(DigitalChannelStatusEntry) == 214, "DigitalChannelStatusEntry is 214 bytes");

struct SDK_NetDecorderChnStatusAll
{
    DigitalChannelStatusEntry entries[64];
};
static_assert(sizeof(SDK_NetDecorderChnStatusAll) == 13696, "SDK_NetDecorderChnStatusAll is 13,696 bytes");

namespace DigitalChannelStatus {

struct Row
{
    QString name;
    QString maxResolution;
    QString currentResolution;
    QString state;
};

// The rows of the used entries, up to the first entry without a name, with the texts shown.
QList<Row> rows(const SDK_NetDecorderChnStatusAll &r);
// A connection state as shown: the translation of a known state word, any other text as is.
QString stateText(const QString &state);

} // namespace DigitalChannelStatus
