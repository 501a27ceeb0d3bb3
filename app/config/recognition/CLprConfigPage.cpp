/*
 * Moves one record between a settings page and CLprFunctionClient. Showing the page asks for a
 * read, Apply stores the form and sends it, and both answers come back to onAnswer, told apart by
 * their tickets. A ticket of 0 means that nothing is awaited, and a newer request replaces the
 * older ticket, so the older answer is ignored.
 */
#include "CLprConfigPage.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QToolButton>
#include <cstring>

#include "config/recognition/CLprFunctionClient.h"
#include "widgets/FancyMessageBox.h"

// Only the address is kept: the record must hold at least length bytes and live as long as the
// page.
CLprConfigPage::CLprConfigPage(QWidget *parent, const char *name, int function, void *record, int length, Toasts toasts)
    : QWidget(parent)
    , m_function(function)
    , m_record(record)
    , m_length(length)
    , m_toasts(toasts)
    , m_context(name)
{
    setObjectName(QLatin1String(name));
    connect(CLprFunctionClient::instance(), &CLprFunctionClient::answered, this, &CLprConfigPage::onAnswer);
}

QToolButton *CLprConfigPage::applyButton(const QString &text)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QStringLiteral("toolButtonApply"));
    b->setText(text);
    b->setMinimumSize(75, 25);
    connect(b, &QToolButton::clicked, this, &CLprConfigPage::apply);
    return b;
}

void CLprConfigPage::setDeviceChannel(long deviceId, int channel)
{
    m_device = deviceId;
    m_channel = channel;
}

void CLprConfigPage::toast(const char *text)
{
    if (text && *text)
        FancyMessageBox::showToast(QCoreApplication::translate(m_context, text));
}

void CLprConfigPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // The binding may change while the read is under way; onAnswer compares it with these copies.
    m_askedDevice = m_device;
    m_askedChannel = m_channel;
    m_get = CLprFunctionClient::instance()->get(m_device, m_channel, m_function, m_length);
}

void CLprConfigPage::apply()
{
    // The form must be stored first, since set() copies the record as it stands at the call.
    storeForm();
    m_set = CLprFunctionClient::instance()->set(m_device, m_channel, m_function, m_record, m_length);
}

void CLprConfigPage::onAnswer(quint64 ticket, int result, const QByteArray &record)
{
    if (ticket != 0 && ticket == m_set) {
        m_set = 0;
        toast(result >= 1 ? m_toasts.setSuccess : m_toasts.setFailed);
        saved(result >= 1);
        return;
    }
    if (ticket == 0 || ticket != m_get)
        return;
    m_get = 0;
    // A read of the device the dialog showed before is not this page's any more.
    if (m_askedDevice != m_device || m_askedChannel != m_channel)
        return;
    // The size must match exactly, because the copy below always writes m_length bytes into the
    // page's record.
    if (result < 1 || record.size() != m_length) {
        // A function the library answers without asking the camera fails every read: that is
        // no failure of the camera's, and the dialog's notice says so once.
        if (result >= 1 || CLprFunctionClient::reachesCamera(m_function))
            toast(m_toasts.getFailed);
        return;
    }
    toast(m_toasts.getSuccess);
    std::memcpy(m_record, record.constData(), size_t(m_length));
    m_read = true;
    showRecord();
}
