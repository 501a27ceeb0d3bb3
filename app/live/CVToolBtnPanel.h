#pragma once
// The tool panel under a video area: window-count buttons and, in the full panel, the
// maximise, save-view and tour buttons.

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

signals:
    void changeWindowMode(int count);
    void triggerFunction(int function);
    void updateTourStatus(bool touring);

public slots:
    void onUpdateTourStatus(bool touring);

private:
    QToolButton *m_tour = nullptr;
    QList<QToolButton *> m_counts;
};
