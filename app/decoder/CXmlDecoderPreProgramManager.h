#pragma once
// The TV-wall schemes of one client user and their file DecoderXml.xml (see
// docs/decoder-schemes.md): read, written, created with a free name, found and removed. The
// list in memory is the working copy; the file changes only on save and removeProgram.
// GUI thread only; the lock guards the finders, the insertion and the removal.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "DecoderProgram.h"

namespace tinyxml2 {
class XMLDocument;
}

class CXmlDecoderPreProgramManager
{
public:
    enum Result {
        Ok = 0,
        InvalidParam = -101,
        FileError = -102,
        NoRoot = -201,
        MissingNumber = -401,
        MissingText = -402,
    };
    using ProgramMap = std::map<int, std::unique_ptr<DecoderProgram>>;

    CXmlDecoderPreProgramManager();
    virtual ~CXmlDecoderPreProgramManager();

    // Replaces the whole list with the file's schemes (path in the local 8-bit code page).
    int load(const char *path);
    // Writes the whole list to the path load was given.
    int save();
    // Adds the schemes of a document text to the list (a scheme of a known id replaces it).
    int loadFromString(const char *text);
    // Prints the document into buffer (capacity bytes) and adds the bytes written to *length.
    int saveToString(char *buffer, int capacity, int *length);
    const char *lastError() const { return m_lastError.c_str(); }

    ProgramMap &programs() { return m_programs; }
    DecoderProgram *findByName(const QString &name);
    DecoderProgram *findById(int id);
    bool nameExists(const QString &name);
    // A new empty scheme under the next id, named name, or "name 1", "name 2" ... when taken.
    DecoderProgram *addProgram(const QString &name);
    // Frees the scheme and writes the file at once; false for an unknown id.
    bool removeProgram(int id);
    int nextId() const { return m_nextId; }

private:
    int readDocument(tinyxml2::XMLDocument &doc);
    int buildDocument(tinyxml2::XMLDocument &doc) const;
    bool nameTaken(const QString &name) const;

    std::mutex m_lock;
    std::string m_path;
    ProgramMap m_programs;
    int m_nextId = 1;
    std::string m_lastError;
};
