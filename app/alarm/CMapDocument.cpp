/*
 * Keeps a user's maps as an XML tree and writes the whole tree back to its file. MapInfo holds a
 * Maps list, whose Map elements may contain sub-maps, and a NextMap element with the id for the
 * next new map. addMap ties the two together with a copy of the picture in the pictures folder,
 * and deletePicture removes such a copy. Attribute text passes through text and setText, which
 * share the local 8-bit encoding, so the two must change together.
 */
#include "CMapDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ProgramFolder.h"

using tinyxml2::XMLElement;

CMapDocument::CMapDocument(const QString &filePath, const QString &picturesFolder)
    : m_filePath(filePath)
    , m_picturesFolder(picturesFolder)
{
}

bool CMapDocument::loadOrCreate()
{
    Clear();
    // A missing file is first written as an empty skeleton whose next id is 1, then cleared and
    // read back, so new and existing files take the same path through Parse. If it cannot be
    // written, the tree is left empty and false is returned.
    if (!QFileInfo::exists(m_filePath)) {
        InsertEndChild(NewDeclaration());
        XMLElement *info = NewElement("MapInfo");
        InsertEndChild(info);
        info->InsertEndChild(NewElement("Maps"));
        XMLElement *next = NewElement("NextMap");
        next->SetAttribute("id", "1");
        info->InsertEndChild(next);
        if (!save()) {
            Clear();
            return false;
        }
        Clear();
    }
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A parse error can leave part of a tree behind; clearing it makes mapsElement and
    // nextMapElement return null.
    if (Parse(bytes.constData(), size_t(bytes.size())) != tinyxml2::XML_SUCCESS) {
        Clear();
        return false;
    }
    return true;
}

