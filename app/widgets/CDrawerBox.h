/*
 * Headers and pages are held in step by position, and the current pair is null until an item is
 * chosen. Both forms of setCurrentItem and of the signals exist so that callers can work with an
 * item or with its index.
 */
#pragma once
// An accordion of pages under header buttons; one page is open at a time once a header has
// been pressed.

#include <QFrame>
#include <QList>
#include <QMap>

class QVBoxLayout;
class CDrawerBoxItem;

class CDrawerBox : public QFrame
{
    Q_OBJECT

public:
    explicit CDrawerBox(QWidget *parent = nullptr);

    CDrawerBoxItem *addItem(const QString &title, QWidget *page = nullptr);
    QList<CDrawerBoxItem *> items() const { return m_items; }
    CDrawerBoxItem *currentItem() const { return m_currentItem; }
    QWidget *currentPage() const { return m_currentPage; }
    QSize sizeHint() const override { return QSize(200, 200); }

signals:
    void currentItemChanging(CDrawerBoxItem *item);
    void currentItemChanging(int index);
    void currentItemChanged(CDrawerBoxItem *item);
    void currentItemChanged(int index);

public slots:
    virtual void setCurrentItem(int index);
    virtual void setCurrentItem(CDrawerBoxItem *item);

private:
    QVBoxLayout *m_layout;
    QList<CDrawerBoxItem *> m_items;
    // Keyed by item index plus one, with no entry for an item that has no page.
    QMap<int, QWidget *> m_pages;
    CDrawerBoxItem *m_currentItem = nullptr;
    QWidget *m_currentPage = nullptr;
    // Given to each header as addItem creates it.
    Qt::Alignment m_itemAlignment = Qt::AlignCenter;
};
