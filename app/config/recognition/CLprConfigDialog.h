#pragma once
// "Plate Config": the plate camera's settings pages as five tabs (entry and exit, gate, LED
// contents, list modes, list import and export). The dialog sends nothing itself; it hands
// its device and channel to the pages, and each page reads its record when it is shown. A notice
// under the tabs says that the library does not carry the pages' functions out on the camera.

#include "widgets/CBoxDialog.h"

class CLPRAutoConrolGateWidget;
class CLPRBlackWhiteListImportOrExportWidget;
class CLPREntryExitSetWidget;
class CLPRLedShowConfigWidget;
class CLprBlackWhiteListConfigWidget;
class QLabel;
class QTabWidget;

class CLprConfigDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CLprConfigDialog(QWidget *parent = nullptr);
    void setDeviceChannel(long deviceId, int channel);

    QTabWidget *tabs() const { return m_tabs; }
    CLPREntryExitSetWidget *entryExitPage() const { return m_entryExit; }
    CLPRLedShowConfigWidget *ledPage() const { return m_led; }
    CLprBlackWhiteListConfigWidget *listModePage() const { return m_listMode; }
    CLPRBlackWhiteListImportOrExportWidget *importExportPage() const { return m_importExport; }
    CLPRAutoConrolGateWidget *gatePage() const { return m_gate; }

private:
    QTabWidget *m_tabs = nullptr;
    QLabel *m_notReached = nullptr;
    CLPREntryExitSetWidget *m_entryExit = nullptr;
    CLPRLedShowConfigWidget *m_led = nullptr;
    CLprBlackWhiteListConfigWidget *m_listMode = nullptr;
    CLPRBlackWhiteListImportOrExportWidget *m_importExport = nullptr;
    CLPRAutoConrolGateWidget *m_gate = nullptr;
};
