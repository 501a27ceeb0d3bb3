#pragma once
// Qt's own file dialog as the program opens it to choose a file or a folder: where the dialog is
// drawn by Qt (no dialog of the desktop takes its place) it opens wide enough for the places in
// its side bar and the titles and entries of its columns in the operator's language, no wider
// than the screen.

#include <QFileDialog>

class CFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit CFileDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                         const QString &directory = QString(), const QString &filter = QString());

    // The chosen file, or empty when the operator cancelled.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter);
    // The chosen folder, or empty when the operator cancelled.
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                                        Options options = ShowDirsOnly);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Widens the side bar, the columns and the dialog to what their texts need; never narrows.
    void fitTexts();
};
