/*
 * Holds the project being edited as one record, with m_editedId telling a stored project from a
 * new one (-1). load sets both; bind, unbind and takeView change the record's windows; prepare
 * must accept the entered values before save hands the record to the facade. Until save, changes
 * stay in this record.
 */
#include "CTourProjectModel.h"

#include <cstring>

#include "devices/DeviceInputRules.h"
#include "live/TourProjectRules.h"

using namespace TourProjectRules;

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}

bool readDevice(long device, Zabrel_DeviceInfo *info)
{
    Zabrel_DeviceInfo::init(info);
    return logic()->getDeviceInfo(device, info) > 0;
}
} // namespace

CTourProjectModel::CTourProjectModel(int perWindowSeconds)
    : m_perWindow(perWindowSeconds)
{
}

QString CTourProjectModel::name() const
{
    return DeviceInputRules::fieldText(m_record.Tour.Name);
}

void CTourProjectModel::load(int id)
{
    if (id >= 0) {
        Zabrel_ProjectInfo stored{};
        if (logic()->getTourProject(id, &stored) > 0) {
            m_record = stored;
            m_editedId = id;
            return;
        }
        // A project that cannot be read is treated as a new one: the record is cleared, the id
        // becomes -1 below and a later save appends.
        m_record = Zabrel_ProjectInfo{};
    }
    m_editedId = -1;
    // With three projects stored, the name is made from 4.
    DeviceInputRules::copyToField(m_record.Tour.Name, newProjectName(logic()->getTourProjectsCount() + 1));
    m_record.Tour.StayTime = 20;
    m_record.Tour.WndMode = 4;
    unbindAll();
}

bool CTourProjectModel::isBound(int index) const
{
    return index >= 0 && index < MaxWindows && m_record.Tour.Wnd[index].Valid != 0;
}

bool CTourProjectModel::hasBoundWindow() const
{
    for (int i = 0; i < MaxWindows; ++i) {
        if (isBound(i))
            return true;
    }
    return false;
}

std::optional<QString> CTourProjectModel::label(int index) const
{
    if (!isBound(index))
        return std::nullopt;
    const ProjectWindow &entry = m_record.Tour.Wnd[index];
    Zabrel_DeviceInfo info;
    if (!readDevice(long(entry.DeviceID), &info))
        return std::nullopt;
    return windowLabel(DeviceInputRules::fieldText(info.Name), info.DeviceType, int(entry.Channel), int(entry.Stream));
}

CTourProjectModel::Bind CTourProjectModel::bind(int index, long device, int channel, int stream, QString *text)
{
    if (index < 0 || index >= MaxWindows)
        return Bind::NoDevice;
    Zabrel_DeviceInfo info;
    if (!readDevice(device, &info))
        return Bind::NoDevice;
    for (int j = 0; j < MaxWindows; ++j) {
        const ProjectWindow &other = m_record.Tour.Wnd[j];
        // The stream does not count, so one channel cannot sit in two windows with different
        // streams. Leaving out its own index lets a window be bound again to the channel it
        // already has.
        if (j != index && other.Valid && long(other.DeviceID) == device && int(other.Channel) == channel)
            return Bind::ChannelTaken;
    }
    ProjectWindow &entry = m_record.Tour.Wnd[index];
    entry = ProjectWindow{};
    entry.Valid = 1;
    entry.DeviceID = uint32_t(device);
    entry.Channel = uint32_t(channel);
    entry.Stream = uint32_t(stream);
    if (text)
        *text = windowLabel(DeviceInputRules::fieldText(info.Name), info.DeviceType, channel, stream);
    return Bind::Done;
}

void CTourProjectModel::unbind(int index)
{
    if (index >= 0 && index < MaxWindows)
        m_record.Tour.Wnd[index] = ProjectWindow{};
}

void CTourProjectModel::unbindAll()
{
    for (int i = 0; i < MaxWindows; ++i)
        unbind(i);
}

bool CTourProjectModel::takeView(const Zabrel_ProjectInfo &view)
{
    // Tested before anything is cleared, so a refusal changes nothing, and on the unsigned value,
    // so a huge count cannot turn negative in the cast below.
    if (view.View.WndMode > uint32_t(MaxWindows))
        return false;
    unbindAll();
    m_record.Tour.WndMode = view.View.WndMode;
    for (int j = 0; j < int(view.View.WndMode); ++j) {
        const ProjectWindow &entry = view.View.Wnd[j];
        // The result is ignored: a window with an unreadable device or a channel already taken
        // stays free, so of two windows on one channel the first keeps it.
        if (entry.Valid)
            bind(j, long(entry.DeviceID), int(entry.Channel), int(entry.Stream));
    }
    return true;
}

QString CTourProjectModel::prepare(int shownWindows, const QString &stayText, const QString &typedName)
{
    const int stay = staySeconds(stayText);
    const QString name = storedName(typedName);
    const QString failure = checkSave(hasBoundWindow(), shownWindows, stay, m_perWindow, name, false);
    if (!failure.isEmpty())
        return failure;
    m_record.Tour.WndMode = uint32_t(shownWindows);
    m_record.Tour.StayTime = uint32_t(stay);
    // A project may keep its own name; only another stored project's name is refused.
    const bool taken = logic()->findTourProject(name, m_editedId) > 0;
    // The second check is about the name alone, with fixed values in place of the figures already
    // checked. The name is written last, once both checks have passed.
    const QString nameFailure = checkSave(true, 0, 0, 0, name, taken);
    if (!nameFailure.isEmpty())
        return nameFailure;
    DeviceInputRules::copyToField(m_record.Tour.Name, name);
    return {};
}

int CTourProjectModel::save()
{
    // An append leaves m_editedId at -1, so load must run before the next save, or the project
    // would be appended again.
    if (m_editedId >= 0)
        return logic()->editTourProject(m_editedId, &m_record);
    return logic()->appendTourProject(&m_record);
}
