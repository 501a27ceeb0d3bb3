#include "LprRecordRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstring>

#include "devices/DeviceInputRules.h"

namespace LprRecordRules {

namespace {
// Offered contents per [role][state], indexed by content type.
constexpr int kOffered[2][2][8] = {
    {{1, 1, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 0}},
    {{1, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 1, 1, 1, 0}},
};

} // namespace

int32_t number(const QString &text)
{
    bool ok = false;
    const int32_t value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

LprLightControl light(int modeIndex, int levelIndex)
{
    LprLightControl r{};
    r.mode = uint8_t(modeIndex);
    r.level = uint8_t(levelIndex + 1);
    return r;
}

LprLedShowConfig ledShow(int showTypeIndex, int lineIndex, const QString &interval, const QString &data)
{
    LprLedShowConfig r{};
    r.showType = int8_t(showTypeIndex);
    r.lineNumber = uint8_t(lineIndex + 1);
    r.interval = uint8_t(uint32_t(number(interval)) & 0xffu);
    r.data = number(data);
    return r;
}

// The captions in the contexts of the pages that show them, for lupdate, which cannot read a
// context passed in.
[[maybe_unused]] const char *const kLedShowCaptionTexts[] = {
    QT_TRANSLATE_NOOP("CLPRLedShowWidget", "Free parking"),
    QT_TRANSLATE_NOOP("CLPRLedShowWidget", "Amount"),
    QT_TRANSLATE_NOOP("CLPRLedShowWidget", "ge"),
    QT_TRANSLATE_NOOP("CLPRLedShowWidget", "yuan"),
    QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Free parking"),
    QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "Amount"),
    QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "ge"),
    QT_TRANSLATE_NOOP("CLPRRealPlayConfigWidget", "yuan"),
};

bool ledShowCaptions(const char *context, int showTypeIndex, QString &caption, QString &unit)
{
    if (showTypeIndex < 0 || showTypeIndex > 1)
        return false;
    caption = QCoreApplication::translate(context, showTypeIndex == 0 ? "Free parking" : "Amount");
    unit = QCoreApplication::translate(context, showTypeIndex == 0 ? "ge" : "yuan");
    return true;
}

LprEntryExitConfig entryExit(int modeIndex, const QString &name)
{
    LprEntryExitConfig r{};
    r.cameraMode = int8_t(modeIndex);
    DeviceInputRules::copyToField(r.cameraName, name);
    return r;
}

QString entryExitName(const LprEntryExitConfig &record)
{
    return DeviceInputRules::fieldText(record.cameraName);
}

bool LedContentForm::operator==(const LedContentForm &o) const
{
    for (int g = 0; g < 4; ++g) {
        if (custom[g] != o.custom[g])
            return false;
        for (int t = 0; t < 8; ++t)
            if (checked[g][t] != o.checked[g][t])
                return false;
    }
    return true;
}

bool ledOffered(int role, int state, int contentType)
{
    if (role < 0 || role > 1 || state < 0 || state > 1 || contentType < 0 || contentType > 7)
        return false;
    return kOffered[role][state][contentType] > 0;
}

LedContentForm ledRead(const LprLedSetConfig &record, int role)
{
    LedContentForm form;
    for (int state = 0; state < 2; ++state) {
        for (const LprLedItem &item : record.items[role][state]) {
            if (!item.used || item.contentType < 0 || item.contentType > 7)
                continue;
            const int group = state * 2 + (item.line <= 1 ? 0 : 1);
            form.checked[group][item.contentType] = true;
            if (item.contentType == LprLedContentType::Custom)
                form.custom[group] = DeviceInputRules::fieldText(item.text);
        }
    }
    return form;
}

void ledWrite(LprLedSetConfig &record, int role, const LedContentForm &form)
{
    int count[2] = {0, 0};
    for (int type = 0; type < 8; ++type) {
        for (int group = 0; group < 4; ++group) {
            const int state = group / 2;
            if (!form.checked[group][type] || !ledOffered(role, state, type) || count[state] >= 8)
                continue;
            LprLedItem item{};
            item.used = 1;
            item.line = uint8_t(group % 2 + 1);
            item.contentType = int8_t(type);
            if (type == LprLedContentType::Custom)
                DeviceInputRules::copyToField(item.text, form.custom[group]);
            record.items[role][state][count[state]++] = item;
        }
    }
    for (int state = 0; state < 2; ++state)
        for (int slot = count[state]; slot < 8; ++slot)
            std::memset(&record.items[role][state][slot], 0, sizeof(LprLedItem));
}

void ledClick(LedContentForm &form, int id, bool checked)
{
    if (id < 0 || id > 31)
        return;
    const int type = id % 8;
    const int group = id / 8;
    form.checked[group][type] = checked;
    if (checked && type != LprLedContentType::Custom)
        form.checked[group ^ 1][type] = false;
}

