#pragma once
// The body of the time-bar view: the ruler above a list of rows, each row a name and a bar of
// that channel's recordings. Dragging the ruler or a bar moves through the day, the wheel
// zooms, a click on a bar reports the time under the pointer, and a dash-dotted cursor line
// with that time follows the pointer. The panel draws and reports; the view decides what is
// played.

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QStringList>

#include "playback/TimePanelDrag.h"

class CTimeAxle;
class CTimePanelItem;
class QTreeWidget;
class QTreeWidgetItem;

class CTimePanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kRulerHeight = 40;
    static constexpr int kNameColumnWidth = 190;

    explicit CTimePanel(QWidget *parent = nullptr);

    int rowCount() const { return m_items.size(); }
    void addRow(const QString &name);
    void setDate(const QDate &date);
    void setRowTitle(int row, const QString &suffix);

    CTimeAxle *axis() const { return m_axis; }
    QTreeWidget *tree() const { return m_tree; }
    CTimePanelItem *item(int row) const { return m_items.value(row); }
    QString rowTitle(int row) const;
    QString hoverText() const { return m_hoverText; }

signals:
    void currentTimeChanged(int row, QDateTime time);
    void currentRowChanged(int row);

public slots:
    void clear(int row);
    void clear() { clear(-1); }
    void addTime(int row, QDateTime begin, QDateTime end, QColor colour);
    void clearHighlight(int row);
    void clearHighlight() { clearHighlight(-1); }
    void addHighlight(int row, QDateTime begin, QDateTime end);
    void setCurrentTime(int row, QDateTime time);
    void setCurrentRow(int row);
    void onCurrentChuanged(QTreeWidgetItem *current);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool validRow(int row) const { return row >= 0 && row < m_items.size(); }
    void renewHoverText();

    CTimeAxle *m_axis;
    QTreeWidget *m_tree;
    QList<CTimePanelItem *> m_items;
    QStringList m_names;
    TimePanelDrag m_drag;
    QPoint m_mouse;
    QString m_hoverText;
    bool m_hovering = false;
};
