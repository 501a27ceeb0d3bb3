/*
 * Keeps one skin in a single shared table: the folder, the name and value texts of skin.xml, the
 * indexed colours parsed from them, and the pictures found missing. A load fills the folder and
 * the colours, and the other functions read them; before the first load the folder is empty and
 * colours come out dark blue. Style sheet text passes through the name replacement, then the
 * folder replacement, and last a scan of its url() parts, which adds to the same list of missing
 * pictures that single picture requests feed.
 */
#include "CSkin.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <tinyxml2.h>

#include "CSkinStyle.h"
#include "ProgramFolder.h"
#include "core/CMainIni.h"

namespace {

struct SkinTables
{
    // Ends without a slash, so the relative paths joined to it begin with one.
    QString folder;
    QMap<QString, QString> names;
    QMap<int, QColor> colors;
    QSet<QString> missing;
};

SkinTables &tables()
{
    // Built on the first call, so it does not depend on the order in which static objects of other
    // files are set up.
    static SkinTables t;
    return t;
}

// The keys in the order a load fills them; a key that is missing or does not parse stores the
// colour of the key before it.
const struct
{
    const char *key;
    int index;
} kLoadOrder[] = {
    {"#StaticText", StaticText},
    {"#ButtonText", ButtonText},
    {"#TitleBackBegin", TitleBackBegin},
    {"#TitleBackEnd", TitleBackEnd},
    {"#MainTitleBackBegin", MainTitleBackBegin},
    {"#MainTitleBackEnd", MainTitleBackEnd},
    {"#LoginBack", LoginBack},
    {"#VideoWidgetSelected", VideoWidgetSelected},
    {"#VideoWidgetUnSelected", VideoWidgetUnSelected},
    {"#Border", Border},
    {"#DarkBorder", DarkBorder},
    {"#TitleTextColor", TitleTextColor},
    {"#RecordMannal", RecordMannal},
    {"#RecordRegular", RecordRegular},
    {"#RecordMotion", RecordMotion},
    {"#RecordIOAlarm", RecordIOAlarm},
    {"#LoginTitleBackBegin", LoginTitleBackBegin},
    {"#LoginTitleBackEnd", LoginTitleBackEnd},
    {"#LoginTitlePartBack", LoginTitlePartBack},
    {"#RecordPanWeekDaytTimeBack", RecordPanWeekDaytTimeBack},
    {"#WizardBack", WizardBack},
    {"#MainBack", MainBack},
    {"#BoxDialogTitleBackBegin", BoxDialogTitleBackBegin},
    {"#BoxDialogTitleBackEnd", BoxDialogTitleBackEnd},
    {"#BoxDialogTitlePartBack", BoxDialogTitlePartBack},
    {"#BoxDialogBack", BoxDialogBack},
    {"#BoxDialogTitleText", BoxDialogTitleText},
    {"#MessageBoxBack", MessageBoxBack},
    {"#TVWallSceneBack", TVWallSceneBack},
    {"#PlayBackTimeBack", PlayBackTimeBack},
    {"#MotionDetectAreaBack", MotionDetectAreaBack},
    {"#FancyMessageBoxTitleTextColor", FancyMessageBoxTitleTextColor},
    {"#FancyMessageBoxTitleBackBegin", FancyMessageBoxTitleBackBegin},
    {"#FancyMessageBoxTitleBackEnd", FancyMessageBoxTitleBackEnd},
};

// Reads the colour items of skin.xml into the name table; false when the file cannot be read
// or has no root or no Color element.
bool readNames(const QString &path, QMap<QString, QString> &names)
{
    tinyxml2::XMLDocument doc;
    // tinyxml2 takes a narrow string, so the name is first put into the encoding the system uses
    // for file names.
    if (doc.LoadFile(QFile::encodeName(path).constData()) != tinyxml2::XML_SUCCESS)
        return false;
    const tinyxml2::XMLElement *root = doc.FirstChildElement();
    if (!root)
        return false;
    const tinyxml2::XMLElement *list = root->FirstChildElement("Color");
    if (!list)
        return false;
    // The tags of the items are not checked. Of two items with the same name the later one wins,
    // and an item also overwrites an entry left by an earlier load.
    for (const tinyxml2::XMLElement *item = list->FirstChildElement(); item; item = item->NextSiblingElement()) {
        const char *name = item->Attribute("name");
        const char *value = item->Attribute("value");
        // An item without a name would be put between every two characters of a style sheet.
        if (name && *name && value)
            names.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return true;
}

} // namespace

void CSkin::load()
{
    loadTheme(CMainIni::getTheme());
}

void CSkin::loadTheme(const QString &theme)
{
    SkinTables &t = tables();
    CSkinStyle::install();
    // Set before skin.xml is read, so the folder changes even when the read fails and the colours
    // stay as they were.
    t.folder = programFolder() + QStringLiteral("/skin/") + theme;
    if (!readNames(t.folder + QStringLiteral("/skin.xml"), t.names))
        return;
    // Handed on from entry to entry. If "#ButtonText" is not in the name table, parseColor gets an
    // empty text and leaves working alone, so ButtonText takes the colour of "#StaticText". Before
    // the first colour that parses, working is invalid and is stored as such.
    QColor working;
    for (const auto &entry : kLoadOrder) {
        parseColor(t.names.value(QLatin1String(entry.key)), working);
        t.colors.insert(entry.index, working);
    }
}

QString CSkin::skinPath()
{
    return tables().folder;
}

QColor CSkin::color(int index)
{
    const SkinTables &t = tables();
    const auto it = t.colors.constFind(index);
    // An index that was never loaded and an entry stored as invalid both fall through to dark
    // blue, so the caller gets a valid colour for any index.
    if (it != t.colors.constEnd() && it->isValid())
        return *it;
    return QColor(Qt::darkBlue);
}

void CSkin::expandStyleSheet(QString &styleSheet)
{
    const SkinTables &t = tables();
    // Plain text replacement in ascending order of the names; a later pass also sees the values
    // that earlier passes put in.
    for (auto it = t.names.constBegin(); it != t.names.constEnd(); ++it)
        styleSheet.replace(it.key(), it.value(), Qt::CaseSensitive);
    // Done after the names, so that a folder path that happens to contain a colour name is not
    // altered, and before notePictures, which looks for full paths.
    styleSheet.replace(QStringLiteral("@skinpath"), t.folder, Qt::CaseSensitive);
    notePictures(styleSheet);
}

QString CSkin::picture(const QString &relative)
{
    SkinTables &t = tables();
    const QString path = t.folder + relative;
    // The path is returned even when the file is missing. The set keeps one entry however often
    // the same picture is asked for.
    if (!QFileInfo::exists(path))
        t.missing.insert(relative);
    return path;
}

QIcon CSkin::listIcon(const QString &relative)
{
    const QString path = picture(relative);
    QIcon icon(path);
    // With a picture given for the selected mode in both states, the icon has no need to have the
    // style generate a tinted one.
    icon.addFile(path, QSize(), QIcon::Selected, QIcon::Off);
    icon.addFile(path, QSize(), QIcon::Selected, QIcon::On);
    return icon;
}

void CSkin::notePictures(const QString &styleSheet)
{
    SkinTables &t = tables();
    // With an empty folder the prefix tested below would be just "/", and every absolute path
    // would pass as a skin file.
    if (t.folder.isEmpty())
        return;
    // Captures what stands between the brackets, without the blanks around it.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    for (auto it = url.globalMatch(styleSheet); it.hasNext();) {
        QString path = it.next().captured(1);
        if (path.startsWith(QLatin1Char('"')) || path.startsWith(QLatin1Char('\'')))
            path = path.mid(1, path.size() - 2);
        // The added slash keeps a folder such as "/skin/blue2" from passing for "/skin/blue". The
        // entry keeps its leading slash, "/buttons/Home.png", the same form that picture() notes.
        if (path.startsWith(t.folder + QLatin1Char('/')) && !QFileInfo::exists(path))
            t.missing.insert(path.mid(t.folder.size()));
    }
}

