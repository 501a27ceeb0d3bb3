#pragma once
// The first-run wizard: offers to add every device the start-up search found (after a
// count-down) or to add devices by hand, and then asks for the device manager page.

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QToolButton;
class CWaitingWidget;

class CWizardDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CWizardDlg(QWidget *parent = nullptr);
    ~CWizardDlg() override;

    QRadioButton *autoButton() const { return m_auto; }
    QRadioButton *manualButton() const { return m_manual; }
    QCheckBox *dontShowBox() const { return m_dontShow; }
    CWaitingWidget *waitingBox() const { return m_waiting; }
    // Tests answer the count-down box through this hook instead of running it modally.
    using WaitRunner = void (*)(CWaitingWidget *box);
    static void setWaitRunner(WaitRunner runner);

signals:
    void sig_action(int page);

public slots:
    void onNext();
    void onAddAllNearbyDevice();
    void onNextDontShowStateChanged(int state);

private:
    QRadioButton *m_auto;
    QRadioButton *m_manual;
    QCheckBox *m_dontShow;
    QToolButton *m_next;
    QToolButton *m_cancel;
    CWaitingWidget *m_waiting;
    static WaitRunner s_runner;
};
