/*
 * Shows one record of the plan and keeps its own copy of it. Setting a record also refreshes the
 * label through the widget's setText signal, and the close button sends out the device and channel
 * of the stored copy. The entry doesn't take itself out of the list: whoever receives removeDevice
 * has to do that.
 */
#include "CThessorDeviceSetItem.h"

#include <cstring>

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "devices/DeviceInputRules.h"
#include "playback/ThessorChannelRules.h"
#include "widgets/CSkin.h"

CThessorDeviceSetItem::CThessorDeviceSetItem(QWidget *parent)
    : QWidget(parent)
{
    // Until a record is set, deviceInfo() returns zeros instead of leftover memory.
    std::memset(&m_info, 0, sizeof m_info);
    setFixedSize(ThessorChannelRules::kItemWidth, ThessorChannelRules::kItemHeight);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_picture = new QToolButton(this);
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QString image = QStringLiteral("%1/icons/recordchannel.png").arg(CSkin::skinPath());
    // One arg() call fills all three %1 marks, so the picture stays the same at rest, hovered and
    // checked.
    m_picture->setStyleSheet(QStringLiteral("QToolButton{border-image:url(%1);}QToolButton:hover{border-image:url(%1);}"
                                            "QToolButton:checked{border-image:url(%1);}")
                                 .arg(image));
    m_label = new QLabel(this);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_label->setFixedHeight(20);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("TabCloseButton"));
    m_close->setFixedSize(20, 20);
    grid->addWidget(m_picture, 0, 0, 1, 2);
    grid->addWidget(m_label, 1, 0);
    grid->addWidget(m_close, 1, 1);
    connect(this, &CThessorDeviceSetItem::setText, m_label, &QLabel::setText);
    connect(m_close, &QToolButton::clicked, this, &CThessorDeviceSetItem::onBtnDelete);
    connect(m_picture, &QToolButton::clicked, this, &CThessorDeviceSetItem::onBtnMainShow);
}

void CThessorDeviceSetItem::setDeviceInfo(const ThessorDeviceInfo &info)
{
    m_info = info;
    using DeviceInputRules::fieldText;
    // A Name of Hall and a ChannelName of Gate show as "Hall:Gate".
    emit setText(QStringLiteral("%1:%2").arg(fieldText(m_info.Name), fieldText(m_info.ChannelName)));
}

QString CThessorDeviceSetItem::labelText() const
{
    return m_label->text();
}

void CThessorDeviceSetItem::onBtnDelete()
{
    emit removeDevice(m_info.DeviceID, m_info.RecordChannel, long(reinterpret_cast<intptr_t>(this)));
}
