#pragma once
// The XML text of a request, printed the way tinyxml2 prints a document: no declaration,
// four blanks of indentation per level, texts as entities where needed, a line break after
// the root element.

#include <string>
#include <utility>
#include <vector>

#include "cloudclient.h"

class CloudXmlBody
{
public:
    using Fields = std::vector<std::pair<const char *, std::string>>;

    // <root><name>text</name>...</root>
    static std::string message(const char *root, const Fields &fields);

    // The update query: the program's version and one <Pic> per picture.
    static std::string updateMessage(const CloudProgramUpdateInfo &program, const CloudPicUpdateInfo *pictures,
                                     int count);
};
