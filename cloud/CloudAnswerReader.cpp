#include "CloudAnswerReader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "CloudText.h"

using namespace cloudwire;
using cloudtext::copyToField;

namespace {
std::string childText(const tinyxml2::XMLElement *parent, const char *name)
{
    const tinyxml2::XMLElement *e = parent ? parent->FirstChildElement(name) : nullptr;
    const char *text = e ? e->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}

int childNumber(const tinyxml2::XMLElement *parent, const char *name)
{
    return cloudtext::toNumber(childText(parent, name).c_str());
}

bool parse(const CloudAnswer &answer, tinyxml2::XMLDocument *doc)
{
    const size_t length = ::strnlen(answer.text(), answer.bodySize());
    return doc->Parse(answer.text(), length) == tinyxml2::XML_SUCCESS && doc->RootElement();
}

std::string withLineBreaks(std::string text)
{
    std::replace(text.begin(), text.end(), ';', '\n');
    return text;
}
} // namespace

int32_t CloudAnswerReader::deviceList(const CloudAnswer &answer, CloudDeviceInfo *devices)
{
    const CloudMessageHeader header = answer.header();
    if (header.result == kLoginUnknownAccount)
        return -21;
    if (header.result == kLoginWrongPassword)
        return -22;
    if (header.result == kLoginNoDevices)
        return 0;
    tinyxml2::XMLDocument doc;
    if (!parse(answer, &doc))
        return -1;
    std::vector<CloudDeviceInfo> found;
    for (const tinyxml2::XMLElement *d = doc.RootElement()->FirstChildElement("Device");
         d && found.size() < size_t(kCloudMaxDevices); d = d->NextSiblingElement("Device")) {
        if (!d->FirstChildElement("LoginName"))
            return -1;
        CloudDeviceInfo info{};
        // A serial or a log-in that does not fit its field would name another device or fail
        // its log-in: such a device is left out. A long name is cut.
        const bool fits = copyToField(info.DeviceID, childText(d, "DeviceID"))
                          && copyToField(info.LoginName, childText(d, "LoginName"))
                          && copyToField(info.LoginPsw, childText(d, "LoginPsw"));
        copyToField(info.Alias, childText(d, "Alias"));
        if (fits)
            found.push_back(info);
    }
    std::copy(found.begin(), found.end(), devices);
    return int32_t(found.size());
}

int32_t CloudAnswerReader::update(const CloudAnswer &answer, CloudProgramUpdateInfo *program,
                                  CloudPicUpdateInfo *pictures, int count)
{
    if (answer.header().command != CmdUpdate + 1)
        return -6;
    tinyxml2::XMLDocument doc;
    if (!parse(answer, &doc))
        return -1;
    const tinyxml2::XMLElement *top = doc.FirstChildElement("UpdateMessage");
    const tinyxml2::XMLElement *app = top ? top->FirstChildElement("Brimvale") : nullptr;
    if (childNumber(app, "AppSignUpdate") == 0) {
        program->updateFlag = 0;
    } else {
        program->updateFlag = 1;
        copyToField(program->version, childText(app, "AppVision"));
        copyToField(program->downloadPath, childText(app, "AppDownPath"));
        copyToField(program->tip, withLineBreaks(childText(app, "BrimvaleTip")));
    }
    const tinyxml2::XMLElement *pics = top ? top->FirstChildElement("PicUpdate") : nullptr;
    const tinyxml2::XMLAttribute *countAttribute = pics ? pics->FirstAttribute() : nullptr;
    // The answer's count is bounded by the caller's array.
    const int n = std::min(countAttribute ? cloudtext::toNumber(countAttribute->Value()) : 0, count);
    const tinyxml2::XMLElement *pic = pics ? pics->FirstChildElement("Pic") : nullptr;
    for (int i = 0; i < n && pic; ++i, pic = pic->NextSiblingElement("Pic")) {
        CloudPicUpdateInfo &out = pictures[i];
        copyToField(out.name, childText(pic, "PicName"));
        if (childNumber(pic, "PicSignUpdate") != 0) {
            out.updateFlag = 1;
            copyToField(out.time, childText(pic, "PicTime"));
            copyToField(out.downloadPath, childText(pic, "PicDownPath"));
        } else {
            out.updateFlag = 0;
        }
    }
    return 0;
}

int32_t CloudAnswerReader::deviceState(const CloudAnswer &answer)
{
    const std::string text(answer.text(), ::strnlen(answer.text(), answer.bodySize()));
    const size_t stars = text.find("**");
    // A state character must follow the two stars; an answer cut off before it has none.
    if (stars == std::string::npos || stars + 2 >= text.size())
        return -1;
    return text[stars + 2] == '0' ? 0 : 1;
}

int32_t CloudAnswerReader::deviceStates(const CloudAnswer &answer, const char *const *serials, int count,
                                        uint8_t *states)
{
    const CloudMessageHeader header = answer.header();
    if (header.kind != kKindAnswerList || header.length < 1)
        return -1;
    std::memset(states, 0xFF, size_t(count));
    const char *body = reinterpret_cast<const char *>(answer.body());
    const std::string entries(body, answer.bodySize());
    size_t at = 0;
    for (int entry = 0; entry < count && at < entries.size(); ++entry) {
        const size_t stars = entries.find("**", at);
        if (stars == std::string::npos || stars + 2 >= entries.size())
            break;
        const std::string serial = entries.substr(at, stars - at);
        const char state = entries[stars + 2];
        for (int i = 0; i < count; ++i) {
            if (serials[i] && serial == serials[i])
                states[i] = uint8_t(state);
        }
        at = stars + 4; // serial, "**", the state and one more byte
    }
    return 0;
}