QStringList CSkin::missingPictures()
{
    // A QSet has no fixed order; sorting gives the same list for the same set.
    QStringList list(tables().missing.cbegin(), tables().missing.cend());
    list.sort();
    return list;
}

void CSkin::clearMissingPictures()
{
    tables().missing.clear();
}

void CSkin::parseColor(const QString &input, QColor &color)
{
    if (input.isEmpty())
        return;
    const QString text = input.trimmed();
    // "#FF8000" is read in pairs at positions 1, 3 and 5: FF is 255, 80 is 128 and 00 is 0.
    if (text.startsWith(QLatin1Char('#')) && text.size() == 7) {
        auto hex = [&](int pos) { return text.mid(pos, 2).toInt(nullptr, 16); };
        color = QColor(hex(1), hex(3), hex(5), 255);
        return;
    }
    if (text.left(3).toLower() != QLatin1String("rgb"))
        return;
    QString rest = text;
    // "rgb(10, 20, 30)" becomes "rgb10, 20, 30"; past the first three characters it splits into
    // three parts, which are trimmed one by one.
    rest.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    // Empty parts are kept so that the count stays true: "rgb(1,,3)" has three parts, and the
    // empty one reads as 0.
    const QStringList parts = rest.mid(3).split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return;
    const uint r = parts[0].trimmed().toUInt();
    const uint g = parts[1].trimmed().toUInt();
    const uint b = parts[2].trimmed().toUInt();
    if (r > 255 || g > 255 || b > 255) {
        color = QColor(); // out of range: an invalid colour, shown as dark blue
        return;
    }
    color = QColor(int(r), int(g), int(b), 255);
}

QString CSkin::styleSheet()
{
    QFile file(skinPath() + QStringLiteral("/style.ss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromLatin1(file.readAll());
    // Also notes the sheet's missing pictures, as the expansion ends in notePictures.
    expandStyleSheet(sheet);
    return sheet;
}

QMap<QString, QString> CSkin::names()
{
    return tables().names;
}

void CSkin::resetForTest()
{
    // Puts a fresh table in place of the old one; the application style set by a load stays
    // installed.
    tables() = SkinTables();
}

QIcon resourceIcon(const QString &name)
{
    // The folders are tried in this order, so a name found in both comes from the first.
    for (const QString &prefix : {QStringLiteral(":/Resources/images/"), QStringLiteral(":/Resources/images/win/")}) {
        if (QFile::exists(prefix + name))
            return QIcon(prefix + name);
    }
    return QIcon();
}
