#pragma once
// How well what a control draws stands out, judged by its body (TextContrast::body: the colours
// most of the pixels of its strokes take, against what lay under them): the texts of labels and
// combo boxes, the pictures of buttons and the marks of radio buttons and check boxes in their
// windows, and the texts and icons a view's delegate draws in a cell, plain and selected.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "TextContrast.h"

namespace BodyContrast {

// The least ratios: a text's, and an icon's or a mark's (also what tells a checked control from
// an unchecked one).
constexpr double kText = TextContrast::kEnabled;
constexpr double kMark = TextContrast::kMark;

using TextContrast::body;

// The body of what change puts on w in its window: w drawn as it is and with change applied,
// then put back by restore.
inline double ofChange(QWidget *w, const std::function<void()> &change, const std::function<void()> &restore)
{
    const QImage with = TextContrast::grabInWindow(w);
    const bool blocked = w->blockSignals(true);
    change();
    const QImage without = TextContrast::grabInWindow(w);
    restore();
    w->blockSignals(blocked);
    return body(with, without);
}

inline double ofLabel(QLabel *label)
{
    const QString text = label->text();
    return ofChange(
        label, [label] { label->setText(QString()); }, [label, text] { label->setText(text); });
}

// A combo box's current text.
inline double ofCombo(QComboBox *combo)
{
    const int at = combo->currentIndex();
    const QString text = combo->itemText(at);
    return ofChange(
        combo, [combo, at] { combo->setItemText(at, QString()); }, [combo, at, text] { combo->setItemText(at, text); });
}

// A state a button is shown in: as it stands, enabled, disabled, a dialog's default button (the
// one Enter presses), and as the mouse leaves it, with the pointer over it and pressed under it.
enum class State { AsIs, Enabled, Disabled, Default, Hovered, Pressed };

inline QString stateName(State state)
{
    switch (state) {
    case State::AsIs:
        return QString();
    case State::Enabled:
        return QStringLiteral("enabled");
    case State::Disabled:
        return QStringLiteral("disabled");
    case State::Default:
        return QStringLiteral("default");
    case State::Hovered:
        return QStringLiteral("hovered");
    case State::Pressed:
        return QStringLiteral("pressed");
    }
    return QString();
}

// Whether a button can be shown in the state: only a push button of a dialog is its default one,
// and a button that opens a menu is not pressed (the menu would take the mouse).
inline bool takes(const QAbstractButton *button, State state)
{
    if (state == State::Default) {
        auto *push = qobject_cast<const QPushButton *>(button);
        return push && (push->isDefault() || push->autoDefault());
    }
    if (state == State::Pressed) {
        auto *tool = qobject_cast<const QToolButton *>(button);
        auto *push = qobject_cast<const QPushButton *>(button);
        return !(tool && (tool->menu() || tool->popupMode() == QToolButton::InstantPopup)) && !(push && push->menu());
    }
    return true;
}

// Puts a button into a state for as long as it lives, then back. The pointer and the press are
// the mouse's own events sent to the button's window; the press is let go off the button, so it
// clicks nothing, and the button's signals are held meanwhile. took() tells whether the button
// shows the state (not under a disabled parent, nor under another window's widget).
class InState
{
public:
    InState(QAbstractButton *button, State state)
        : m_button(button)
        , m_state(state)
        , m_window(button->window()->windowHandle())
        , m_wasEnabled(button->isEnabled())
    {
        auto *push = qobject_cast<QPushButton *>(button);
        switch (state) {
        case State::AsIs:
            m_took = true;
            break;
        case State::Enabled:
        case State::Disabled:
            button->setEnabled(state == State::Enabled);
            m_took = button->isEnabled() == (state == State::Enabled);
            break;
        case State::Default:
            m_wasDefault = push->isDefault();
            push->setDefault(true);
            m_took = push->isDefault();
            break;
        case State::Hovered:
        case State::Pressed:
            if (!m_window || !button->isEnabled())
                break;
            m_blocked = button->blockSignals(true);
            m_focus = QApplication::focusWidget();
            QTest::mouseMove(m_window, inWindow(button->rect().center()));
            if (state == State::Pressed)
                QTest::mousePress(m_window, Qt::LeftButton, {}, inWindow(button->rect().center()));
            m_took = state == State::Hovered ? button->underMouse() : button->isDown();
            break;
        }
    }
    ~InState()
    {
        auto *push = qobject_cast<QPushButton *>(m_button);
        switch (m_state) {
        case State::AsIs:
            break;
        case State::Enabled:
        case State::Disabled:
            m_button->setEnabled(m_wasEnabled);
            break;
        case State::Default:
            push->setDefault(m_wasDefault);
            break;
        case State::Hovered:
        case State::Pressed:
            if (!m_window || !m_wasEnabled)
                break;
            // Let go and leave above the window's corner, off every control.
            if (m_state == State::Pressed)
                QTest::mouseRelease(m_window, Qt::LeftButton, {}, QPoint(-1, -1));
            QTest::mouseMove(m_window, QPoint(-1, -1));
            m_button->setDown(false);
            // The press's focus goes back where it was (an auto-default button pressed became
            // the default one).
            if (QApplication::focusWidget() != m_focus) {
                if (m_focus)
                    m_focus->setFocus(Qt::OtherFocusReason);
                else
                    m_button->clearFocus();
            }
            m_button->blockSignals(m_blocked);
            break;
        }
    }
    InState(const InState &) = delete;
    InState &operator=(const InState &) = delete;
    bool took() const { return m_took; }

private:
    QPoint inWindow(QPoint at) const { return m_button->mapTo(m_button->window(), at); }

