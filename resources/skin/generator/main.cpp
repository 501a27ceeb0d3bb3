// kvskingen: draws every picture of one skin from the colours of its skin.xml.
// Usage: kvskingen <skin.xml> <skin folder to fill>
//        kvskingen --program-images <folder>   (the main program's own resource pictures)
//        kvskingen --faces <folder>            (the stock face avatars beside the program)

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QXmlStreamReader>
#include <cstdio>

#include "FaceArt.h"
#include "FishEyeArt.h"
#include "GifWriter.h"
#include "ProgramImages.h"
#include "SkinArt.h"

namespace {

QHash<QString, QColor> readColors(const QString &path)
{
    QHash<QString, QColor> colors;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return colors;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute(QStringLiteral("name"))) {
            const QString value = xml.attributes().value(QStringLiteral("value")).toString().trimmed();
            QColor c;
            if (value.startsWith(QStringLiteral("rgb"), Qt::CaseInsensitive)) {
                const QStringList parts = value.mid(4, value.size() - 5).split(QLatin1Char(','));
                if (parts.size() == 3)
                    c = QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
            } else {
                c = QColor(value);
            }
            colors.insert(xml.attributes().value(QStringLiteral("name")).toString(), c);
        }
    }
    return colors;
}

class SkinPainter
{
public:
    SkinPainter(const QString &folder, const SkinColors &colors)
        : m_dir(folder)
        , m_c(colors)
    {
    }

    bool ok() const { return m_ok; }

