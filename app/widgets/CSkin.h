#pragma once
// The current skin of the program: its folder (application folder + "/skin/" + theme), the
// colour items of its skin.xml by name, and the indexed colours that widgets paint with.
// All static; GUI thread only. A load adds or overwrites entries and never clears the tables,
// so a file that cannot be read leaves the previous colours in place.

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QString>
#include <QStringList>

#include "SkinColorIndex.h"

class CSkin
{
public:
    CSkin() = delete;

    // Reads the theme from the settings, sets the skin folder and reads its skin.xml.
    static void load();
    // As load, with the theme given (load passes CMainIni::getTheme()).
    static void loadTheme(const QString &theme);
    static QString skinPath();
    static QColor color(int index);
    // Replaces every colour name of skin.xml and "@skinpath" in a style sheet.
    static void expandStyleSheet(QString &styleSheet);
    // Parses "#RRGGBB" or "rgb(r,g,b)" into color; anything else leaves it unchanged.
    static void parseColor(const QString &text, QColor &color);
    // The skin's style.ss, read as Latin-1 and expanded; empty when the file is missing.
    static QString styleSheet();
    // The colour items as read (name -> value text), for tests and the style sheet.
    static QMap<QString, QString> names();

    // The skin folder followed by relative (a path such as "/buttons/Home.png"). A picture that
    // is not in the skin is noted in the list of missing pictures.
    static QString picture(const QString &relative);
    // A picture of the skin as the icon of a list's or tree's rows: a selected row shows the
    // picture as it is (the skin draws it to stand out from the selected row's ground), not
    // tinted in the selection's colour as the style would.
    static QIcon listIcon(const QString &relative);
    // Notes every url() of a style sheet that names a file of the skin folder that is missing.
    static void notePictures(const QString &styleSheet);
    // The missing pictures noted since the last clear, relative to the skin folder, sorted.
    static QStringList missingPictures();
    static void clearMissingPictures();

    // Forgets the folder and every table (tests only).
    static void resetForTest();
};

// An icon of the program's compiled-in resources, or an empty icon.
QIcon resourceIcon(const QString &name);
