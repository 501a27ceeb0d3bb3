#pragma once
// The tool panel under a video area: window-count buttons and, in the full panel, the
// maximise, save-view and tour buttons. Where the panel is narrower than its row of counts,
// the counts that find no room, the largest first, move into the menu of a "more" button.

#include <QList>
#include <QWidget>

class QToolButton;

class CVToolBtnPanel : public QWidget
{
    Q_OBJECT

public:
    CVToolBtnPanel(const QList<int> &counts, bool splitOnly, QWidget *parent = nullptr);
    QToolButton *tourButton() const { return m_tour; }
    QToolButton *countButton(int count) const;
    // Holds the counts the row has no room for; hidden while every count has its button.
    QToolButton *moreButton() const { return m_more; }

signals:
    void changeWindowMode(int count);
    void triggerFunction(int function);
    void updateTourStatus(bool touring);

public slots:
    void onUpdateTourStatus(bool touring);

private:
    QToolButton *m_tour = nullptr;
    QToolButton *m_more = nullptr;
    QList<QToolButton *> m_counts;
};
