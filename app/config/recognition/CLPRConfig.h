#pragma once
// "Plate Area and Config": the plate detection page's dialog for the plate recognition settings
// of the camera: the plate prefix (a province and a city letter from PlatePrefixTable), the
// minimum and maximum plate width, and the recognition area dragged on a fresh snapshot.
//
// The dialog edits its own copy of the recognition block only. At every showing its widgets are
// filled from that copy, so they show what the camera sent (or what an earlier OK stored): a
// province the lists do not offer, or a letter its province does not issue, shows no item and
// is kept. OK checks the widths and stores widths and prefix (a failed check is toasted and the
// dialog stays open); Cancel stores nothing and returns to the area the dialog opened with.

#include <memory>

#include "LprRecognitionBlock.h"
#include "widgets/CBoxDialog.h"

class CDetectAreaEditor;
class PlatePrefixTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CLPRConfig : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CLPRConfig(QWidget *parent = nullptr);
    ~CLPRConfig() override;

    // A null block keeps the held one; the path replaces the picture (shown while the dialog is
    // visible, else when it is shown). Returns 1.
    int setLprInfo(const LprRecognitionBlock *block, const QString &picture);
    // Copies the held block; returns 1.
    int getLprInfo(LprRecognitionBlock *out) const;

    QComboBox *provinceBox() const { return m_province; }
    QComboBox *cityBox() const { return m_city; }
    QLabel *prefixLabel() const { return m_prefix; }
    QLineEdit *maxWidthEdit() const { return m_maxWidth; }
    QLineEdit *minWidthEdit() const { return m_minWidth; }
    CDetectAreaEditor *areaEditor() const { return m_editor; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

public slots:
    void onCurrentProvinecNameChanged(int index);
    void onCurrentCityNameChanged(int index);
    // Checks the widths and stores them and the chosen prefix; false (and a toast) when the
    // widths are refused, and then nothing is stored.
    bool onSaveConfig();
    void onOK();
    void onCancel();

protected:
    void loadOnShow() override;

private:
    void fillWidgets();
    void showPicture();
    void showPrefix();
    QWidget *buildSettings();

    std::unique_ptr<PlatePrefixTable> m_table;
    LprRecognitionBlock m_block;
    DetectAreaRect m_opened = {0, 0, 0, 0};
    QString m_picture;
    CDetectAreaEditor *m_editor = nullptr;
    QComboBox *m_province = nullptr;
    QComboBox *m_city = nullptr;
    QLabel *m_prefix = nullptr;
    QLineEdit *m_maxWidth = nullptr;
    QLineEdit *m_minWidth = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
