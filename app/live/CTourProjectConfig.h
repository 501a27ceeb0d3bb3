#pragma once
// The tour project editor: a name, a stay time and a window grid whose windows show, as text,
// the channel bound to each; channels come from the device tree beside it, a saved view can be
// taken over whole. The record and its checks live in CTourProjectModel; the editor shows them,
// forwards the operator's choices and reports a stored project with projectEdited.

#include "live/CTourProjectModel.h"
#include "live/LiveTypes.h"
#include "widgets/CBoxDialog.h"

class CDeviceTreeWidget;
class CVToolBtnPanel;
class CVideoWnd;
class QLineEdit;
class QToolButton;

class CTourProjectConfig : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CTourProjectConfig(QWidget *parent = nullptr);

    void loadProject(int id);
    bool bindWindow(int index, int device, int channel, int stream);
    bool hasBoundWindow() const { return m_model.hasBoundWindow(); }

    const CTourProjectModel &model() const { return m_model; }
    CVideoWnd *grid() const { return m_grid; }
    CDeviceTreeWidget *deviceTree() const { return m_tree; }
    CVToolBtnPanel *countPanel() const { return m_panel; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *stayEdit() const { return m_stay; }
    QToolButton *saveButton() const { return m_save; }
    QToolButton *continueButton() const { return m_continue; }
    // The text a window shows (its centre message).
    QString windowText(int index) const;

signals:
    void projectEdited(Zabrel_ProjectInfo project);

public slots:
    void onSave();
    void onContinue();
    void onBindChannel(long device, int channel, int stream, int source);
    void onBindView(int viewId);
    void onVideoOpration(void *cell, Btn_Type_EX button);
    void onSetShowWndNum(int n);
    void onUnBindWindow(int index);
    void onBtnClose();

private:
    void showFree(int index);
    // Checks and stores; false (after its toast) when the window must stay open.
    bool store();
    void onNameEdited(const QString &text);

    CTourProjectModel m_model;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_stay = nullptr;
    CVideoWnd *m_grid = nullptr;
    CDeviceTreeWidget *m_tree = nullptr;
    CVToolBtnPanel *m_panel = nullptr;
    QToolButton *m_continue = nullptr;
    QToolButton *m_save = nullptr;
    QToolButton *m_cancel = nullptr;
};
