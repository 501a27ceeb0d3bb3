#pragma once
// The texts of the operator's help document, per language: the title, an introduction and one
// section per task, each shown with a picture of the page it is about.

#include <QList>
#include <QString>

namespace HelpText {

// Which picture a section shows.
enum class Picture {
    Login,
    Home,
    DeviceManager,
    AddDevice,
    Live,
    Playback,
    RecordPlan,
    DeviceConfig,
    AlarmConfig,
    AlarmList
};

struct Section
{
    QString title;
    QString body; // paragraphs separated by "\n"
    Picture picture;
};

struct Document
{
    QString title;
    QString intro;
    QList<Section> sections;
};

// The document of a language (the value of Local/language); empty title when there is none.
Document forLanguage(const QString &language);

} // namespace HelpText
