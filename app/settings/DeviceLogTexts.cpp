/*
 * Turns a device log entry, given as category, operation code and data, into the texts shown for
 * its type, operation and remark. The category selects a table, the code a row in it, and the
 * row's form letter how the remark is put together. Configuration and alarm entries have rules of
 * their own and are handled before the tables. An entry that matches nothing keeps its raw data as
 * the remark. The tables hold untranslated texts, which are translated only when an entry is
 * built.
 */
#include "DeviceLogTexts.h"

#include <QCoreApplication>

namespace {
// Plain integers, so that the category can be compared, and used in a switch, as the int it
// arrives as, including values outside the enumeration.
constexpr int SystemManager = int(DeviceLogCategory::SystemManager),
              ConfigOperation = int(DeviceLogCategory::ConfigOperation),
              StorageManager = int(DeviceLogCategory::StorageManager), AlarmEvent = int(DeviceLogCategory::AlarmEvent),
              RecordOperation = int(DeviceLogCategory::RecordOperation),
              UserManager = int(DeviceLogCategory::UserManager), FileAccess = int(DeviceLogCategory::FileAccess);

// Supplies tr() for the free functions below. Its context must be the one named in the tables'
// QT_TRANSLATE_NOOP entries, or the lookup finds no translation and gives back the source text.
struct TrContext
{
    Q_DECLARE_TR_FUNCTIONS(CLogInfoDevice)
};

// One row of an operation table; its position in the table is the operation code. The alarm table
// uses other letters: 'C' adds the word "Channel" to the remark, 'N' does not.
struct Operation
{
    const char *text;
    char form; // 'A' [operation]data, 'B' operation alone, 'E' [Record]operation
};

// Read at category - 1, so the entries must stay in the order of the category numbers.
const char *const kCategories[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SystemManager"),   QT_TRANSLATE_NOOP("CLogInfoDevice", "ConfigOperation"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageManager"),  QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmEvent"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "RecordOperation"), QT_TRANSLATE_NOOP("CLogInfoDevice", "UserManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "FileAccess")};

// Rows of each category's table, by operation code. A null text ends a table.
const Operation kSystem[] = {{QT_TRANSLATE_NOOP("CLogInfoDevice", "Shut Down"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Changed"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Time"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Recover Time"), 'B'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "NTP"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Log"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Reboot"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Upgrade"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Update"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Time"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat Server"), 'A'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Save System State"), 'A'},
                             {nullptr, 0}};
