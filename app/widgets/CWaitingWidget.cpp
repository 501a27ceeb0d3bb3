/*
 * Builds a message box with a count-down and runs it with a one-second timer. start sets the count
 * and the timer but does not show the box, which is left to the caller. The count ends either in
 * timerEvent, which hides the box and emits the signal, or in stop, which onCancel calls. A timer
 * id of 0 means that no count is running.
 */
#include "CWaitingWidget.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimerEvent>
#include <QToolButton>

CWaitingWidget::CWaitingWidget(int seconds, const QString &message, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_seconds(seconds)
    , m_remaining(seconds)
{
    setObjectName(QStringLiteral("CWaitingWidget"));
    resize(478, 68);
    setAutoFillBackground(false);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_labelContent = new QLabel(this);
    m_labelContent->setObjectName(QStringLiteral("labelContent"));
    m_labelContent->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labelContent->setWordWrap(true);
    m_labelContent->setTextFormat(Qt::PlainText);
    grid->addWidget(m_labelContent, 0, 0, 1, 2);
    m_labelTimer = new QLabel(QStringLiteral("10(s)"), this);
    m_labelTimer->setObjectName(QStringLiteral("labelTimer"));
    m_labelTimer->setMaximumWidth(90);
    grid->addWidget(m_labelTimer, 0, 2, 1, 1);
    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(6);
    m_cancel = new QToolButton(this);
    m_cancel->setMinimumSize(80, 25);
    m_cancel->setText(tr("Cancel"));
    row->addWidget(m_cancel);
    grid->addLayout(row, 1, 0, 1, 3);
    setWindowTitle(QString());

    m_labelContent->setText(message);
    m_labelTimer->setText(countText());
    m_cancel->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    connect(m_cancel, &QToolButton::clicked, this, &CWaitingWidget::onCancel);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->geometry();
        // On a screen of 1920 by 1080 the box of 478 by 68 goes to 721, 506.
        move((desk.width() - width()) / 2, (desk.height() - height()) / 2);
    }
}

QString CWaitingWidget::countText() const
{
    return QStringLiteral("%1(%2)")
        .arg(m_remaining)
        .arg(tr("Seconds", nullptr, m_remaining)); // the count's plural form
}

bool CWaitingWidget::start()
{
    // A restart while counting begins the count again with one timer.
    if (m_timerId)
        killTimer(m_timerId);
    m_remaining = m_seconds;
    m_timerId = startTimer(1000);
    return true;
}

bool CWaitingWidget::stop()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    m_remaining = 0;
    return true;
}

void CWaitingWidget::onCancel()
{
    // Stopped before hiding, so no later tick can emit sig_timeout.
    stop();
    hide();
}

void CWaitingWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QDialog::timerEvent(event);
    // Started with 3, the ticks leave 2, 1 and 0, and the box closes at the third. A start value
    // of 0 or less ends at the first tick.
    --m_remaining;
    m_labelTimer->setText(countText());
    if (m_remaining < 1) {
        killTimer(m_timerId);
        // Cleared before the signal goes out, so a slot connected to it finds the count ended and
        // may call start again.
        m_timerId = 0;
        hide();
        emit sig_timeout();
    }
}