    void save(const QString &relative, const QImage &image)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "kvskingen: cannot write %s\n", qPrintable(path));
            m_ok = false;
        }
    }
    void saveGif(const QString &relative, const GifWriter &gif)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!gif.save(path)) {
            std::fprintf(stderr, "kvskingen: cannot write %s\n", qPrintable(path));
            m_ok = false;
        }
    }

    void logos()
    {
        // The splashes carry no words: the program writes its message over them in its language.
        save(QStringLiteral("logos/logo.png"), splash());
        save(QStringLiteral("logos/logoout.png"), splash());
        save(QStringLiteral("logos/logo_top2.png"), SkinArt::logoImage(23, 23, m_c, QString(), 0));
        save(QStringLiteral("logos/logo_top_login.png"),
             SkinArt::logoImage(190, 55, m_c, QStringLiteral("Lunvik"), 24));
        save(QStringLiteral("logos/logo_top_main.png"), SkinArt::logoImage(190, 75, m_c, QStringLiteral("Lunvik"), 24));
    }

    void windowButtons()
    {
        const struct
        {
            const char *name;
            Glyph glyph;
        } buttons[] = {
            {"sys_min", Glyph::Min},     {"sys_max", Glyph::Max},           {"sys_normal", Glyph::Normal},
            {"sys_cls", Glyph::Close},   {"sys_help", Glyph::Question},     {"skin", Glyph::Palette},
            {"update", Glyph::Download}, {"arrowdown", Glyph::ChevronDown}, {"tab_close", Glyph::Close},
        };
        for (const auto &b : buttons)
            save(QStringLiteral("buttons/%1.png").arg(QLatin1String(b.name)),
                 SkinArt::glyphImage(b.glyph, 20, 20, m_c.bright, 0.12));
        // The main window's minimise, maximise and restore buttons lie on the title band, which
        // is a mid blue in the light skin: their strokes are two whole pixels wide, so that no
        // stroke is only the half-tone of a line between two rows of pixels.
        save(QStringLiteral("buttons/sys_min.png"), windowGlyph(Glyph::Min, m_c.bright));
        save(QStringLiteral("buttons/sys_max.png"), windowGlyph(Glyph::Max, m_c.bright));
        save(QStringLiteral("buttons/sys_normal.png"), windowGlyph(Glyph::Normal, m_c.bright));
        // The same buttons on a dialog's title band, in its title's colour, and a close cross on
        // a page's ground (a user card's) in the text's.
        const struct
        {
            const char *name;
            Glyph glyph;
        } titleButtons[] = {
            {"title_min", Glyph::Min},
            {"title_max", Glyph::Max},
            {"title_normal", Glyph::Normal},
            {"title_cls", Glyph::Close},
        };
        for (const auto &b : titleButtons)
            save(QStringLiteral("buttons/%1.png").arg(QLatin1String(b.name)),
                 SkinArt::glyphImage(b.glyph, 20, 20, m_c.title, 0.12));
        save(QStringLiteral("buttons/page_close.png"), SkinArt::glyphImage(Glyph::Close, 20, 20, m_c.text, 0.12));
    }

    void functionImages()
    {
        // Tab icons of the function pages, the home tiles in three states, and the images of the
        // device configuration page list (which share some names).
        const struct
        {
            const char *name;
            Glyph glyph;
            bool tile;
        } pages[] = {
            {"Home", Glyph::Home, false},
            {"Monitor", Glyph::Monitor, true},
            {"DeviceManager", Glyph::Devices, true},
            {"PlayBack", Glyph::Play, true},
            {"RecordSettings", Glyph::Record, true},
            {"Log", Glyph::Log, true},
            {"AlarmInfo", Glyph::Bell, true},
            {"DeviceConfig", Glyph::DeviceConfig, true},
            {"AlarmConfig", Glyph::AlarmConfig, true},
            {"TourConfig", Glyph::Tour, true},
            {"UserManager", Glyph::User, true},
            {"SystemConfig", Glyph::Gear, true},
            {"Map", Glyph::Map, true},
            {"Decoder", Glyph::Decoder, true},
            {"Backup", Glyph::Backup, true},
            {"BatchUpgrade", Glyph::Upgrade, true},
            {"Thessor", Glyph::Calendar, true},
        };
        for (const auto &pg : pages) {
            const QString name = QLatin1String(pg.name);
            // The decoder's tab icon is the one file name written in lower case.
            const QString tabFile = name == QLatin1String("Decoder") ? QStringLiteral("decoder") : name;
            save(QStringLiteral("buttons/%1.png").arg(tabFile),
                 SkinArt::glyphImage(pg.glyph, 40, 40, m_c.bright, 0.08));
            // The current tab lies on the page's ground: its icon is drawn in the text's colour.
            save(QStringLiteral("buttons/%1_current.png").arg(tabFile),
                 SkinArt::glyphImage(pg.glyph, 40, 40, m_c.text, 0.08));
            if (!pg.tile)
                continue;
            save(QStringLiteral("buttons/%1_normal.png").arg(name), SkinArt::tileImage(pg.glyph, 150, 120, 0, m_c));
            save(QStringLiteral("buttons/%1_press.png").arg(name), SkinArt::tileImage(pg.glyph, 150, 120, 1, m_c));
            save(QStringLiteral("buttons/%1_dis.png").arg(name), SkinArt::tileImage(pg.glyph, 150, 120, 2, m_c));
        }
        const struct
        {
            const char *name;
            Glyph glyph;
        } configPages[] = {
            {"Network", Glyph::Network},
            {"EncodeConfig", Glyph::Camera},
            {"CameraParam", Glyph::Lens},
            {"OutputMode", Glyph::Monitor},
            {"PTZConfig", Glyph::Ptz},
            {"VersionInfo", Glyph::Info},
            {"VideoDetect", Glyph::View},
            {"ExceptionHandling", Glyph::Bell},
            {"AlarmIn", Glyph::ArrowRight},
            {"AlarmOut", Glyph::ArrowLeft},
            {"LicensePlateRecognition", Glyph::Qr},
            {"DiskManager", Glyph::Disk},
            {"Pictures", Glyph::Picture},
            {"ChannelMode", Glyph::Grid},
            {"ChannelStatus", Glyph::Channel},
            {"DigitalChannel", Glyph::Link},
            {"DeviceUserManager", Glyph::Group},
            {"Default", Glyph::Dot},
            {"MoreFunction", Glyph::Plus},
        };
        for (const auto &cp : configPages) {
            save(QStringLiteral("buttons/%1.png").arg(QLatin1String(cp.name)),
                 SkinArt::badgeImage(cp.glyph, 40, m_c.accent, m_c.bright));
            tiles(QLatin1String(cp.name), cp.glyph);
        }
        // The intelligent-alarm button of the device configuration panel takes its tiles by its
        // own name and its icon from the plate recognition picture.
        tiles(QStringLiteral("IntelligentAlarm"), Glyph::Qr);
    }

    // The three states of a device configuration panel tile, 100 x 100 (the panel's size for a
    // tile without picture), so that its widest group still fits a small screen beside the
    // device tree. The two names it shares with the home page keep the home tiles.
    void tiles(const QString &name, Glyph glyph)
    {
        save(QStringLiteral("buttons/%1_normal.png").arg(name), SkinArt::tileImage(glyph, 100, 100, 0, m_c));
        save(QStringLiteral("buttons/%1_press.png").arg(name), SkinArt::tileImage(glyph, 100, 100, 1, m_c));
        save(QStringLiteral("buttons/%1_dis.png").arg(name), SkinArt::tileImage(glyph, 100, 100, 2, m_c));
    }

    void toolButtons()
    {
        const struct
        {
            const char *name;
            Glyph glyph;
            bool disabled;
        } player[] = {
            {"OpenFile", Glyph::Folder, false},    {"PlayNormal", Glyph::Play, false},
            {"PauseNormal", Glyph::Pause, false},  {"StopNormal", Glyph::Stop, false},
            {"StopDisabled", Glyph::Stop, true},   {"SlowNormal", Glyph::Slow, false},
            {"SlowDisabled", Glyph::Slow, true},   {"FastNormal", Glyph::Fast, false},
            {"FastDisabled", Glyph::Fast, true},   {"StartTour", Glyph::Tour, false},
            {"StopTour", Glyph::Stop, false},      {"StartRecordAll", Glyph::Record, false},
            {"StopRecordAll", Glyph::Stop, false}, {"user_admin", Glyph::UserAdmin, false},
            {"user_operator", Glyph::User, false}, {"checked", Glyph::Check, false},
        };
        for (const auto &b : player)
            save(QStringLiteral("buttons/%1.png").arg(QLatin1String(b.name)),
                 SkinArt::glyphImage(b.glyph, 24, 24, b.disabled ? QColor(128, 128, 128) : m_c.text, 0.1));
        // The PTZ panel's preset and cruise buttons have the common button's face: their
        // pictures are drawn in its text's colour.
        const struct
        {
            const char *name;
            Glyph glyph;
        } onFace[] = {
            {"preset_jump", Glyph::ArrowRight}, {"plus", Glyph::Plus},     {"reduce", Glyph::Minus},
            {"ptz_start", Glyph::Play},         {"ptz_stop", Glyph::Stop}, {"config", Glyph::Gear},
        };
        // The plus and minus bars, thinner than the other pictures' outlines, twice as wide.
        for (const auto &b : onFace) {
            const qreal weight = b.glyph == Glyph::Plus || b.glyph == Glyph::Minus ? 2 : 1;
            save(QStringLiteral("buttons/%1.png").arg(QLatin1String(b.name)),
                 SkinArt::glyphImage(b.glyph, 24, 24, m_c.buttonText, 0.1, weight));
            // Disabled, the face is the disabled one: the picture takes its text's colour, as
            // the greyed light picture would vanish on a pale disabled face.
            save(QStringLiteral("buttons/%1_dis.png").arg(QLatin1String(b.name)),
                 SkinArt::glyphImage(b.glyph, 24, 24, m_c.disabledText, 0.1, weight));
        }
        // The side panels' fold buttons (9 pixels wide, the height of the page): a solid
        // triangle in the text's colour on the header's ground, pointing where the panel goes.
        save(QStringLiteral("icons/PanelFoldLeft.png"), foldArrow(Qt::LeftArrow));
        save(QStringLiteral("icons/PanelFoldRight.png"), foldArrow(Qt::RightArrow));
        // The same across a panel below the page (9 pixels high): the playback record list's.
        save(QStringLiteral("icons/PanelFoldUp.png"), foldArrow(Qt::UpArrow));
        save(QStringLiteral("icons/PanelFoldDown.png"), foldArrow(Qt::DownArrow));
        for (int n : {1, 4, 6, 8, 9, 13, 16, 25, 36, 64})
            save(QStringLiteral("buttons/split%1.png").arg(n), SkinArt::splitImage(n, 24, m_c.text));
        // The split row's "more" button beside them, on the page's ground as they are.
        save(QStringLiteral("buttons/split_more.png"), SkinArt::glyphImage(Glyph::ChevronDown, 24, 24, m_c.text, 0.1));
        // The live page's full-screen and save-view buttons (30 x 30 buttons).
        save(QStringLiteral("buttons/MaximazeWindow.png"), SkinArt::glyphImage(Glyph::Extend, 30, 30, m_c.text, 0.15));
        save(QStringLiteral("buttons/SaveView.png"), SkinArt::glyphImage(Glyph::Save, 30, 30, m_c.text, 0.15));
    }

    void icons()
    {
        save(QStringLiteral("icons/lunvik.png"), SkinArt::logoImage(64, 64, m_c, QString(), 0));
        // The icons of lists and trees stand out from the page, the rows and a selected row (by
        // well more than the 3:1 they need: their thin strokes are antialiased, and a stroke's
        // pixels reach its colour only in part).
        const QList<QColor> grounds = {m_c.base, m_c.rows, m_c.selection};
        auto ink = [&](const QColor &color) { return SkinArt::readable(color, grounds, 5.5); };
        // The status icons (a device's, its disk's) take the on colour at a stronger contrast.
        const QColor on = SkinArt::readable(m_c.accent, grounds, 7.0), off = ink(QColor(140, 140, 140));
        const struct
        {
            const char *name;
            Glyph glyph;
            QColor color;
        } list[] = {
            {"Group", Glyph::Folder, m_c.text},
            {"View", Glyph::View, m_c.text},
            {"DVR_Connected", Glyph::Dvr, on},
            {"DVR_Disconnected", Glyph::Dvr, off},
            {"IPC_Connected", Glyph::Camera, on},
            {"IPC_Disconnected", Glyph::Camera, off},
            {"IPC_RealPlayed", Glyph::Camera, m_c.alarm},
            {"Channel_Connected", Glyph::Monitor, on},
            {"Channel_Disconnected", Glyph::Monitor, off},
            {"Channel_NoSource", Glyph::Minus, off},
            {"disk_online", Glyph::Disk, on},
            {"record_online", Glyph::Record, m_c.alarm},
            {"edit", Glyph::Edit, m_c.text},
            {"DimenCodeImage", Glyph::Qr, m_c.text},
            {"modifyip", Glyph::Network, m_c.text},
            {"refresh", Glyph::Refresh, m_c.text},
            {"cloud", Glyph::Cloud, m_c.text},
            {"PanelLeftArrow", Glyph::ArrowLeft, m_c.text},
            {"PanelRightArrow", Glyph::ArrowRight, m_c.text},
            {"PanelUpArrow", Glyph::ArrowUp, m_c.text},
            {"PanelDownArrow", Glyph::ArrowDown, m_c.text},
            {"extend", Glyph::Extend, m_c.text},
            {"flag", Glyph::Flag, m_c.alarm},
            {"delete", Glyph::Trash, m_c.text},
            {"map", Glyph::Map, m_c.text},
            {"SystemConfig_nomal", Glyph::Gear, m_c.text},
            // A check box's marks, in the text's colour: they stand out from every ground the
            // text does.
            {"check", Glyph::CheckedBox, m_c.text},
            {"partcheck", Glyph::PartBox, m_c.text},
            // The same marks in the title's light colour, for the forms of a dark ground of
            // their own in every skin (the lighting controller's).
            {"check_bright", Glyph::CheckedBox, m_c.bright},
            {"uncheck_bright", Glyph::Split, m_c.bright},
            {"uncheck", Glyph::Split, m_c.text},
            // A radio button's marks, as the check box's.
            {"radio", Glyph::RingDot, m_c.text},
            {"unradio", Glyph::Ring, m_c.text},
            {"Status_On", Glyph::Dot, on},
            {"Status_Off", Glyph::Dot, off},
            {"recordchannel", Glyph::Record, m_c.text},
            {"periodset_normal", Glyph::Calendar, m_c.text},
            {"periodset_over", Glyph::Calendar, m_c.accent},
            {"user", Glyph::User, m_c.text},
            {"user_unselect.png", Glyph::User, off},
            {"password", Glyph::Star, m_c.text},
            {"password_unselect.png", Glyph::Star, off},
        };
        for (const auto &i : list) {
            QString name = QLatin1String(i.name);
            if (!name.endsWith(QLatin1String(".png")))
                name += QLatin1String(".png");
            // The bright marks are for forms of a dark ground of their own.
            const QColor color = name.contains(QLatin1String("_bright")) ? i.color : ink(i.color);
            save(QStringLiteral("icons/") + name, SkinArt::glyphImage(i.glyph, 20, 20, color, 0.05));
        }
        // The PTZ panel's lens buttons show their pictures at 16 pixels: drawn at that size, their
        // strokes twice as wide, so that each keeps a whole pixel of its colour.
        const struct
        {
            const char *name;
            Glyph glyph;
            QColor color;
        } lens[] = {
            {"image_narrow", Glyph::ZoomOut, m_c.text}, {"image_enlarg", Glyph::ZoomIn, m_c.text},
            {"iris_narrow", Glyph::Iris, m_c.text},     {"iris_enlarg", Glyph::Iris, m_c.accent},
            {"focus_narrow", Glyph::Focus, m_c.text},   {"focus_enlarg", Glyph::Focus, m_c.accent},
        };
        for (const auto &l : lens)
            save(QStringLiteral("icons/%1.png").arg(QLatin1String(l.name)),
                 SkinArt::glyphImage(l.glyph, 16, 16, ink(l.color), 0.05, 2));
        // The record list's download buttons are 18 pixels square: their pictures are drawn at
        // that size with strokes half as wide again, so that a stroke is not only the half-tone
        // of a picture scaled down.
        save(QStringLiteral("icons/download.png"),
             SkinArt::glyphImage(Glyph::Download, 18, 18, ink(m_c.text), 0.05, 1.5));
        save(QStringLiteral("icons/TimeDownload.png"),
             SkinArt::glyphImage(Glyph::Clock, 18, 18, ink(m_c.text), 0.05, 1.5));
        // Qt's file dialog's back and forward buttons (16-pixel pictures), in the text's colour.
        save(QStringLiteral("icons/nav_back.png"),
             SkinArt::glyphImage(Glyph::ArrowLeft, 16, 16, ink(m_c.text), 0.05, 2));
        save(QStringLiteral("icons/nav_forward.png"),
             SkinArt::glyphImage(Glyph::ArrowRight, 16, 16, ink(m_c.text), 0.05, 2));
        // The sixteen steps of a time download, each a sixteenth more of the dial filled.
        for (int n = 1; n <= 16; ++n)
            save(QStringLiteral("icons/TimeDownload%1.png").arg(n),
                 SkinArt::progressImage(n, 16, 20, m_c.text, m_c.accent));
        // The record-plan week legend (15 x 15 check box indicators) in the record colours.
        save(QStringLiteral("icons/normal.png"), SkinArt::swatchImage(15, m_c.regular));
        save(QStringLiteral("icons/motion.png"), SkinArt::swatchImage(15, m_c.motion));
        save(QStringLiteral("icons/alarm.png"), SkinArt::swatchImage(15, m_c.alarm));
        save(QStringLiteral("icons/wnd_backgroud.png"), windowBackground());
        save(QStringLiteral("icon/PreProgramSave.png"), SkinArt::glyphImage(Glyph::Save, 24, 24, m_c.text, 0.1));
        save(QStringLiteral("icon/PreProgramResave.png"), SkinArt::glyphImage(Glyph::Refresh, 24, 24, m_c.text, 0.1));
        save(QStringLiteral("icon/AddTourPlan.png"), SkinArt::glyphImage(Glyph::Plus, 24, 24, m_c.text, 0.1));
    }

    void fishEyeImages()
    {
        for (const QString &name : FishEyeArt::names()) {
            save(QStringLiteral("icons/Fennow/VR_%1_Normal.png").arg(name),
                 FishEyeArt::image(name, 20, false, QColor(225, 225, 225), m_c.accent));
            save(QStringLiteral("icons/Fennow/VR_%1_Select.png").arg(name),
                 FishEyeArt::image(name, 20, true, QColor(225, 225, 225), m_c.accent.lighter(130)));
        }
    }

    void animations()
    {
        save(QStringLiteral("image/Loading.png"), SkinArt::spinnerFrame(124, 0, 12, m_c.accent));
        for (int size : {124, 64}) {
            GifWriter gif;
            for (int f = 0; f < 12; ++f)
                gif.addFrame(SkinArt::spinnerFrame(size, f, 12, m_c.accent), 80);
            saveGif(QStringLiteral("image/loading_%1_%1.gif").arg(size), gif);
        }
        GifWriter tip;
        tip.addFrame(SkinArt::glyphImage(Glyph::Bell, 32, 32, m_c.alarm, 0.05), 400);
        tip.addFrame(SkinArt::glyphImage(Glyph::Bell, 32, 32, m_c.alarm.lighter(160), 0.05), 400);
        saveGif(QStringLiteral("image/alarmtip.gif"), tip);
    }