// A row put in the middle would shift the codes of all rows after it. Code 2 gives "Disk Over"
// alone, without the entry's data.
const Operation kStorage[] = {{QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Driver"), 'A'},
                              {QT_TRANSLATE_NOOP("CLogInfoDevice", "ClearDriver"), 'A'},
                              {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Over"), 'B'},
                              {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Changed"), 'A'},
                              {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Error"), 'A'},
                              {nullptr, 0}};
// These remarks leave out the entry's data: code 1 reads "[Record]Timing Record".
const Operation kRecord[] = {{QT_TRANSLATE_NOOP("CLogInfoDevice", "Manual Record"), 'E'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Timing Record"), 'E'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Close Record"), 'E'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Unknow"), 'E'},
                             {nullptr, 0}};
// Code 0 with the data "guest" reads "[Login]guest", while code 1 reads just "Logout".
const Operation kUser[] = {{QT_TRANSLATE_NOOP("CLogInfoDevice", "Login"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Logout"), 'B'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Restore"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add User"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify User"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete User"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Password"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add Group"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete Group"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Group"), 'A'},
                           {nullptr, 0}};
const Operation kFile[] = {{QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access Error"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Search"), 'A'},
                           {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access"), 'A'},
                           {nullptr, 0}};

// Alarm events: the operation text and whether the remark names a channel.
const Operation kAlarms[] = {{QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm"), 'C'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Net"), 'C'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Manual"), 'C'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Motion Detect"), 'C'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect"), 'C'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking"), 'C'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Split"), 'N'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure"), 'N'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space"), 'N'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Net Abort"), 'N'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Not Exist"), 'N'},
                             {QT_TRANSLATE_NOOP("CLogInfoDevice", "IP Conflict"), 'N'}};
// Indexed by the kind, the alarm code divided by 12.
const char *const kAlarmKinds[] = {QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Start"),
                                   QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Stop"),
                                   QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Latch")};

// Configuration names a device writes into its "Save Config" entries, with the text shown for
// them; a null text shows the name itself.
struct ConfigWord
{
    const char *word;
    const char *text;
};
const ConfigWord kConfigWords[] = {
    {"GUISet", QT_TRANSLATE_NOOP("CLogInfoDevice", "GUI")},
    {"Play", QT_TRANSLATE_NOOP("CLogInfoDevice", "Play Back")},
    {"VideoWidget", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Widget")},
    {"VideoColor", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Color")},
    {"OSDInfo", QT_TRANSLATE_NOOP("CLogInfoDevice", "OSD Info")},
    {"BlindDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking")},
    {"LossDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect")},
    {"AlarmOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Out")},
    {"LocalAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm")},
    {"ClearDriver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Driver")},
    {"NetIPConflict", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetIP Conflict")},
    {"StorageLowSpace", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space")},
    {"StorageFailure", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure")},
    {"NetCommon", nullptr},
    {"NetDNS", nullptr},
    {"MotionDetect", nullptr},
    {"Record", nullptr},
    {"NetDHCP", nullptr},
    {"General", nullptr},
    {"Location", nullptr},
    {"EncodeStaticParam", nullptr},
    {"EncodeStaticParamV2", nullptr},
    {"Encode", nullptr},
    {"NetDDNS", nullptr},
    {"NetEmail", nullptr},
    {"NetNTP", nullptr},
    {"NetPPPoE", nullptr},
    {"Wifi", nullptr},
    {"Nat", nullptr},
    {"RS485", nullptr},
    {"Param", nullptr},
    {"StorageNotExist", nullptr},
    {"Snapshot", nullptr},
    {"RemoteDeviceV3", nullptr},
    {"Analyze", nullptr},
    {"Net3G", nullptr},
    {"AlarmServer", nullptr},
    {"DecodeParam", nullptr},
    {"Correspondent", nullptr},
    {"NetAlarm", nullptr},
    {"PTZAlarmProtocol", nullptr},
    {"AccountManual", nullptr},
    {"ExUserMap", nullptr},
    {"Guide", nullptr},
    {"TimeZone", nullptr},
    {"VideoOut", nullptr},
    {"CarPlate", nullptr},
    {"ParameterEx", nullptr},
    {"NetAbort", nullptr},
    {"ParamEx", nullptr},
    {"FtpAutoUpload", nullptr},
    {"TranCommData", nullptr},
};

// The whole word must match, with the same case. "Play" becomes "Play Back", "NetDNS" is listed
// without a text and stays as it is, and so does a word that is not listed.
QString configWordText(const QString &data)
{
    for (const ConfigWord &w : kConfigWords) {
        if (data == QLatin1String(w.word))
            return w.text ? TrContext::tr(w.text) : data;
    }
    return data;
}

// Configuration and alarm entries get no table here, since makeDeviceLogTexts() deals with them
// before asking for one.
const Operation *tableOf(int category)
{
    switch (category) {
    case SystemManager:
        return kSystem;
    case StorageManager:
        return kStorage;
    case RecordOperation:
        return kRecord;
    case UserManager:
        return kUser;
    case FileAccess:
        return kFile;
    default:
        return nullptr;
    }
}

// Walks to the row instead of indexing it, because the table's length is known only from its
// closing null text. In the file table, code 2 finds "File Access" and code 3 meets the end and
// gives null. The alarm table has no such end and must not be passed here.
const Operation *rowOf(const Operation *table, int code)
{
    if (!table || code < 0)
        return nullptr;
    for (int i = 0; table[i].text; ++i) {
        if (i == code)
            return &table[i];
    }
    return nullptr;
}

QString bracketed(const QString &text)
{
    return QLatin1Char('[') + text + QLatin1Char(']');
}

// The data some system entries carry as a word of their own.
QString systemData(int code, const QString &data)
{
    // Code 1 is the "Time Changed" row, so this entry reads "[Time Changed]Check Time"; code 4
    // below is the "NTP" row.
    if (code == 1 && data == QLatin1String("TimeChanged"))
        return TrContext::tr("Check Time");
    if (code == 4 && data == QLatin1String("ServerError"))
        return TrContext::tr("Server Error");
    return data;
}
} // namespace

// An unknown category gives an empty text, which makeDeviceLogTexts() takes as the sign to stop.
// The range check also keeps the index inside the table.
QString deviceLogCategoryText(int category)
{
    if (category < SystemManager || category > FileAccess)
        return QString();
    return TrContext::tr(kCategories[category - 1]);
}

// The remark starts as the raw data and the operation as empty, so each early return leaves an
// entry that still shows what the device sent.
DeviceLogTexts makeDeviceLogTexts(int category, int code, const QString &data)
{
    DeviceLogTexts out;
    out.type = deviceLogCategoryText(category);
    out.remark = data;
    if (out.type.isEmpty())
        return out;

    if (category == ConfigOperation) {
        // Only code 0 has a text: the data "OSDInfo" gives "[Save Config]OSD Info". Other codes
        // keep the raw data.
        if (code == 0) {
            out.operation = TrContext::tr("Save Config");
            out.remark = bracketed(out.operation) + configWordText(data);
        }
        return out;
    }
    if (category == AlarmEvent) {
        // The code packs the event's kind and its alarm: kind * 12 + alarm.
        const int kind = code / 12;
        const int alarm = code % 12;
        // The remainder takes the sign of the code, so -1 gives -1 and would index before the
        // table.
        if (alarm < 0)
            return out;
        // Code 15 is kind 1 and alarm 3; with the data "2" the remark becomes "[Event Stop]Motion
        // Detect2 Channel". A kind outside 0 to 2 leaves the brackets empty: code 40 gives kind 3,
        // and -12 gives kind -1 with alarm 0, which the check above lets through.
        const QString kindText = kind >= 0 && kind < 3 ? TrContext::tr(kAlarmKinds[kind]) : QString();
        const Operation &row = kAlarms[alarm];
        out.operation = TrContext::tr(row.text);
        out.remark = bracketed(kindText) + out.operation + data;
        if (row.form == 'C')
            out.remark += QLatin1Char(' ') + TrContext::tr("Channel");
        return out;
    }

    // A category without a table and a code without a row both end in null here, and the type and
    // raw data are returned.
    const Operation *row = rowOf(tableOf(category), code);
    if (!row)
        return out;
    out.operation = TrContext::tr(row->text);
    switch (row->form) {
    case 'B':
        out.remark = out.operation;
        break;
    case 'E':
        out.remark = bracketed(TrContext::tr("Record")) + out.operation;
        break;
    // Form 'A' ends up here. Only system entries have their data translated; the other categories
    // show it as it came.
    default:
        out.remark = bracketed(out.operation) + (category == SystemManager ? systemData(code, data) : data);
        break;
    }
    return out;
}
