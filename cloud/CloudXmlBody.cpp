#include "CloudXmlBody.h"

#include <tinyxml2.h>

#include "CloudText.h"

using cloudtext::fieldText;

namespace {
tinyxml2::XMLElement *addText(tinyxml2::XMLNode *parent, const char *name, const std::string &text)
{
    tinyxml2::XMLElement *e = parent->GetDocument()->NewElement(name);
    e->SetText(text.c_str());
    parent->InsertEndChild(e);
    return e;
}

std::string printed(const tinyxml2::XMLDocument &doc)
{
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return std::string(printer.CStr(), size_t(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}
} // namespace

std::string CloudXmlBody::message(const char *root, const Fields &fields)
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement *top = doc.NewElement(root);
    doc.InsertEndChild(top);
    for (const auto &field : fields)
        addText(top, field.first, field.second);
    return printed(doc);
}

std::string CloudXmlBody::updateMessage(const CloudProgramUpdateInfo &program, const CloudPicUpdateInfo *pictures,
                                        int count)
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement *top = doc.NewElement("UpdateMessage");
    doc.InsertEndChild(top);
    tinyxml2::XMLElement *app = doc.NewElement("Brimvale");
    top->InsertEndChild(app);
    addText(app, "AppVision", fieldText(program.version));
    tinyxml2::XMLElement *pics = doc.NewElement("PicUpdate");
    pics->SetAttribute("PicCount", count);
    top->InsertEndChild(pics);
    for (int i = 0; i < count; ++i) {
        tinyxml2::XMLElement *pic = doc.NewElement("Pic");
        pics->InsertEndChild(pic);
        addText(pic, "PicName", fieldText(pictures[i].name));
        addText(pic, "PicTime", fieldText(pictures[i].time));
    }
    return printed(doc);
}
