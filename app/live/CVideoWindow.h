#pragma once
// One page of a video grid: places its first N cells by the layout table of the grid, hides
// the rest, and can maximise one cell and restore the layout.

#include <QFrame>
#include <QList>
#include <QRect>

class CVideoWidget;
class QGridLayout;

class CVideoWindow : public QFrame
{
    Q_OBJECT

public:
    enum Mode { Normal = 0, Single = 1, Maximised = 2 };

    explicit CVideoWindow(QWidget *parent = nullptr);

    void addCell(CVideoWidget *cell);
    int cellCount() const { return int(m_cells.size()); }
    int shownCount() const { return m_shown; }
    int mode() const { return m_mode; }
    QGridLayout *gridLayout() const { return m_layout; }

    // Where cell i of a layout of n cells goes: row, column, row span and column span.
    static QRect placement(int n, int i);

public slots:
    void SetShowWndNum(int n);
    virtual void updateLayout();
    void changeShowMode(void *handle);

protected:
    virtual void buildLayout(bool withParent);

private:
    void setStretches(bool on);

    QList<CVideoWidget *> m_cells;
    int m_shown = 0;
    int m_mode = Normal;
    QGridLayout *m_layout = nullptr;
};
