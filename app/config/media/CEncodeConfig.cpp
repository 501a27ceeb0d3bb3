#include "CEncodeConfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

#include "CEncodeMediaConfig.h"
#include "pagekit/CSaveButtonGate.h"
#include "pagekit/FormParts.h"

CEncodeConfig::CEncodeConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeConfig"));
    auto *grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    m_media = new CEncodeMediaConfig(m_tabs);
    m_tabs->addTab(m_media, tr("Media"));

    auto *filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    const struct
    {
        QToolButton **button;
        const char *text;
        const char *name;
    } buttons[] = {
        {&m_apply, QT_TR_NOOP("Apply"), "toolButtonApply"},
        {&m_ok, QT_TR_NOOP("OK"), "toolButtonOK"},
        {&m_cancel, QT_TR_NOOP("Cancel"), "toolButtonCancel"},
    };
    int column = 1;
    for (const auto &b : buttons) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("CommonToolButton"));
        button->setText(tr(b.text));
        button->setFixedSize(80, 35);
        grid->addWidget(button, 1, column++);
        *b.button = button;
    }
    connect(m_apply, &QToolButton::clicked, this, &CEncodeConfig::onApply);
    connect(m_ok, &QToolButton::clicked, this, &CEncodeConfig::onOk);
    connect(m_cancel, &QToolButton::clicked, this, &CEncodeConfig::onConcel);
    new CSaveButtonGate(m_tabs, {m_apply, m_ok});

    connect(this, &CEncodeConfig::updateEncodeBitRateValue, m_media, &CEncodeMediaConfig::onUpdateEncodeBitRateValue);
    connect(this, &CEncodeConfig::updateQualifiedRate, m_media, &CEncodeMediaConfig::onUpdateQualifiedRate);
    connect(m_media, &CEncodeMediaConfig::getCodeStearmValue, this, &CEncodeConfig::getCodeStearmValue);
    connect(m_media, &CEncodeMediaConfig::getCodeStreamValueByFrameChanged, this,
            &CEncodeConfig::getCodeStreamValueByFrameChanged);
    for (QToolButton *b : {m_apply, m_ok, m_cancel})
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
}

void CEncodeConfig::showEvent(QShowEvent *event)
{
    m_tabs->setCurrentIndex(0);
    QWidget::showEvent(event);
}

void CEncodeConfig::onApply()
{
    if (auto *page = qobject_cast<CEncodeMediaConfig *>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CEncodeConfig::onOk()
{
    onApply();
    emit returnToMainPanel();
}

void CEncodeConfig::onConcel()
{
    emit returnToMainPanel();
}
