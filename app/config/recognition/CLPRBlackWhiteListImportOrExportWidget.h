#pragma once
// "Import and Export": imports a list file into the camera or exports the camera's list
// (function 7, the path as text), and copies the program's template list file
// (PlateModel/WhiteList.csv or PlateModel/BlackList.csv) into a chosen folder. Files and
// folders are chosen through the program's file dialogs; the path edits are read-only.

#include <QSet>
#include <QWidget>

class QLineEdit;
class QToolButton;

class CLPRBlackWhiteListImportOrExportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRBlackWhiteListImportOrExportWidget(QWidget *parent = nullptr);
    void setDeviceChannel(long deviceId, int channel);

    // The template of a list (0 white, 1 black) copied into a folder; false when the source is
    // missing, the target exists or cannot be written.
    static bool exportTemplate(int list, const QString &folder);

private:
    struct List
    {
        QLineEdit *importPath = nullptr;
        QLineEdit *exportPath = nullptr;
    };
    QWidget *buildList(int list, const QString &title);
    void browseImport(int list);
    void browseExport(int list);
    void transfer(int list, bool import);
    void exportModel(int list);
    void onAnswer(quint64 ticket, int result, const QByteArray &record);

    long m_device = 0;
    int m_channel = 0;
    List m_lists[2];
    QHash<quint64, int> m_asked; // ticket → sub code
};
