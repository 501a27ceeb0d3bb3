#pragma once
// The face area dialog: a box dialog on which the operator drags the face detection rectangle on
// a fresh snapshot of the channel. The face page hands it the rectangle of its record after every
// read and the snapshot's path right before it opens the dialog, and takes the rectangle back
// when it saves. OK keeps the dragged rectangle; Cancel returns to the one the dialog opened with.

#include "DetectArea.h"
#include "widgets/CBoxDialog.h"

class CDetectAreaEditor;
class QToolButton;

class CFaceDetectSelectAreaConfig : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CFaceDetectSelectAreaConfig(QWidget *parent = nullptr);

    // A null area keeps the held one; the path replaces the picture (shown while the dialog is
    // visible, else when it is shown).
    void setDetectArea(const DetectAreaRect *area, const QString &picture);
    void getDetectArea(DetectAreaRect *out) const;

    CDetectAreaEditor *areaEditor() const { return m_editor; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

public slots:
    void onOK();
    void onCancel();

protected:
    void loadOnShow() override;

private:
    void showPicture();

    CDetectAreaEditor *m_editor = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
    QString m_picture;
    DetectAreaRect m_opened = {0, 0, 0, 0}; // the rectangle when the dialog was shown
};
