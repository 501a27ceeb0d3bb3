/*
 * Lays out a small form that shows one window's number and takes a video number for it. setWndNum
 * picks the window and fills the edit; Return in the edit runs getVideoNum, which emits the typed
 * text with the stored window index. The form keeps nothing beyond that index and the text.
 */
#include "CAlarmLinkChannelSetWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

CAlarmLinkChannelSetWidget::CAlarmLinkChannelSetWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceTreeWidget"));
    setWindowTitle(tr("Form"));
    resize(164, 295);
    setStyleSheet(QStringLiteral("QGroupBox{border:1px solid gray}"));
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    group->setStyleSheet(QStringLiteral("border-color: rgb(111, 111, 111);"));
    outer->addWidget(group);
    auto *box = new QVBoxLayout(group);

    auto *caption = new QToolButton(group);
    caption->setObjectName(QStringLiteral("VideoNumSet"));
    caption->setText(tr("VideoNumSet"));
    caption->setMinimumHeight(25);
    caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button serves as a heading, so it is disabled and takes no clicks.
    caption->setEnabled(false);
    box->addWidget(caption);
    box->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *windowRow = new QHBoxLayout;
    auto *windowCaption = new QLabel(tr("VideoNum:"), group);
    windowCaption->setMinimumWidth(85);
    // Right-to-left direction moves the label's text to its right edge, next to the number.
    windowCaption->setLayoutDirection(Qt::RightToLeft);
    m_window = new QLabel(QStringLiteral("1"), group);
    m_window->setObjectName(QStringLiteral("VideoNumText"));
    m_window->setMinimumSize(20, 25);
    windowRow->addWidget(windowCaption);
    windowRow->addWidget(m_window);
    box->addLayout(windowRow);

    auto *numberRow = new QHBoxLayout;
    auto *numberCaption = new QLabel(tr("AlarmVideoNum:"), group);
    numberCaption->setMinimumWidth(85);
    m_number = new QLineEdit(group);
    m_number->setObjectName(QStringLiteral("lineEdit"));
    m_number->setMinimumSize(30, 25);
    m_number->setMaximumSize(50, 25);
    // Besides blocking other characters, the validator holds back returnPressed while the edit is
    // empty, so Return then reports nothing. It sets no upper limit on the number.
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d+$")), m_number));
    numberRow->addWidget(numberCaption);
    numberRow->addWidget(m_number);
    box->addLayout(numberRow);
    box->addItem(new QSpacerItem(20, 116, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_number, &QLineEdit::returnPressed, this, &CAlarmLinkChannelSetWidget::getVideoNum);
}

void CAlarmLinkChannelSetWidget::setWndNum(const QString &vNum, int num)
{
    // The index counts from 0 and the label from 1: num 0 shows "1". getVideoNum later reports the
    // index, not the number shown.
    m_index = num;
    m_window->setText(QStringLiteral("%1").arg(num + 1));
    m_number->setText(vNum);
}

void CAlarmLinkChannelSetWidget::getVideoNum()
{
    emit updateVideoNum(m_number->text(), m_index);
}
