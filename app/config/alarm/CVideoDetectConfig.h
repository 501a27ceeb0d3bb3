#pragma once
// The video detection pages of a channel as tabs (motion, camera masking, video loss) above one row of
// Apply, OK and Cancel. The tabs follow the bound device's capability record at every showing;
// each page is created the first time it is offered and kept, so a read into its record is
// never answered into a page that is gone. Apply and OK save the page in front only.

#include <QWidget>

class CConfigPageBase;
class CVDBlindDetect;
class CVDMotionDetect;
class CVDVideoLoss;
class QTabWidget;
class QToolButton;

class CVideoDetectConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoDetectConfig(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CVDMotionDetect *motionPage() const { return m_motion; }
    CVDBlindDetect *blindPage() const { return m_blind; }
    CVDVideoLoss *videoLossPage() const { return m_videoLoss; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

    // The tabs a capability record offers, in their order (motion, masking, video loss bytes).
    enum Tab { MotionTab, MaskingTab, VideoLossTab };
    static QList<Tab> offeredTabs(const uint8_t *capability);

signals:
    void returnToMainPanel();
    void catchPicture();
    void updateCapturePic(const QString &path);

public slots:
    void onApply();
    void onOk();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
    CVDMotionDetect *m_motion = nullptr;
    CVDBlindDetect *m_blind = nullptr;
    CVDVideoLoss *m_videoLoss = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
