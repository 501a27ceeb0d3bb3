#pragma once
// The rules of the remote channel dialog, free of widgets: which protocols a recorder offers,
// what a search sends and what its replies list, what a found camera selects, and how the
// dialog's fields are written into a RemoteChannelEntry.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <map>

#include "RemoteChannelRecords.h"

namespace RemoteChannels {

enum Protocol : int { Veldo = 0, Onvif = 1, Mac = 2, Nat = 3 };

// "%1.%2.%3.%4" of an address word's four bytes in memory order.
QString dotted(uint32_t ip);
// True when the recorder's identification text holds one of the series codes whose recorders
// only speak their own protocol (offered as "TCP").
bool tcpOnly(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO &cap, const QStringList &seriesCodes);
// The entry's protocol items (untranslated text, data) a recorder offers, "TCP" aside.
QList<QPair<const char *, int>> entryProtocols(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO &cap);
// The search protocol items (text, data).
QList<QPair<const char *, int>> searchProtocols(const DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO &cap);
// The value a list search sends for a search item's data.
int searchValue(int itemData);
// The rows of a list reply: its count, at most 256, never below 0.
int listRowCount(const SDK_NetDevList &list);
// The legacy reply's records by their address word read as a signed number (a later record of
// one address replaces an earlier one); records without an address are no camera and left out.
std::map<int32_t, SDK_CONFIG_NET_COMMON> legacyResults(const char *reply, int records = kLegacySearchRecords);
// The record at a row of the legacy results, or null.
const SDK_CONFIG_NET_COMMON *legacyAt(const std::map<int32_t, SDK_CONFIG_NET_COMMON> &results, int row);
// A found camera as the network record the address change starts from.
SDK_CONFIG_NET_COMMON netCommonFromListEntry(const NetDevListEntry &e);

// What clicking a found camera of a protocol kind selects: the entry protocol's item data and
// whether "NetConfig" may be used; -1 where it stays as it is.
struct KindChoice
{
    int protocol = -1;
    int netConfig = -1;
};
KindChoice choiceForListKind(int32_t kind, bool natOffered);
// For a legacy record: "NetConfig" enabled (1), disabled (0) or unchanged (-1).
int netConfigForLegacyKind(int32_t kind);

// The name a new entry is proposed ("chConfig" and its number).
QString newEntryName(int index);

// The dialog's fields as they stand; a list without a current item is -1 and keeps the field.
struct Form
{
    QString name;
    QString remoteChannel; // counted from 1
    int stream = -1;
    int protocol = -1;
    QString address; // empty unless a whole address was entered
    QString port;
    QString userName;
    QString password;
    int deviceType = -1;
};
void write(RemoteChannelEntry &e, const Form &f);

} // namespace RemoteChannels
