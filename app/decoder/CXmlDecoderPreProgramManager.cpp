/*
 * Keeps the wall schemes in a map by id and turns them into XML and back. load() and
 * loadFromString() both end in readDocument(), save() and saveToString() both start from
 * buildDocument(), so the format lives in those two methods. The map owns the programs, and the
 * lookups hand out plain pointers into it. Lookups, adding and removing take m_lock; the XML
 * methods take no lock, which lets removeProgram() call save() while it holds the mutex.
 */
#include "CXmlDecoderPreProgramManager.h"

#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <tinyxml2.h>

using namespace tinyxml2;

CXmlDecoderPreProgramManager::CXmlDecoderPreProgramManager() = default;

CXmlDecoderPreProgramManager::~CXmlDecoderPreProgramManager()
{
    m_programs.clear();
}

int CXmlDecoderPreProgramManager::load(const char *path)
{
    if (!path)
        return InvalidParam;
    // The list is emptied and the path remembered before the file is read, so after a FileError
    // the list is empty and a later save() writes to this path.
    m_programs.clear();
    m_path = path;
    XMLDocument doc;
    if (doc.LoadFile(path) != XML_SUCCESS)
        return FileError;
    return readDocument(doc);
}

int CXmlDecoderPreProgramManager::save()
{
    if (m_path.empty())
        return InvalidParam;
    XMLDocument doc;
    const int built = buildDocument(doc);
    if (built < 0)
        return built;
    XMLPrinter printer;
    doc.Print(&printer);
    // Written whole or not at all: a failed write keeps the file that was there.
    QSaveFile file(QString::fromUtf8(m_path.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return FileError;
    // CStrSize() counts the terminating zero, which must not end up in the file.
    const qint64 size = printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0;
    // The bytes go to a temporary file first; only commit() puts it in the place of the old one.
    if (file.write(printer.CStr(), size) != size || !file.commit())
        return FileError;
    return Ok;
}

// Neither clears the list nor sets the path: programs already held stay, except that one with the
// same id is replaced.
int CXmlDecoderPreProgramManager::loadFromString(const char *text)
{
    if (!text) {
        m_lastError = "Invalid Param";
        return InvalidParam;
    }
    XMLDocument doc;
    if (doc.Parse(text) != XML_SUCCESS) {
        m_lastError = "Document Parse Data Failed, Maybe Invalid XML Format";
        return FileError;
    }
    return readDocument(doc);
}

int CXmlDecoderPreProgramManager::saveToString(char *buffer, int capacity, int *length)
{
    if (!buffer || capacity < 0) {
        m_lastError = "Invalid Param";
        return InvalidParam;
    }
    XMLDocument doc;
    const int built = buildDocument(doc);
    if (built < 0) {
        m_lastError = "Packet XML Failed";
        return built;
    }
    XMLPrinter printer;
    doc.Print(&printer);
    const int size = printer.CStrSize(); // with the terminator
    // The buffer must also hold the terminator: a text of 200 bytes needs a capacity of 201.
    if (size > capacity) {
        m_lastError = "Document to String Failed";
        return FileError;
    }
    std::copy(printer.CStr(), printer.CStr() + size, buffer);
    if (length)
        *length += size - 1;
    return Ok;
}

// Adds the programs one by one and stops at the first missing or malformed attribute. The program
// being read is then dropped whole, while those before it stay in the list; that is why the error
// returns inside the loop settle the next id first.
int CXmlDecoderPreProgramManager::readDocument(XMLDocument &doc)
{
    XMLElement *root = doc.FirstChildElement("PPRPROGRAM");
    if (!root)
        return NoRoot;
    int highestId = 0;
    bool readAny = false;
    // Whatever GLOBAL says, the next new scheme must not take an id already in the list.
    auto settleNextId = [&] {
        if (readAny)
            m_nextId = std::max(m_nextId, highestId + 1);
    };
    for (XMLElement *p = root->FirstChildElement("PROGRAM"); p; p = p->NextSiblingElement("PROGRAM")) {
        auto program = std::make_unique<DecoderProgram>();
        unsigned id = 0;
        if (p->QueryUnsignedAttribute("id", &id) != XML_SUCCESS) {
            settleNextId();
            return MissingNumber;
        }
        const char *name = p->Attribute("name");
        if (!name) {
            settleNextId();
            return MissingText;
        }
        int used = 0;
        if (p->QueryIntAttribute("used", &used) != XML_SUCCESS) {
            settleNextId();
            return MissingNumber;
        }
        // A scheme without a name cannot be chosen; it is left out, the ones after it are kept.
        if (!*name)
            continue;
        program->id = int(id);
        program->used = used != 0;
        program->name = QString::fromUtf8(name);
        for (XMLElement *w = p->FirstChildElement("WND"); w; w = w->NextSiblingElement("WND")) {
            int devId = 0;
            const char *wndName = w->Attribute("name");
            if (w->QueryIntAttribute("devID", &devId) != XML_SUCCESS || !wndName) {
                settleNextId();
                return MissingText;
            }
            int edges[4];
            const char *keys[4] = {"left", "top", "right", "bottom"};
            for (int i = 0; i < 4; ++i) {
                if (w->QueryIntAttribute(keys[i], &edges[i]) != XML_SUCCESS) {
                    settleNextId();
                    return MissingNumber;
                }
            }
            auto wnd = std::make_unique<DecoderWnd>();
            wnd->devID = devId;
            wnd->name = QString::fromUtf8(wndName);
            // QRect takes both corners as inside the rectangle: left 0 and right 99 give a width
            // of 100. buildDocument() writes right() and bottom(), so the numbers survive a round
            // trip.
            wnd->rect = QRect(QPoint(edges[0], edges[1]), QPoint(edges[2], edges[3]));
            program->windows.push_back(std::move(wnd));
        }
        highestId = std::max(highestId, int(id));
        readAny = true;
        m_programs[int(id)] = std::move(program);
        if (XMLElement *global = root->FirstChildElement("GLOBAL")) {
            int index = 0;
            if (global->QueryIntAttribute("index", &index) != XML_SUCCESS) {
                settleNextId();
                return MissingNumber;
            }
            // Set again for each program and then raised if needed. With index 3 and the ids 2 and
            // 5, the first pass leaves 3 and the second gives max(3, 6) = 6.
            m_nextId = index;
        }
        settleNextId();
    }
    return Ok;
}

int CXmlDecoderPreProgramManager::buildDocument(XMLDocument &doc) const
{
    // tinyxml2 puts the opening and closing marks of the declaration around this text itself.
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    XMLElement *root = doc.NewElement("PPRPROGRAM");
    doc.InsertEndChild(root);
    for (const auto &entry : m_programs) {
        const DecoderProgram &program = *entry.second;
        XMLElement *p = doc.NewElement("PROGRAM");
        p->SetAttribute("id", program.id);
        p->SetAttribute("name", program.name.toUtf8().constData());
        p->SetAttribute("used", program.used ? 1 : 0);
        for (const auto &wnd : program.windows) {
            // Windows without a rectangle or with a negative device id are left out of the XML but
            // stay in memory.
            if (wnd->rect.isNull() || wnd->devID < 0)
                continue;
            XMLElement *w = doc.NewElement("WND");
            w->SetAttribute("devID", wnd->devID);
            w->SetAttribute("name", wnd->name.toUtf8().constData());
            w->SetAttribute("left", wnd->rect.left());
            w->SetAttribute("top", wnd->rect.top());
            w->SetAttribute("right", wnd->rect.right());
            w->SetAttribute("bottom", wnd->rect.bottom());
            p->InsertEndChild(w);
        }
        root->InsertEndChild(p);
    }
    XMLElement *global = doc.NewElement("GLOBAL");
    global->SetAttribute("index", m_nextId);
    root->InsertEndChild(global);
    return Ok;
}

// Takes no lock, so the caller must hold m_lock. The comparison is exact, including upper and
// lower case.
bool CXmlDecoderPreProgramManager::nameTaken(const QString &name) const
{
    return std::any_of(m_programs.begin(), m_programs.end(),
                       [&](const auto &entry) { return entry.second->name == name; });
}

// The result belongs to the list: it is valid until the program is removed or replaced, or load()
// clears the list. Null means no such name.
DecoderProgram *CXmlDecoderPreProgramManager::findByName(const QString &name)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto &entry : m_programs)
        if (entry.second->name == name)
            return entry.second.get();
    return nullptr;
}

