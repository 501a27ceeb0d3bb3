#include "CModifyIPWidget.h"

#include <memory>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "core/CGlobalLogic.h"
#include "devices/DeviceInputRules.h"
#include "widgets/FancyMessageBox.h"

namespace {
const QString kAddressMask = QStringLiteral("000.000.000.000");

// The password on its way to the worker: one buffer, wiped when the last holder lets it go.
struct Secret
{
    QByteArray bytes;
    ~Secret() { bytes.fill('\0'); }
};
} // namespace

CModifyIPWidget::CModifyIPWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CModifyIPWidget"));
    setWindowTitle(QStringLiteral("CModifyIPWidget"));
    resize(168, 154);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground); // the skin paints the editor like a dialog
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    auto row = [this, grid](int at, const char *labelName, const QString &text, const char *fieldName) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(fieldName));
        grid->addWidget(label, at, 0);
        grid->addWidget(field, at, 1);
        return field;
    };
    m_ip = row(0, "label", tr("IP"), "lineEditIP");
    m_port = row(1, "label_6", tr("Port"), "lineEditPort");
    m_mask = row(2, "label_2", tr("Submask"), "lineEditSubMask");
    m_gateway = row(3, "label_3", tr("Gateway"), "lineEditGateway");
    m_user = row(4, "label_4", tr("UserName"), "lineEditUserName");
    m_password = row(5, "label_5", tr("Password"), "lineEditPassword");
    m_port->setMaxLength(5);
    m_user->setMaxLength(31);
    m_user->setText(QStringLiteral("admin"));
    m_password->setMaxLength(31);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("toolButtonOK"));
    m_ok->setText(tr("OK"));
    m_ok->setMinimumWidth(60);
    grid->addWidget(m_ok, 6, 1);
    setObjectName(QStringLiteral("ItemDelegateWidget"));
    for (QLineEdit *e : {m_ip, m_mask, m_gateway})
        e->setInputMask(kAddressMask);
    connect(m_ok, &QToolButton::clicked, this, &CModifyIPWidget::onSave);
}

void CModifyIPWidget::setAddress(const QString &text)
{
    m_ip->setText(text);
}
void CModifyIPWidget::setPort(int port)
{
    m_port->setText(QString::number(port));
}
void CModifyIPWidget::setMask(const QString &text)
{
    m_mask->setText(text);
}
void CModifyIPWidget::setGateway(const QString &text)
{
    m_gateway->setText(text);
}

QString CModifyIPWidget::maskedText(const QLineEdit *edit)
{
    return edit->text().remove(QLatin1Char(' '));
}

QString CModifyIPWidget::addressText() const
{
    return maskedText(m_ip);
}
QString CModifyIPWidget::maskText() const
{
    return maskedText(m_mask);
}
QString CModifyIPWidget::gatewayText() const
{
    return maskedText(m_gateway);
}

int CModifyIPWidget::port() const
{
    bool ok = false;
    const int value = m_port->text().toInt(&ok, 10);
    return ok ? value : 0;
}

void CModifyIPWidget::onSave()
{
    if (m_pending)
        return; // one change at a time; OK is disabled meanwhile
    const QString address = addressText(), mask = maskText(), gateway = gatewayText();
    const QString problem = DeviceInputRules::checkLanSettings(address, m_port->text(), mask, gateway);
    if (!problem.isEmpty()) {
        FancyMessageBox::showToast(problem);
        return;
    }
    const int portValue = port();
    const int forRow = m_row;
    const QByteArray key = m_searchKey.toUtf8(), ip = address.toUtf8(), sub = mask.toUtf8(), gw = gateway.toUtf8();
    const QByteArray user = DeviceInputRules::cutUtf8(m_user->text(), 31);
    auto password = std::make_shared<Secret>();
    password->bytes = DeviceInputRules::cutUtf8(m_password->text(), 31);
    m_pending = true;
    m_ok->setEnabled(false);
    // The library waits for the device's answer: the call runs on a worker thread, and the
    // answer comes back to this editor only while it exists.
    CGlobalLogic *logic = CGlobalLogic::Instance();
    QPointer<CModifyIPWidget> self(this);
    logic->callAsync(
        [logic, key, ip, portValue, sub, gw, user, password] {
            return logic->modifyIPWithoutLogin(key.constData(), ip.constData(), portValue, sub.constData(),
                                               gw.constData(), user.constData(), password->bytes.constData());
        },
        [self, forRow, address, portValue, mask, gateway](int result) {
            if (self)
                self->onAnswer(result, forRow, address, portValue, mask, gateway);
        });
}

void CModifyIPWidget::onAnswer(int result, int forRow, const QString &address, int portValue, const QString &mask,
                               const QString &gateway)
{
    m_pending = false;
    m_ok->setEnabled(true);
    if (result < 1) {
        FancyMessageBox::showToast(CGlobalLogic::errorText(result));
        return;
    }
    FancyMessageBox::showToast(tr("Success!"));
    emit ipSaved(forRow, address, portValue, mask, gateway);
}
