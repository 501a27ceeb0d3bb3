#include "KeyboardPhoneRecords.h"

#include <algorithm>

#include "NetRecordText.h"

using namespace NetRecordText;

namespace Keyboard {
namespace {
QStringList names(const char (&table)[32][32], int32_t count)
{
    QStringList list;
    for (int i = 0; i < std::clamp<int32_t>(count, 0, 32); ++i)
        list << text(table[i]);
    return list;
}

template <size_t N> void setChosen(char (&field)[N], const QStringList &offered, int position)
{
    const QString name = position >= 0 && position < offered.size() ? offered.at(position) : QString();
    if (name.toUtf8().size() < qsizetype(N))
        setTerminated(field, name);
}
} // namespace

Form read(const NET_KEYBOARD_CONFIG_INFO &r)
{
    Form f;
    f.enabled = r.enable != 0;
    f.port = QString::number(r.port);
    f.address = QString::number(r.keyboardAddress);
    f.transferNames = names(r.transferNames, r.transferCount);
    f.transfer = int(f.transferNames.indexOf(text(r.transferProtocol)));
    f.keyboardNames = names(r.keyboardNames, r.keyboardCount);
    f.keyboard = int(f.keyboardNames.indexOf(text(r.keyboardProtocol)));
    return f;
}

void write(NET_KEYBOARD_CONFIG_INFO &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    r.port = number(f.port);
    r.keyboardAddress = number(f.address);
    setChosen(r.transferProtocol, f.transferNames, f.transfer);
    setChosen(r.keyboardProtocol, f.keyboardNames, f.keyboard);
}
} // namespace Keyboard

namespace Phone {
namespace {
template <class R> void readNumbers(const R &r, Form &f)
{
    f.enabled = r.enable != 0;
    for (int i = 0; i < 3; ++i)
        f.numbers[i] = text(r.phoneNumbers[i]);
}

template <class R> void writeNumbers(R &r, const Form &f)
{
    r.enable = f.enabled ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        setFilling(r.phoneNumbers[i], f.numbers[i]);
}
} // namespace

Form read(const NET_PHONE_CONFIG_INFO &r)
{
    Form f;
    readNumbers(r, f);
    f.sendTimes = QString::number(r.sendTimes);
    return f;
}

Form read(const NET_PHONE_MMS_CONFIG_INFO &r)
{
    Form f;
    readNumbers(r, f);
    f.gatewayDomain = text(r.gatewayDomain);
    f.gatewayPort = QString::number(r.gatewayPort);
    f.mmscDomain = text(r.mmscDomain);
    f.mmscPort = QString::number(r.mmscPort);
    return f;
}

void write(NET_PHONE_CONFIG_INFO &r, const Form &f)
{
    writeNumbers(r, f);
    r.sendTimes = number(f.sendTimes);
}

void write(NET_PHONE_MMS_CONFIG_INFO &r, const Form &f)
{
    writeNumbers(r, f);
    setFilling(r.gatewayDomain, f.gatewayDomain);
    r.gatewayPort = number(f.gatewayPort);
    setFilling(r.mmscDomain, f.mmscDomain);
    r.mmscPort = number(f.mmscPort);
}
} // namespace Phone
