#include "FilterWidget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>

#include "widgets/CSkin.h"
#include "widgets/HintLineEdit.h"
#include "widgets/IconButton.h"

FilterWidget::FilterWidget(QWidget *parent, int layoutMode)
    : QWidget(parent)
    , m_editor(new HintLineEdit(this))
    , m_button(new IconButton(m_editor))
{
    setObjectName(QStringLiteral("FileterWidget"));
    m_editor->setPlaceholderText(tr("Filter"));

    QSize room(22, 18);
    if (style()->inherits("OxygenStyle"))
        room.setWidth(qMax(24, room.width()));
    if (layoutDirection() == Qt::LeftToRight)
        m_editor->setTextMargins(0, 0, room.width(), 0);
    else
        m_editor->setTextMargins(room.width(), 0, 0, 0);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (layoutMode == 0)
        layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_editor);

    m_button->setIcon(clearIcon(layoutDirection()));
    m_button->setToolTip(tr("Clear text"));
    connect(m_button, &QAbstractButton::clicked, this, &FilterWidget::reset);
    connect(m_editor, &QLineEdit::textChanged, this, &FilterWidget::checkButton);
    connect(m_editor, &QLineEdit::textEdited, this, &FilterWidget::filterChanged);
}

QIcon FilterWidget::clearIcon(Qt::LayoutDirection direction)
{
    QIcon icon = QIcon::fromTheme(direction == Qt::LeftToRight ? QStringLiteral("edit-clear-locationbar-rtl")
                                                               : QStringLiteral("edit-clear-locationbar-ltr"));
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("edit-clear"));
    if (icon.isNull())
        icon = resourceIcon(QStringLiteral("cleartext.png"));
    if (icon.isNull()) {
        // A grey disc with a cross.
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(QColor(40, 40, 40), 1.6));
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        p.end();
        icon = QIcon(pixmap);
    }
    return icon;
}

QString FilterWidget::text() const
{
    return m_editor->text();
}
void FilterWidget::setText(const QString &text)
{
    m_editor->setText(text);
}

void FilterWidget::setFixedHeight(int height)
{
    QWidget::setFixedHeight(height);
    m_editor->setFixedHeight(height);
}

bool FilterWidget::refuseFocus() const
{
    return m_editor->refuseFocus();
}
void FilterWidget::setRefuseFocus(bool refuse)
{
    m_editor->setRefuseFocus(refuse);
}

void FilterWidget::checkButton(const QString &text)
{
    // Only when the box turns from empty to not empty, or back.
    if (m_lastText.isEmpty() || text.isEmpty())
        fadeButton(!m_editor->text().isEmpty());
    m_lastText = text;
}

void FilterWidget::fadeButton(bool show)
{
    auto *animation = new QPropertyAnimation(m_button, "fader", m_button);
    animation->setDuration(kFadeMs);
    animation->setEndValue(show ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void FilterWidget::reset()
{
    if (m_editor->text().isEmpty())
        return;
    m_editor->clear();
    emit filterChanged(QString());
}

void FilterWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QRect r = m_editor->rect();
    const QMargins margins = m_editor->textMargins();
    if (layoutDirection() == Qt::LeftToRight)
        r.setLeft(r.right() - (margins.right() + 4) + 1);
    else
        r.setRight(r.left() + margins.left() + 4 - 1);
    m_button->setGeometry(r);
}
