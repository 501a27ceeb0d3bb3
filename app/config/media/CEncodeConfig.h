#pragma once
// The encode function page (ConfigFunction_Encode): the stream encode page as the one tab "Media" above
// Apply, OK and Cancel. It has no record of its own; it relays the page's bit-rate queries to
// the configuration frame and the frame's answers back to the page.

#include <QWidget>

class CEncodeMediaConfig;
class QTabWidget;
class QToolButton;

class CEncodeConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CEncodeConfig(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    CEncodeMediaConfig *mediaPage() const { return m_media; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }

signals:
    void returnToMainPanel();
    void getCodeStearmValue(char *record, int channel, int stream, int *buffer);
    void getCodeStreamValueByFrameChanged(char *record, int channel, char *block, int stream, int *buffer);
    void updateEncodeBitRateValue(int stream, char *rates, int reference);
    void updateQualifiedRate(int stream, char *rates);

public slots:
    void onApply();
    void onOk();
    void onConcel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
    CEncodeMediaConfig *m_media = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
