#pragma once
// The modal dialog that splits one disk into a record and a picture partition. The caller sets
// the current split and the disk's total; every edit of one field gives the other the rest, and
// OK accepts only when both parts are at least 1,024 MB.

#include "widgets/CBoxDialog.h"

class QLineEdit;
class QPushButton;

class CDiskPartitionWidget : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CDiskPartitionWidget(QWidget *parent = nullptr);

    void setSizes(int32_t recordMB, int32_t pictureMB, int32_t totalMB);
    int32_t recordSize() const { return m_record; }
    int32_t pictureSize() const { return m_picture; }

    QLineEdit *recordField() const { return m_recordEdit; }
    QLineEdit *pictureField() const { return m_pictureEdit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void onRecPartitionChanged(const QString &text);
    void onPicPartitionChanged(const QString &text);
    void onBtnOK();
    void onBtnCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One field edited: it is clamped to the total and the other field takes the rest.
    void edited(const QString &text, int32_t &mine, int32_t &other, QLineEdit *mineEdit, QLineEdit *otherEdit);

    QLineEdit *m_recordEdit = nullptr;
    QLineEdit *m_pictureEdit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    int32_t m_record = 0;
    int32_t m_picture = 0;
    int32_t m_total = 0;
    bool m_writing = false; // a handler is writing the fields: not an edit
};
