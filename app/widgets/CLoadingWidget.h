#pragma once
// The base of the device-configuration pages: an overlay over the whole page with an animated
// "loading" picture while the page waits for a device (the page is disabled then), and the
// progress of a device's firmware upgrade in the same overlay.

#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;

class CLoadingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLoadingWidget(QWidget *parent = nullptr);

    // One report of a firmware upgrade (stage 0 failed, 1 done, 3 downloading, 4 sending,
    // 5 upgrading); other values of the report are not used.
    void updateUpgradeProgress(long device, int progress, int stage);
    QWidget *overlay() const { return m_overlay; }
    QLabel *animationLabel() const { return m_animation; }
    QLabel *upgradeText() const { return m_upgradeText; }
    QProgressBar *upgradeProgress() const { return m_progress; }
    QMovie *movie() const { return m_movie; }

signals:
    void showLoading();
    void hideLoading();
    void showUpgrading();
    void hideUpgrading();

public slots:
    void onShowUpgrading();
    void onHideUpgrading();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *m_overlay;
    QLabel *m_animation;
    QLabel *m_upgradeText;
    QProgressBar *m_progress;
    QMovie *m_movie;
};
