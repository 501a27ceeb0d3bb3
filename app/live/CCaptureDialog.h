#pragma once
// Shows a snapshot just written to disk with its facts, for the operator to keep (Save
// accepts) or throw away (Cancel rejects). The dialog never writes or removes files: the page
// manager does, from the dialog's answer.

#include <QImage>
#include <QSize>

#include "widgets/CBoxDialog.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

class CCaptureDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CCaptureDialog(QWidget *parent = nullptr);

    // Fills the dialog: 0 done, -1 the picture cannot be loaded (time, format, size and folder
    // then keep what they showed).
    int setCaptureInfo(int device, int channel, int value, const QString &path);

    // The format shown for a path: tested on the whole path, case-sensitively; `previous` when
    // nothing matches.
    static QString formatOf(const QString &path, const QString &previous);
    // A picture of `picture` size shown across `width`, with its own proportions.
    static QSize shownSize(const QSize &picture, int width);

    bool isLoaded() const { return m_loaded; }
    QString path() const { return m_path; }
    QLabel *picture() const { return m_picture; }
    QGroupBox *pictureBox() const { return m_box; }
    QLineEdit *pathEdit() const { return m_pathEdit; }
    QToolButton *saveButton() const { return m_save; }
    QToolButton *cancelButton() const { return m_cancel; }
    // The value texts: "device", "channel", "time", "format", "size".
    QString fact(const QString &name) const;

public slots:
    void onSavePicure();
    void onCancel();
    void onBrowseSavePath();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *addFact(QGridLayout *grid, int row, const QString &name);

    QString m_path;
    bool m_loaded = false;
    QImage m_image;
    QGroupBox *m_box = nullptr;
    QWidget *m_area = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_device = nullptr;
    QLabel *m_channel = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_format = nullptr;
    QLabel *m_size = nullptr;
    QLineEdit *m_pathEdit = nullptr;
    QToolButton *m_save = nullptr;
    QToolButton *m_cancel = nullptr;
};
