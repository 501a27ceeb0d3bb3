/*
 * Edits a copy of the region through the grid widget. setRegion fills the copy, loadOnShow puts it
 * into the grid, onbtnOK takes the grid back into it and getRegion hands it out. A subclass must
 * call build in its constructor, because setPicture, loadOnShow and the button slots use m_area
 * without a null check.
 */
#include "CMotionRegionDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include "CMotionDetectArea.h"
#include "MotionRegionRules.h"
#include "widgets/CSkin.h"

CMotionRegionDialog::CMotionRegionDialog(QWidget *parent)
    : CBoxDialog(parent)
{
    resize(710, 520);
}

// metaObject() is virtual, so this gives the subclass's name only once the subclass's constructor
// body runs. That is where build has to be called; from this class's constructor the context would
// be CMotionRegionDialog.
QString CMotionRegionDialog::text(const char *source) const
{
    // The dialog's own class names the translation context (CAreaSelect, CWexAreaSelect).
    return QCoreApplication::translate(metaObject()->className(), source);
}

// The rectangle returned here also sets the size of the grid widget: build creates the area 711 by
// 401 pixels.
QRect CMotionRegionDialog::placeholder()
{
    m_placeholder = new QLabel(this);
    m_placeholder->setObjectName(QStringLiteral("labelSelectArea"));
    m_placeholder->setGeometry(0, 50, 711, 401);
    return m_placeholder->geometry();
}

QToolButton *CMotionRegionDialog::button(const char *objectName, const QString &text, const QRect &geometry)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(objectName));
    b->setText(text);
    b->setGeometry(geometry);
    return b;
}

// Needs placeholder() to have run, since the area takes its position from that label.
void CMotionRegionDialog::placeArea(CMotionDetectArea *area, const Form &form, const QString &name)
{
    setWindowTitle(text(QT_TRANSLATE_NOOP("CAreaSelect", "Area Selection Setting")));
    m_area = area;
    m_area->move(m_placeholder->pos());
    m_placeholder->hide();

    m_selectAll = button("toolButtonSelectAll", text(QT_TRANSLATE_NOOP("CAreaSelect", "Select All")), form.selectAll);
    m_selectAll->setFixedWidth(70);
    m_ok = button("toolButtonOK", text(QT_TRANSLATE_NOOP("CAreaSelect", "OK")), form.ok);
    m_cancel = button("toolButtonCancel", text(QT_TRANSLATE_NOOP("CAreaSelect", "Cancel")), form.cancel);

    auto *swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("labelSelectColor"));
    swatch->setGeometry(form.swatch);
    // The same colour shades the unselected cells in the grid, so the swatch explains what the
    // shading means.
    const QColor shade = CSkin::color(MotionDetectAreaBack);
    swatch->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);}")
                              .arg(shade.red())
                              .arg(shade.green())
                              .arg(shade.blue()));
    if (!form.legend.isEmpty()) {
        auto *legend = new QLabel(text(QT_TRANSLATE_NOOP("CAreaSelect", "UnSelect")), this);
        legend->setObjectName(QStringLiteral("labelSelect"));
        // As wide as the translated word needs; where that reaches past the dialog's edge the
        // swatch and its word move left together.
        legend->ensurePolished();
        QRect room = form.legend;
        room.setWidth(qMax(room.width(), legend->sizeHint().width()));
        // With the dialog 710 wide the limit is 700: a legend whose right() is 725 gives 25, and
        // both legend and swatch move 25 pixels left. A legend that fits gives 0 and stays.
        const int over = qMax(0, room.right() - (width() - 10));
        legend->setGeometry(room.translated(-over, 0));
        swatch->move(swatch->x() - over, swatch->y());
    }
    // The swatch and legend were created after the area and would lie above it. CWexAreaSelect
    // places its swatch at 9,188, inside the grid's rectangle, so this puts it beneath the grid.
    m_area->raise();

    connect(m_ok, &QToolButton::clicked, this, &CMotionRegionDialog::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CMotionRegionDialog::onbtnCancel);
    connect(m_selectAll, &QToolButton::clicked, this, &CMotionRegionDialog::onSelectAll);
    // Replaces the names given in button(), so from here on the three buttons can't be found by
    // those, only through the accessors.
    for (QToolButton *b : {m_selectAll, m_ok, m_cancel})
        b->setObjectName(QStringLiteral("NormalControlButton"));
    finishForm(name);
    // The form's 70 pixels, or what the translated text needs in the button's style.
    m_selectAll->ensurePolished();
    // The size hint depends on the style's font and padding, hence the polish first. A hint of 64
    // leaves 70, a hint of 92 gives 92.
    m_selectAll->setFixedWidth(qMax(70, m_selectAll->sizeHint().width()));
}

void CMotionRegionDialog::setRegion(short rows, short columns, const MotionRegionMask *mask)
{
    MotionRegionRules::load(m_region, m_rows, m_columns, rows, columns, mask);
}

void CMotionRegionDialog::getRegion(MotionRegionMask *out) const
{
    if (out)
        *out = m_region;
}

void CMotionRegionDialog::setPicture(const QString &path)
{
    m_area->setPicture(path);
}

void CMotionRegionDialog::loadOnShow()
{
    MotionRegionRules::show(m_region, m_rows, m_columns, m_area->grid());
    // The model is no widget and can't ask for a repaint itself.
    m_area->update();
}

void CMotionRegionDialog::onSelectAll()
{
    MotionGridModel &grid = m_area->grid();
    // Counts come from the loaded region and are capped at the model's array size. With no grid
    // loaded both are 0 and nothing is selected.
    for (int i = 0; i < m_rows && i < MotionGridModel::MaxCells; ++i)
        for (int j = 0; j < m_columns && j < MotionGridModel::MaxCells; ++j)
            grid.setCell(i, j, true);
    m_area->update();
}

void CMotionRegionDialog::onbtnOK()
{
    // Taken before accept(), so that whoever reacts to the dialog's acceptance already gets the
    // new region from getRegion.
    MotionRegionRules::take(m_region, m_rows, m_columns, m_area->grid());
    accept();
}

void CMotionRegionDialog::onbtnCancel()
{
    reject();
}
