#pragma once
// The frozen-column table with a loading overlay: while its owner keeps it disabled it shows a
// small loading animation over its rows.

#include "widgets/FreezeTableWidget.h"

class QLabel;
class QMovie;

class CLoadingTableView : public FreezeTableWidget
{
    Q_OBJECT

public:
    explicit CLoadingTableView(QWidget *parent = nullptr, int unused = 0, bool unusedFlag = false);

    QWidget *overlay() const { return m_overlay; }
    QMovie *movie() const { return m_movie; }

signals:
    void showLoading();
    void hideLoading();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followEnabledState();

    QWidget *m_overlay;
    QMovie *m_movie;
};
