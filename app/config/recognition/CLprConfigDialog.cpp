#include "CLprConfigDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "config/recognition/CLPRAutoConrolGateWidget.h"
#include "config/recognition/CLPRBlackWhiteListImportOrExportWidget.h"
#include "config/recognition/CLPREntryExitSetWidget.h"
#include "config/recognition/CLPRLedShowConfigWidget.h"
#include "config/recognition/CLprBlackWhiteListConfigWidget.h"
#include "widgets/CSkin.h"

CLprConfigDialog::CLprConfigDialog(QWidget *parent)
    : CBoxDialog(parent)
{
    // The style sheet styles the pages' buttons by the dialog's name, and a page is styled as
    // soon as the tabs measure it: the name comes first (finishForm sets it again).
    setObjectName(QStringLiteral("BoxDialog_CLprConfigDialog"));
    resize(919, 568);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(10, 50, 10, 10);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidgetLPRConfig"));
    grid->addWidget(m_tabs, 0, 0);
    setWindowTitle(tr("Plate Config"));
    setMaximumSize(750, 520);

    m_entryExit = new CLPREntryExitSetWidget(this);
    m_gate = new CLPRAutoConrolGateWidget(this);
    m_led = new CLPRLedShowConfigWidget(this);
    m_listMode = new CLprBlackWhiteListConfigWidget(this);
    m_importExport = new CLPRBlackWhiteListImportOrExportWidget(this);
    m_tabs->addTab(m_entryExit, tr("Entry Exit Set"));
    m_tabs->addTab(m_gate, tr("Auto Control Gate"));
    m_tabs->addTab(m_led, tr("Led Config"));
    m_tabs->addTab(m_listMode, tr("Black and White List Mode"));
    m_tabs->addTab(m_importExport, tr("Import and Export"));
    // The library carries none of the tabs' functions out on the camera: said here once, in
    // words, instead of a failure toast at every tab's reading.
    m_notReached = new QLabel(tr("This client does not reach these settings of the camera: the tabs read nothing "
                                 "from it and save nothing to it."),
                              this);
    m_notReached->setObjectName(QStringLiteral("labelNotReached"));
    m_notReached->setWordWrap(true);
    grid->addWidget(m_notReached, 1, 0);

    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("SysClose"));
    close->setFixedSize(25, 25);
    close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    close->setToolTip(tr("Close"));
    close->setIcon(QIcon(CSkin::skinPath() + QStringLiteral("/buttons/sys_cls.png")));
    close->move(725, 0);
    connect(close, &QToolButton::clicked, this, &CLprConfigDialog::close);
    finishForm(QStringLiteral("CLprConfigDialog"));
}

void CLprConfigDialog::setDeviceChannel(long deviceId, int channel)
{
    m_entryExit->setDeviceChannel(deviceId, channel);
    m_gate->setDeviceChannel(deviceId, channel);
    m_led->setDeviceChannel(deviceId, channel);
    m_listMode->setDeviceChannel(deviceId, channel);
    m_importExport->setDeviceChannel(deviceId, channel);
}