bool CMapDocument::save() const
{
    tinyxml2::XMLPrinter printer;
    Print(&printer);
    // QSaveFile writes to a temporary file and replaces the real one only in commit, so a failed
    // write leaves the previous map file intact.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 length = qint64(printer.CStrSize()) - 1; // without the terminating NUL
    if (file.write(printer.CStr(), length) != length) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

XMLElement *CMapDocument::mapsElement()
{
    XMLElement *root = RootElement();
    return root ? root->FirstChildElement("Maps") : nullptr;
}

XMLElement *CMapDocument::nextMapElement()
{
    XMLElement *root = RootElement();
    return root ? root->FirstChildElement("NextMap") : nullptr;
}

// Looks only at direct children of Maps, so the id of a sub-map gives null. As addMap finds its
// parent here, maps nest no deeper than one level below the top.
XMLElement *CMapDocument::topLevelMap(const QString &id)
{
    XMLElement *maps = mapsElement();
    for (XMLElement *m = maps ? maps->FirstChildElement("Map") : nullptr; m; m = m->NextSiblingElement("Map")) {
        if (text(m, "id") == id)
            return m;
    }
    return nullptr;
}

CMapDocument::AddResult CMapDocument::addMap(const QString &parentId, const QString &picturePath, const QString &name,
                                             QPoint pos, QString *newId, XMLElement **newElement)
{
    // Cleared first, so the caller sees null after every early return.
    if (newElement)
        *newElement = nullptr;
    XMLElement *maps = mapsElement();
    XMLElement *next = nextMapElement();
    XMLElement *parent = parentId.isEmpty() ? maps : topLevelMap(parentId);
    // A file that lost its map list or its id counter takes no new map: the picture would be
    // copied for a map that is never stored.
    if (!maps || !next || !next->Attribute("id") || !parent)
        return AddResult::NoMapFile;
    // Compared in the encoding the attributes are stored in, and only with top-level maps. A name
    // used by a sub-map is stopped further down if its picture file already exists.
    const QByteArray wanted = name.toLocal8Bit();
    for (XMLElement *m = maps->FirstChildElement("Map"); m; m = m->NextSiblingElement("Map")) {
        const char *existing = m->Attribute("name");
        if (existing && wanted == QByteArray(existing))
            return AddResult::NameExists;
    }
    // The picture is copied before the tree is touched, so a failed copy leaves no map without a
    // picture. An existing target counts as a failure and is not overwritten.
    const QString target = m_picturesFolder + QLatin1Char('/') + pictureFileName(name, picturePath);
    if (!isPathInside(m_picturesFolder, target) || QFileInfo::exists(target) || !QFile::copy(picturePath, target))
        return AddResult::CopyFailed;

    const QString id = text(next, "id");
    XMLElement *map = NewElement("Map");
    setText(map, "id", id);
    setText(map, "pos", positionText(pos));
    setText(map, "name", name);
    setText(map, "image", target);
    parent->InsertEndChild(map);
    // The counter goes up in the same save that stores the map: with "7" in NextMap, the new map
    // gets id 7 and NextMap becomes 8.
    next->SetAttribute("id", QByteArray::number(id.toInt() + 1).constData());
    if (newId)
        *newId = id;
    if (newElement)
        *newElement = map;
    // newId and newElement are already filled at this point, so they are also set when the result
    // is SaveFailed.
    return save() ? AddResult::Added : AddResult::SaveFailed;
}

QString CMapDocument::pictureFileName(const QString &name, const QString &sourcePath)
{
    const QString file = QFileInfo(sourcePath).fileName();
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    QString extension;
    // A name without a dot, or with its only dot in front such as ".png", gives no extension.
    // "plan.v2.png" gives "png", because the last dot counts.
    if (dot > 0) {
        // Only letters and digits: the extension never changes where the copy goes.
        for (QChar c : file.mid(dot + 1).left(10)) {
            if (c.isLetterOrNumber() && c.unicode() < 128)
                extension += c;
        }
    }
    const QString base = safePathComponent(name, 200);
    return extension.isEmpty() ? base : base + QLatin1Char('.') + extension;
}

CMapDocument *CMapDocument::of(const tinyxml2::XMLNode *node)
{
    // Gives null for a null node, and also for a node whose document is a plain XMLDocument and
    // not a CMapDocument.
    return node ? dynamic_cast<CMapDocument *>(const_cast<tinyxml2::XMLDocument *>(node->GetDocument())) : nullptr;
}

void CMapDocument::deletePicture(const XMLElement *mapElement)
{
    const CMapDocument *doc = of(mapElement);
    const QString image = mapElement ? text(mapElement, "image") : QString();
    if (!doc || image.isEmpty())
        return;
    // The path comes from the map file, so it is removed only if it lies in the pictures folder
    // and is a file. The element itself stays in the tree.
    if (isPathInside(doc->picturesFolder(), image) && QFileInfo(image).isFile())
        QFile::remove(image);
}

// A null element, a missing attribute and an empty value all give an empty string.
QString CMapDocument::text(const XMLElement *element, const char *name)
{
    const char *value = element ? element->Attribute(name) : nullptr;
    return value ? QString::fromLocal8Bit(value) : QString();
}

void CMapDocument::setText(XMLElement *element, const char *name, const QString &value)
{
    element->SetAttribute(name, value.toLocal8Bit().constData());
}

QPoint CMapDocument::position(const XMLElement *element)
{
    const QString pos = text(element, "pos");
    const qsizetype colon = pos.indexOf(QLatin1Char(':'));
    // Each side falls back to 0 on its own when it is not a number, is negative or exceeds
    // INT32_MAX: "120:45" gives (120, 45), "120" gives (120, 0) and "-5:30" gives (0, 30).
    auto side = [](const QString &s) {
        bool ok = false;
        const uint v = s.toUInt(&ok);
        return ok && v <= uint(INT32_MAX) ? int(v) : 0;
    };
    if (colon < 0)
        return QPoint(side(pos), 0);
    return QPoint(side(pos.left(colon)), side(pos.mid(colon + 1)));
}

// The counterpart of position: (120, 45) becomes "120:45". A negative side is written with its
// sign but reads back as 0.
QString CMapDocument::positionText(QPoint pos)
{
    return QStringLiteral("%1:%2").arg(pos.x()).arg(pos.y());
}
