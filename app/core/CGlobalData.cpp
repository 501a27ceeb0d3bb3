#include "CGlobalData.h"

#include <algorithm>

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <tinyxml2.h>

#include "IStartupWindows.h"
#include "core/LunvikLog.h"

namespace {
CGlobalData *g_data = nullptr;
}

CGlobalData *CGlobalData::Instance()
{
    if (g_data == nullptr)
        g_data = new CGlobalData;
    return g_data;
}

void CGlobalData::UnInstance()
{
    delete g_data;
    g_data = nullptr;
}

void CGlobalData::addWindowEntry(int device, int channel, int window, int stream, bool record, bool audio)
{
    m_open.append(WindowEntry{device, channel, window, stream, record, audio});
}

void CGlobalData::removeWindowEntries(int window)
{
    m_open.removeIf([window](const WindowEntry &e) { return e.window == window; });
}

void CGlobalData::removeDeviceChannelEntries(int device, int channel)
{
    m_open.removeIf([=](const WindowEntry &e) { return e.device == device && e.channel == channel; });
}

bool CGlobalData::findWindowEntry(int device, int channel, int *window, int *stream) const
{
    for (const WindowEntry &e : m_open) {
        if (e.device == device && e.channel == channel) {
            if (window != nullptr)
                *window = e.window;
            if (stream != nullptr)
                *stream = e.stream;
            return true;
        }
    }
    return false;
}

bool CGlobalData::removeWindowEntry(int device, int channel)
{
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (m_open[i].device == device && m_open[i].channel == channel) {
            m_open.removeAt(i);
            return true;
        }
    }
    return false;
}

void CGlobalData::addReconnectEntry(int device, int channel, int window, int stream, bool record, bool audio)
{
    m_reconnect.append(WindowEntry{device, channel, window, stream, record, audio});
}

bool CGlobalData::takeReconnectEntry(int device, int channel, int *window, int *stream, bool *record, bool *audio)
{
    for (qsizetype i = 0; i < m_reconnect.size(); ++i) {
        const WindowEntry e = m_reconnect[i];
        if (e.device != device || e.channel != channel)
            continue;
        if (window != nullptr)
            *window = e.window;
        if (stream != nullptr)
            *stream = e.stream;
        if (record != nullptr)
            *record = e.record;
        if (audio != nullptr)
            *audio = e.audio;
        m_reconnect.removeAt(i);
        return true;
    }
    return false;
}

void CGlobalData::setPageOpen(int page, bool open)
{
    if (page >= 0 && page < kLivePages)
        m_pageOpen[page] = open;
}

bool CGlobalData::isPageOpen(int page) const
{
    return page >= 0 && page < kLivePages && m_pageOpen[page];
}

void CGlobalData::setPageWndCount(int page, int count)
{
    if (page >= 0 && page < kLivePages)
        m_pageWndCount[page] = count;
}

int CGlobalData::pageWndCount(int page) const
{
    return page >= 0 && page < kLivePages ? m_pageWndCount[page] : 0;
}

void CGlobalData::addDeviceEntry(DeviceEntry *entry)
{
    if (entry == nullptr)
        return;
    std::unique_ptr<DeviceEntry> owned(entry);
    m_devices.emplace(long(entry->deviceId), std::move(owned)); // kept out when the id is there
}

void CGlobalData::removeDeviceEntry(long id)
{
    m_devices.erase(id);
}

DeviceEntry *CGlobalData::findDeviceEntry(long id) const
{
    const auto it = m_devices.find(id);
    return it == m_devices.end() ? nullptr : it->second.get();
}

bool CGlobalData::savePreview(const QString &userFolder) const
{
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    tinyxml2::XMLElement *root = doc.NewElement("preview");
    doc.InsertEndChild(root);
    for (int page = 0; page < kLivePages; ++page) {
        if (!m_pageOpen[page])
            continue;
        tinyxml2::XMLElement *pageElement = root->InsertNewChildElement("page");
        pageElement->SetAttribute("PageNo", page);
        pageElement->SetAttribute("WndCount", m_pageWndCount[page]);
        pageElement->SetAttribute("Detach", 0);
        pageElement->SetAttribute("Actived", 0);
        auto writeMonitor = [&](const WindowEntry &e) {
            tinyxml2::XMLElement *monitor = pageElement->InsertNewChildElement("Monitor");
            monitor->SetAttribute("WndNo", e.window);
            monitor->SetAttribute("DeviceID", unsigned(e.device));
            monitor->SetAttribute("Channel", e.channel);
            monitor->SetAttribute("Stream", e.stream);
            monitor->SetAttribute("Record", 0);
            monitor->SetAttribute("Audio", 0);
        };
        for (const WindowEntry &e : m_open)
            if (e.window / kWindowsPerPage == page)
                writeMonitor(e);
        // Windows of the restored layout whose device has not come online in this run stay in
        // the layout, unless the window shows something else now.
        for (const WindowEntry &e : m_reconnect) {
            if (e.window / kWindowsPerPage != page)
                continue;
            const bool reused = std::any_of(m_open.begin(), m_open.end(),
                                            [&](const WindowEntry &o) { return o.window == e.window; });
            if (!reused)
                writeMonitor(e);
        }
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // Written whole or not at all: a failed write keeps the old layout.
    QSaveFile file(userFolder + QStringLiteral("/preview.xml"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(printer.CStr(), qint64(printer.CStrSize() - 1));
    return file.commit();
}

bool CGlobalData::loadPreview(const QString &userFolder, QWidget *mainWindow)
{
    QFile file(userFolder + QStringLiteral("/preview.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.constData(), size_t(text.size())) != tinyxml2::XML_SUCCESS) {
        qCWarning(lcLvCore) << "CGlobalData: preview.xml is malformed, the live layout starts empty:" << doc.ErrorStr();
        return false;
    }
    const tinyxml2::XMLElement *root = doc.FirstChildElement("preview");
    if (root == nullptr) {
        qCWarning(lcLvCore) << "CGlobalData: preview.xml has no preview root, the live layout starts empty";
        return false;
    }
    // A missing attribute reads as its default: page 0, no windows, window/device/channel -1.
    for (const tinyxml2::XMLElement *page = root->FirstChildElement("page"); page != nullptr;
         page = page->NextSiblingElement()) {
        const int pageNo = page->IntAttribute("PageNo", -1);
        const int wndCount = page->IntAttribute("WndCount", 0);
        if (pageNo < 0 || pageNo >= kLivePages)
            continue;
        // The restored pages are the layout a later save writes, until the operator's close
        // steps store the pages as they are then.
        setPageOpen(pageNo, true);
        setPageWndCount(pageNo, wndCount);
        if (mainWindow != nullptr)
            startupWindows().showLivePage(mainWindow, pageNo, wndCount);
        for (const tinyxml2::XMLElement *m = page->FirstChildElement("Monitor"); m != nullptr;
             m = m->NextSiblingElement()) {
            const int window = m->IntAttribute("WndNo", -1);
            const int device = int(m->UnsignedAttribute("DeviceID", 0));
            const int channel = m->IntAttribute("Channel", -1);
            if (window < 0 || window >= kLivePages * kWindowsPerPage || device < 1 || channel < 0)
                continue;
            addReconnectEntry(device, channel, window, m->IntAttribute("Stream", 0), m->IntAttribute("Record", 0) != 0,
                              m->IntAttribute("Audio", 0) != 0);
        }
    }
    return true;
}