private:
    // A window button's picture (20 x 20) of whole pixels: minimise, maximise or restore.
    static QImage windowGlyph(Glyph glyph, const QColor &color)
    {
        QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        auto frame = [&](int x, int y, int side) {
            p.fillRect(x, y, side, 2, color);
            p.fillRect(x, y + side - 2, side, 2, color);
            p.fillRect(x, y, 2, side, color);
            p.fillRect(x + side - 2, y, 2, side, color);
        };
        if (glyph == Glyph::Min) {
            p.fillRect(5, 13, 10, 2, color);
        } else if (glyph == Glyph::Max) {
            frame(5, 5, 10);
        } else {
            // The window behind: its top and right edges show past the one in front.
            p.fillRect(8, 4, 8, 2, color);
            p.fillRect(14, 4, 2, 8, color);
            frame(4, 8, 8);
        }
        return img;
    }

    QImage foldArrow(Qt::ArrowType towards) const
    {
        const bool across = towards == Qt::UpArrow || towards == Qt::DownArrow;
        QImage img(across ? 32 : 9, across ? 9 : 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_c.text);
        // The triangle pointing right, turned to where it points.
        QPolygonF right({QPointF(2, 10), QPointF(8, 16), QPointF(2, 22)});
        QTransform turn;
        if (towards == Qt::LeftArrow)
            turn = QTransform(-1, 0, 0, 1, 9, 0);
        else if (towards == Qt::DownArrow)
            turn = QTransform(0, 1, 1, 0, 0, 0);
        else if (towards == Qt::UpArrow)
            turn = QTransform(0, -1, 1, 0, 0, 9);
        p.drawPolygon(turn.map(right));
        return img;
    }

    QImage splash()
    {
        QImage img(480, 270, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient grad(0, 0, 0, img.height());
        grad.setColorAt(0, m_c.panel);
        grad.setColorAt(1, m_c.panelEnd);
        p.fillRect(img.rect(), grad);
        p.drawImage(QPoint(100, 80), SkinArt::logoImage(300, 90, m_c, QStringLiteral("Lunvik"), 40));
        p.fillRect(QRect(0, img.height() - 4, img.width(), 4), m_c.accent);
        return img;
    }

    QImage windowBackground()
    {
        QImage img(160, 90, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(12, 14, 16));
        QPainter p(&img);
        p.setOpacity(0.35);
        SkinArt::drawGlyph(p, Glyph::Camera, QRectF(60, 25, 40, 40), m_c.text);
        return img;
    }

    QDir m_dir;
    SkinColors m_c;
    bool m_ok = true;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--program-images") == 0) {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(folder.path());
        for (const auto &image : ProgramImages::all() + ProgramImages::map()) {
            if (!image.second.save(folder.filePath(image.first), "PNG")) {
                std::fprintf(stderr, "kvskingen: cannot write %s\n", qPrintable(folder.filePath(image.first)));
                return 1;
            }
        }
        return 0;
    }
    if (argc == 3 && qstrcmp(argv[1], "--faces") == 0) {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(folder.path());
        for (int bits = 0; bits < 16; ++bits) {
            if (!FaceArt::avatar(bits, 75).save(folder.filePath(FaceArt::fileName(bits)), "PNG")) {
                std::fprintf(stderr, "kvskingen: cannot write %s\n",
                             qPrintable(folder.filePath(FaceArt::fileName(bits))));
                return 1;
            }
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvskingen <skin.xml> <skin folder>\n");
        return 2;
    }
    const QHash<QString, QColor> colors = readColors(QString::fromLocal8Bit(argv[1]));
    if (colors.isEmpty()) {
        std::fprintf(stderr, "kvskingen: no colours in %s\n", argv[1]);
        return 1;
    }
    auto pick = [&](const char *key) { return colors.value(QLatin1String(key), QColor(Qt::gray)); };
    SkinColors c;
    c.accent = pick("#LoginTitlePartBack");
    c.base = pick("#MainBack");
    c.panel = pick("#MainTitleBackBegin");
    c.panelEnd = pick("#MainTitleBackEnd");
    c.text = pick("#StaticText");
    c.bright = pick("#FancyMessageBoxTitleTextColor");
    c.alarm = pick("#RecordIOAlarm");
    c.regular = pick("#RecordRegular");
    c.motion = pick("#RecordMotion");
    c.title = pick("#TitleTextColor");
    c.rows = pick("#BoxDialogBack");
    c.selection = pick("#RowSelectedBack");
    c.buttonText = pick("#BoxDialogTitleText");
    c.disabledText = pick("#DisabledText");

    SkinPainter painter(QString::fromLocal8Bit(argv[2]), c);
    painter.logos();
    painter.windowButtons();
    painter.functionImages();
    painter.toolButtons();
    painter.icons();
    painter.fishEyeImages();
    painter.animations();
    return painter.ok() ? 0 : 1;
}
