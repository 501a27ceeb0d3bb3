#include "CComboWidthKeeper.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

CComboWidthKeeper::CComboWidthKeeper(QComboBox *combo)
    : QObject(combo)
    , m_combo(combo)
    , m_least(combo->minimumWidth())
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->installEventFilter(this);
    QAbstractItemModel *model = combo->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &CComboWidthKeeper::fit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CComboWidthKeeper::fit);
    connect(model, &QAbstractItemModel::modelReset, this, &CComboWidthKeeper::fit);
    connect(model, &QAbstractItemModel::dataChanged, this, &CComboWidthKeeper::fit);
}

void CComboWidthKeeper::keep(QComboBox *combo)
{
    if (combo && !combo->findChild<CComboWidthKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        (new CComboWidthKeeper(combo))->fit();
}

void CComboWidthKeeper::keepAllUnder(QWidget *root)
{
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        keep(combo);
}

int CComboWidthKeeper::neededWidth(QComboBox *combo)
{
    combo->ensurePolished();
    // The frame, arrow and padding the style draws around the field, and the widest item drawn
    // one pixel inside the field on each side.
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.subControls = QStyle::SC_All;
    // Measured on a box wider than any item, so that no part of the frame is squeezed.
    const int wide = 4000;
    opt.rect = QRect(0, 0, wide, qMax(combo->height(), combo->sizeHint().height()));
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics fm = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        widest = qMax(widest, fm.horizontalAdvance(combo->itemText(i)) + icon);
    }
    return wide - field.width() + widest + 2;
}

int CComboWidthKeeper::neededListWidth(QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    view->ensurePolished();
    int width = view->sizeHintForColumn(combo->modelColumn()) + 2 * view->frameWidth();
    if (combo->count() > combo->maxVisibleItems())
        width += view->verticalScrollBar()->sizeHint().width();
    return width;
}

bool CComboWidthKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Items, font and style have their own events; what a show can change is the height
        // the box is measured at. (A grid of cells shows dozens of boxes at once.)
        if (m_combo->height() != m_fittedHeight)
            fit();
        break;
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CComboWidthKeeper::fit()
{
    m_fittedHeight = m_combo->height();
    const int need = qMax(m_least, neededWidth(m_combo));
    if (m_combo->maximumWidth() < need)
        m_combo->setMaximumWidth(need);
    if (m_combo->minimumWidth() != need)
        m_combo->setMinimumWidth(need);
    QWidget *parent = m_combo->parentWidget();
    const bool laidOut = parent && parent->layout() && parent->layout()->indexOf(m_combo) >= 0;
    if (!laidOut && m_combo->width() < need)
        m_combo->resize(need, m_combo->height());
    // The list opens at the box's width at least; its own least width widens it where its
    // items need more.
    m_combo->view()->setMinimumWidth(neededListWidth(m_combo));
}
