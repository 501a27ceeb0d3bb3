/*
 * Restricts one line edit to an octet and decides when typing is finished. The validator refuses
 * bad input as it is typed, text_edited() jumps forward once no further digit could fit, and
 * keyPressEvent() handles the dot and the arrows. Forward jumps go straight to m_next; arrow moves
 * are only signalled, with the target position, for the owner to carry out.
 */
#include "CMyIpPartLineEdit.h"

#include <QKeyEvent>
#include <QValidator>

namespace {
// Whole numbers 0-255 of up to three digits; a longer or larger number cannot be typed.
class OctetValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // Intermediate, so that the field can be emptied while editing.
        if (input.isEmpty())
            return Intermediate;
        if (input.size() > 3)
            return Invalid;
        // isDigit() also accepts digits of other scripts, which the comparison with '9' shuts out.
        for (QChar c : input)
            if (!c.isDigit() || c.unicode() > '9')
                return Invalid;
        return input.toInt() <= 255 ? Acceptable : Invalid;
    }
};
} // namespace

CMyIpPartLineEdit::CMyIpPartLineEdit(QWidget *parent, int position)
    : QLineEdit(parent)
    , m_position(position)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(new OctetValidator(this));
    static const char *const kSheets[] = {
        "QLineEdit{border-right:0px;}", "QLineEdit{border-left:0px;border-right:0px;}",
        "QLineEdit{border-left:0px;border-right:0px;}", "QLineEdit{border-left:0px;}"};
    // Only the outer octets keep their outer border, so the four look like one frame.
    setStyleSheet(QLatin1String(kSheets[qBound(0, position, 3)]));
    connect(this, &QLineEdit::textEdited, this, &CMyIpPartLineEdit::text_edited);
}

// Needs a next field; both callers test m_next first.
void CMyIpPartLineEdit::focusNext()
{
    m_next->setFocus();
    m_next->selectAll();
}

void CMyIpPartLineEdit::focusInEvent(QFocusEvent *event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}

void CMyIpPartLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Period:
        // The key still reaches QLineEdit below, where the validator refuses the dot, so none is
        // inserted.
        if (m_next)
            focusNext();
        break;
    case Qt::Key_Left:
        // In an empty octet the cursor is at both ends, so either arrow leaves it.
        if (cursorPosition() == 0 && m_position != 0)
            emit keyPressLeftOrRight(Qt::Key_Left, m_position - 1);
        break;
    case Qt::Key_Right:
        if (cursorPosition() == text().size() && m_position != 3)
            emit keyPressLeftOrRight(Qt::Key_Right, m_position + 1);
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void CMyIpPartLineEdit::text_edited(const QString &text)
{
    QString probe = text;
    int pos = 0;
    if (!m_next || text.size() < 2 || validator()->validate(probe, pos) != QValidator::Acceptable)
        return;
    // Two digits above 25 are complete, since 26 could only grow to 260 or more; 25 waits, as 250
    // to 255 are possible.
    if (text.size() == 3 || text.toInt() > 25)
        focusNext();
}