DecoderProgram *CXmlDecoderPreProgramManager::findById(int id)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_programs.find(id);
    return it == m_programs.end() ? nullptr : it->second.get();
}

bool CXmlDecoderPreProgramManager::nameExists(const QString &name)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return nameTaken(name);
}

// A taken name gets the first free number: with "Wall" and "Wall 1" present, "Wall" becomes "Wall
// 2". The new program exists only in memory until save() is called.
DecoderProgram *CXmlDecoderPreProgramManager::addProgram(const QString &name)
{
    QString candidate = name;
    for (int n = 1; nameExists(candidate); ++n)
        candidate = QStringLiteral("%1 %2").arg(name).arg(n);
    // Locked only after the loop, because nameExists() takes the same mutex and std::mutex cannot
    // be locked twice by one thread.
    std::lock_guard<std::mutex> guard(m_lock);
    auto program = std::make_unique<DecoderProgram>();
    program->id = m_nextId++;
    program->name = candidate;
    DecoderProgram *added = program.get();
    m_programs[added->id] = std::move(program);
    return added;
}

// Deletes the program, so pointers to it from the lookups or addProgram() become invalid, and
// writes the file at once. The result only tells whether the id was found.
bool CXmlDecoderPreProgramManager::removeProgram(int id)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_programs.find(id);
    if (it == m_programs.end())
        return false;
    m_programs.erase(it);
    save();
    return true;
}
