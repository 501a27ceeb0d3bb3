#pragma once
// The texts of one device log entry: the category's name (the "Type" column), the operation's
// name, and the remark built from the operation and the entry's data. Texts are translated in
// the context "CLogInfoDevice".

#include <QString>

// The device log categories; also the type index of a device log search (0 there: all).
enum class DeviceLogCategory : int {
    SystemManager = 1,
    ConfigOperation = 2,
    StorageManager = 3,
    AlarmEvent = 4,
    RecordOperation = 5,
    UserManager = 6,
    FileAccess = 7,
};

struct DeviceLogTexts
{
    QString type;
    QString operation;
    QString remark;
};

// category and code come from the entry's sub type and operation code, data from its info text.
// An entry the tables do not name (an unknown code or category) shows its data as the remark.
DeviceLogTexts makeDeviceLogTexts(int category, int code, const QString &data);

// The translated name of a category 1 to 7; empty for any other value.
QString deviceLogCategoryText(int category);
