#pragma once
// The map file of one client user (map.xml) and the folder of its map pictures, held as one
// tinyxml2 document. The map view, its scenes and their items keep pointers to elements of this
// document and change them in memory; save() writes the whole document back (docs/emap.md).
//
// Everything that turns outside text into a file name or deletes a file goes through here: a
// picture copy is named by the map name reduced to one path component, and only pictures that
// lie inside the pictures folder are ever deleted.

#include <QPoint>
#include <QString>

#include <tinyxml2.h>

class CMapDocument : public tinyxml2::XMLDocument
{
public:
    // What adding a map came to.
    enum class AddResult { Added, NameExists, CopyFailed, NoMapFile, SaveFailed };

    // filePath: the map file; picturesFolder: where the picture copies go.
    CMapDocument(const QString &filePath, const QString &picturesFolder);

    const QString &filePath() const { return m_filePath; }
    const QString &picturesFolder() const { return m_picturesFolder; }

    // Creates the file with an empty map list when none exists, then reads it. False when the
    // file cannot be created, read or parsed; the document then holds no maps.
    bool loadOrCreate();
    // Writes the whole document through a temporary file; a failed write keeps the old file.
    bool save() const;

    tinyxml2::XMLElement *mapsElement();
    tinyxml2::XMLElement *nextMapElement();
    // The top-level Map element with that id, or null.
    tinyxml2::XMLElement *topLevelMap(const QString &id);

    // Adds a map: under Maps for an empty parentId, else under the top-level map parentId.
    // The picture is copied into the pictures folder first; the new id comes from NextMap,
    // which advances. newId receives the id, newElement the element (null on failure).
    AddResult addMap(const QString &parentId, const QString &picturePath, const QString &name, QPoint pos,
                     QString *newId, tinyxml2::XMLElement **newElement);

    // The file name a picture copy of a map gets: the name as one safe path component and the
    // extension of the source file's name ("" when it has none).
    static QString pictureFileName(const QString &name, const QString &sourcePath);

    // Deletes the picture file named by the element's "image" when it lies in the pictures
    // folder of the element's map document; anything else is left alone.
    static void deletePicture(const tinyxml2::XMLElement *mapElement);
    // The map document an element belongs to, or null.
    static CMapDocument *of(const tinyxml2::XMLNode *node);

    // Attribute texts in the program's strings (the local 8-bit code page of the file).
    static QString text(const tinyxml2::XMLElement *element, const char *name);
    static void setText(tinyxml2::XMLElement *element, const char *name, const QString &value);
    // "pos" read as "x:y": each side an unsigned decimal number, anything else 0.
    static QPoint position(const tinyxml2::XMLElement *element);
    static QString positionText(QPoint pos);

private:
    QString m_filePath;
    QString m_picturesFolder;
};
