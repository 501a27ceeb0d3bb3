#pragma once
// The common part of the two motion region dialogs (free cells and single rectangle): the
// region record with its row and column counts, the grid widget in the place of the form's
// placeholder, Select All, OK and Cancel. The motion page loads the region after every reply
// (setRegion), sets the captured picture right before exec(), and reads the region back with
// getRegion when it saves. OK writes the grid into the region; Cancel leaves it as it was and
// the next showing restores the grid from it.

#include <QRect>

#include "MotionRegionMask.h"
#include "widgets/CBoxDialog.h"

class CMotionDetectArea;
class QLabel;
class QToolButton;

class CMotionRegionDialog : public CBoxDialog
{
    Q_OBJECT
public:
    void setRegion(short rows, short columns, const MotionRegionMask *mask);
    void getRegion(MotionRegionMask *out) const;
    void setPicture(const QString &path);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    CMotionDetectArea *area() const { return m_area; }
    QToolButton *selectAllButton() const { return m_selectAll; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onSelectAll();

protected:
    struct Form
    {
        QRect selectAll, swatch, ok, cancel;
        QRect legend; // empty: no legend label
    };
    explicit CMotionRegionDialog(QWidget *parent);
    // Builds the form, puts the grid in the placeholder's place and ends the box dialog.
    template <class Area> void build(const Form &form, const QString &name)
    {
        const QRect place = placeholder();
        placeArea(new Area(this, place.width(), place.height()), form, name);
    }
    void loadOnShow() override;

private:
    QString text(const char *source) const;
    QRect placeholder();
    void placeArea(CMotionDetectArea *area, const Form &form, const QString &name);
    QToolButton *button(const char *objectName, const QString &text, const QRect &geometry);

    int m_rows = 0;
    int m_columns = 0;
    MotionRegionMask m_region = {};
    QLabel *m_placeholder = nullptr;
    CMotionDetectArea *m_area = nullptr;
    QToolButton *m_selectAll = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
