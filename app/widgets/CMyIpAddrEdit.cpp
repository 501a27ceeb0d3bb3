/*
 * Joins four octet editors and three dot labels into one address field, laid out by hand in
 * resizeEvent(). The octets' change signals are sent on with the whole address as text. Each octet
 * moves forward through its next field by itself, while arrow keys at its ends come here as a
 * request to enter a neighbour.
 */
#include "CMyIpAddrEdit.h"

#include <QLabel>
#include <QRegularExpression>

#include "CMyIpPartLineEdit.h"

CMyIpAddrEdit::CMyIpAddrEdit(QWidget *parent)
    : QWidget(parent)
{
    for (int i = 0; i < 4; ++i)
        m_parts[i] = new CMyIpPartLineEdit(this, i);
    for (int i = 0; i < 3; ++i) {
        m_dots[i] = new QLabel(QStringLiteral(" ."), this);
        m_dots[i]->setObjectName(QStringLiteral("IpAddressDot"));
        m_dots[i]->setAlignment(Qt::AlignCenter);
        // A bold dot: the plain one is a pixel or two that antialiasing leaves faint.
        m_dots[i]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    // A separate loop, because linking octet i needs octet i + 1 to exist. The last octet keeps a
    // null next field.
    for (int i = 0; i < 4; ++i) {
        if (i < 3) {
            m_parts[i]->setNextField(m_parts[i + 1]);
            QWidget::setTabOrder(m_parts[i], m_parts[i + 1]);
        }
        connect(m_parts[i], &QLineEdit::textChanged, this, &CMyIpAddrEdit::textchangedslot);
        connect(m_parts[i], &QLineEdit::textEdited, this, &CMyIpAddrEdit::texteditedslot);
        connect(m_parts[i], &CMyIpPartLineEdit::keyPressLeftOrRight, this, &CMyIpAddrEdit::onKeyPressLeftOrRight);
    }
}

bool CMyIpAddrEdit::isValidAddress(const QString &text)
{
    // The whole text must match, with each octet at most 255: "256" fails, while leading zeros as
    // in "001" pass.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)")));
    return re.match(text).hasMatch();
}

void CMyIpAddrEdit::setText(const QString &text)
{
    QStringList parts;
    if (isValidAddress(text))
        parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = 0; i < 4; ++i)
        m_parts[i]->setText(i < parts.size() ? parts[i] : QString());
}

// Half-filled fields are not marked: 10, two empty octets and 1 give "10...1", so check with
// isValidAddress() before use.
QString CMyIpAddrEdit::text() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_parts[0]->text(), m_parts[1]->text(), m_parts[2]->text(), m_parts[3]->text());
}

void CMyIpAddrEdit::setEnabled(bool enabled)
{
    for (auto *p : m_parts)
        p->setEnabled(enabled);
    for (auto *d : m_dots)
        d->setEnabled(enabled);
}

void CMyIpAddrEdit::onKeyPressLeftOrRight(int key, int position)
{
    if (position < 0 || position > 3)
        return;
    CMyIpPartLineEdit *part = m_parts[position];
    part->setFocus();
    // After setFocus(), whose focus event selects the whole octet; placing the cursor drops that
    // selection. Coming from the right it starts at the end, from the left at 0.
    part->setCursorPosition(key == Qt::Key_Left ? int(part->text().size()) : 0);
}

void CMyIpAddrEdit::textchangedslot(const QString &)
{
    emit textchanged(text());
}

void CMyIpAddrEdit::texteditedslot(const QString &)
{
    emit textedited(text());
}

void CMyIpAddrEdit::resizeEvent(QResizeEvent *event)
{
    const int w = width() / 4, h = height();
    for (int i = 0; i < 3; ++i)
        m_parts[i]->setGeometry(i * w, 0, w, h);
    // The last octet takes the rounding rest: at width 203 the others get 50 and this one 53.
    m_parts[3]->setGeometry(3 * w, 0, width() - 3 * w, h);
    for (int i = 0; i < 3; ++i) {
        // Six pixels centred on the seam between two octets, raised so that the editors do not
        // cover the dot.
        m_dots[i]->setGeometry((i + 1) * w - 3, 1, 6, h - 2);
        m_dots[i]->raise();
    }
    QWidget::resizeEvent(event);
}
