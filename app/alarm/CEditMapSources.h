#pragma once
// The "Add Map" dialog: a picture file and a map name for a new map. It stores nothing; OK
// hands both to its addMap signal, whose receiver checks the name and copies the picture.

#include <QString>

#include "widgets/CBoxDialog.h"

class QLineEdit;
class QPushButton;

class CEditMapSources : public CBoxDialog
{
    Q_OBJECT

public:
    using PictureHook = QString (*)();

    explicit CEditMapSources(QWidget *parent = nullptr);

    void setPicturePath(const QString &path);
    const QString &picturePath() const { return m_path; }
    const QString &mapName() const { return m_name; }
    QLineEdit *pathEdit() const { return m_filePath; }
    QLineEdit *nameEdit() const { return m_mapName; }

    // The map picture the operator picks ("Browse", filter of the map picture kinds), empty
    // when cancelled. Tests and screenshots answer it through the hook.
    static QString choosePicture(QWidget *parent);
    static void setPictureHook(PictureHook hook);

    // Longest map name, in characters.
    static constexpr int kMaxNameLength = 16;

signals:
    void addMap(const QString &path, const QString &name);

public slots:
    void on_ok_clicked();
    void on_cancel_clicked();
    void on_browse_clicked();

private:
    QString m_path;
    QString m_name;
    QLineEdit *m_filePath;
    QLineEdit *m_mapName;
};