QString ledSample(int contentType, const QString &custom, const QDateTime &now)
{
    // The samples are texts of the LED page, in its context.
    const QString num = QStringLiteral("%1%2%3");
    switch (contentType) {
    case LprLedContentType::Time:
        return QStringLiteral("%1%2%3%4%5%6%7%8%9%10")
            .arg(now.date().year())
            .arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Year"))
            .arg(now.date().month())
            .arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Month"))
            .arg(now.date().day())
            .arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Day"))
            .arg(now.time().hour())
            .arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Hour"))
            .arg(now.time().minute())
            .arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Minute"));
    case LprLedContentType::VehLeft:
        return QStringLiteral("%1:%2").arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Free parking "),
                                           QStringLiteral("999"));
    case LprLedContentType::PlateCode:
        return QCoreApplication::translate("CLPRLedShowConfigWidget", "Show Plate Code");
    case LprLedContentType::Welcome:
        return QCoreApplication::translate("CLPRLedShowConfigWidget", "Welcome to Corvane");
    case LprLedContentType::VehPay:
        return num.arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Please Pay "), QStringLiteral("10"),
                       QCoreApplication::translate("CLPRLedShowConfigWidget", " yuan"));
    case LprLedContentType::VehTime:
        return num.arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Stop Car for"), QStringLiteral("2"),
                       QCoreApplication::translate("CLPRLedShowConfigWidget", " hours"));
    case LprLedContentType::VehPeriod:
        return num.arg(QCoreApplication::translate("CLPRLedShowConfigWidget", "Valid for "), QStringLiteral("30"),
                       QCoreApplication::translate("CLPRLedShowConfigWidget", " days"));
    case LprLedContentType::Custom:
        return custom;
    default:
        return QString();
    }
}

QPair<QString, QString> ledPreview(const LedContentForm &form, int state, const QDateTime &now)
{
    QString lines[2];
    for (int type = 0; type < 8; ++type) {
        for (int line = 0; line < 2; ++line) {
            const int group = state * 2 + line;
            if (!form.checked[group][type])
                continue;
            if (!lines[line].isEmpty())
                lines[line] += QLatin1Char(' ');
            lines[line] += ledSample(type, form.custom[group], now);
        }
    }
    return {lines[0], lines[1]};
}

void listModeLoad(ListModeForm &form, const LprListModeEntry &entry)
{
    if (entry.workMode <= 2)
        form.workMode = entry.workMode;
    form.matchFlags = entry.matchFlags & 0x0f;
    form.length = entry.length >= 1 && entry.length <= 3 ? entry.length : 1;
}

void listModeStore(LprListModeEntry &entry, int8_t listType, const ListModeForm &form)
{
    entry.listType = listType;
    if (form.workMode >= 0 && form.workMode <= 2)
        entry.workMode = uint8_t(form.workMode);
    entry.matchFlags = form.matchFlags & 0x0f;
    if (form.length >= 1 && form.length <= 3)
        entry.length = uint8_t(form.length);
}

uint8_t listMatchClick(uint8_t flags, int option, bool checkedAfterClick)
{
    constexpr uint8_t kExact = 1, kOthers = 0x0e;
    if (option == 0)
        return kExact;
    if (option < 1 || option > 3)
        return flags;
    const uint8_t bit = uint8_t(1u << option);
    uint8_t next = uint8_t(checkedAfterClick ? (flags | bit) : (flags & ~bit)) & uint8_t(~kExact);
    if ((next & kOthers) == 0)
        next |= bit;
    return next;
}

QString listAnswerText(int subCode, int result)
{
    static const char *const kOperations[6] = {QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Add"),
                                               QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Delete"),
                                               QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Update"),
                                               QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Seek"),
                                               QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Import "),
                                               QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Export ")};
    static const char *const kLists[2] = {QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "White List"),
                                          QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Black List")};
    const char *context = "CLPRBlackWhiteListImportOrExportWidget";
    QString text;
    if (subCode >= 0) {
        text += QCoreApplication::translate(context, kOperations[subCode % 6]);
        if (subCode / 6 < 2)
            text += QCoreApplication::translate(context, kLists[subCode / 6]);
    }
    static const char *const kNotSupported = QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget",
                                                               "Not Supported");
    static const char *const kFailed = QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Failed");
    return text + QCoreApplication::translate(context, result >= 1 ? kNotSupported : kFailed);
}

PlateName plateFromPicture(const QString &picturePath)
{
    QString name = QFileInfo(picturePath).fileName();
    name.chop(4);
    const QStringList parts = name.split(QLatin1Char('_'));
    PlateName result;
    if (parts.size() > 2) {
        const QDateTime time = QDateTime::fromString(parts.at(2), QStringLiteral("yyyyMMddhhmmsszzz"));
        if (time.isValid())
            result.time = time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    if (parts.size() > 3)
        result.plate = parts.at(3);
    return result;
}

} // namespace LprRecordRules
