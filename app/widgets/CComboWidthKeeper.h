#pragma once
// Keeps a combo box at least as wide as its longest item needs, whenever its items, font or style
// change: an item the operator picks is never cut; its open list is as wide as the list's own
// longest item (the list's items have paddings of their own). The width the page gives the box stays the
// least it takes; a layout gives it more, and a box placed without a layout grows to the right.

#include <QObject>

class QWidget;

class QComboBox;

class CComboWidthKeeper : public QObject
{
    Q_OBJECT

public:
    // Watches combo for as long as it lives (the keeper is its child).
    static void keep(QComboBox *combo);
    // Keeps every combo box below root (pages and dialogs call it as they show).
    static void keepAllUnder(QWidget *root);
    // The width at which the longest item of combo shows whole, frame and arrow included.
    static int neededWidth(QComboBox *combo);
    // The width at which the open list shows its longest item whole, frame and scroll bar
    // included.
    static int neededListWidth(QComboBox *combo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CComboWidthKeeper(QComboBox *combo);
    void fit();

    QComboBox *m_combo;
    int m_least;
    int m_fittedHeight = -1; // the box's height when fit last measured it
};