    QAbstractButton *m_button;
    State m_state;
    QWindow *m_window;
    bool m_wasEnabled;
    QPointer<QWidget> m_focus;
    bool m_wasDefault = false;
    bool m_blocked = false;
    bool m_took = false;
};

// The body of a button's text in a state; 0 when the button does not show it.
inline double ofText(QAbstractButton *button, State state)
{
    InState in(button, state);
    if (!in.took())
        return 0;
    const QString text = button->text();
    return ofChange(
        button, [button] { button->setText(QString()); }, [button, text] { button->setText(text); });
}

// The body of a caption a button carries (a tile's name under its picture) with the button in a
// state; 0 when the button does not show it.
inline double ofCaption(QLabel *caption, QAbstractButton *button, State state)
{
    InState in(button, state);
    return in.took() ? ofLabel(caption) : 0;
}

// A button's picture: its icon, or for a button whose style sheet gives it one, that picture.
inline double ofIcon(QAbstractButton *button)
{
    const QIcon icon = button->icon();
    if (!icon.isNull()) {
        // A clear picture of the same size, so that nothing else moves.
        QPixmap clear(button->iconSize());
        clear.fill(Qt::transparent);
        return ofChange(
            button, [button, clear] { button->setIcon(QIcon(clear)); }, [button, icon] { button->setIcon(icon); });
    }
    const QString sheet = button->styleSheet();
    return ofChange(
        button, [button, sheet] { button->setStyleSheet(sheet + QStringLiteral("\n* { image: none; }")); },
        [button, sheet] { button->setStyleSheet(sheet); });
}

// A button's picture in a state; 0 when the button does not show it.
inline double ofIcon(QAbstractButton *button, State state)
{
    InState in(button, state);
    return in.took() ? ofIcon(button) : 0;
}

// Whether a button shows a picture of its own (an icon, or one its style sheet gives it).
inline bool drawsPicture(const QAbstractButton *button)
{
    if (!button->icon().isNull())
        return !button->iconSize().isEmpty();
    auto *tool = qobject_cast<const QToolButton *>(button);
    return tool && tool->text().isEmpty();
}

using TextContrast::ofMark;

struct RadioOption : QRadioButton
{
    using QRadioButton::initStyleOption;
};

// A radio button's or check box's mark as shown, and how far its checked look stands from its
// unchecked one (the body of what checking changes).
struct Marks
{
    double mark = 0;
    double told = 0;
};
inline Marks ofMarks(QAbstractButton *button, QRect mark)
{
    Marks m;
    m.mark = ofMark(TextContrast::grabInWindow(button), mark);
    const bool was = button->isChecked();
    const bool blocked = button->blockSignals(true);
    button->setChecked(true);
    const QImage on = TextContrast::grabInWindow(button);
    button->setChecked(false);
    const QImage off = TextContrast::grabInWindow(button);
    button->setChecked(was);
    button->blockSignals(blocked);
    m.told = body(on, off);
    return m;
}
inline Marks ofRadio(QRadioButton *radio)
{
    QStyleOptionButton opt;
    (radio->*&RadioOption::initStyleOption)(&opt);
    return ofMarks(radio, radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio));
}
inline Marks ofCheckBox(QCheckBox *box)
{
    QStyleOptionButton opt;
    (box->*&TextContrast::CheckBoxOption::initStyleOption)(&opt);
    return ofMarks(box, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box));
}

// A view's cell as its delegate paints it on the view's ground, plain or selected, with the
// cell's data (itemData and the user roles, where a delegate keeps what it draws) but for the
// roles taken out.
inline QImage paintCell(QAbstractItemView *view, const QModelIndex &index, bool selected, const QList<int> &without)
{
    QMap<int, QVariant> roles = view->model()->itemData(index);
    for (int role = Qt::UserRole; role < Qt::UserRole + 8; ++role)
        if (index.data(role).isValid())
            roles.insert(role, index.data(role));
    for (int role : without)
        roles.remove(role);
    // A text gives way to as many spaces, so that what the delegate draws beside it (a
    // percentage after it, a centred line) moves as little as it can.
    if (without.contains(Qt::DisplayRole))
        roles.insert(Qt::DisplayRole, QString(index.data().toString().size(), QLatin1Char(' ')));
    if (without.contains(Qt::DecorationRole) && index.data(Qt::DecorationRole).isValid()) {
        // A clear picture of the icon's size in its place, so that the text stays where it is.
        QPixmap clear(view->iconSize().isValid() ? view->iconSize() : QSize(16, 16));
        clear.fill(Qt::transparent);
        roles.insert(Qt::DecorationRole, QIcon(clear));
    }
    QStandardItemModel copy(1, 1);
    copy.setItemData(copy.index(0, 0), roles);
    const QModelIndex at = copy.index(0, 0);
    QStyleOptionViewItem opt;
    (view->*&TextContrast::ViewItemOption::initViewItemOption)(&opt);
    opt.rect = QRect(QPoint(0, 0), view->visualRect(index).size());
    opt.state |= QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        opt.state |= QStyle::State_Selected;
    else
        opt.state &= ~QStyle::State_Selected;
    QImage picture(opt.rect.size(), QImage::Format_RGB32);
    picture.fill(view->viewport()->palette().color(view->viewport()->backgroundRole()));
    QPainter painter(&picture);
    view->itemDelegateForIndex(index)->paint(&painter, opt, at);
    return picture;
}

// The body of a cell's text (Qt::DisplayRole) or icon (Qt::DecorationRole) against the cell.
inline double ofCell(QAbstractItemView *view, const QModelIndex &index, bool selected, int role)
{
    if (view->visualRect(index).isEmpty() || !view->itemDelegateForIndex(index))
        return 0;
    return body(paintCell(view, index, selected, {}), paintCell(view, index, selected, {role}));
}

} // namespace BodyContrast
