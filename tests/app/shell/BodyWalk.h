#pragma once
// What a window shows, judged by its body (BodyContrast.h): every label's and combo box's text,
// every button's text and picture in each state the page can show it in (enabled, disabled, a
// dialog's default button, hovered and pressed under the mouse; a checkable one checked and not), every
// radio button's mark and every check box's and radio button's checked look against its
// unchecked one, a progress bar's text, a menu's items (plain and current), and the texts and
// icons views draw in their shown cells, plain and selected. Only what the operator sees is
// judged: a control out of its window's reach (scrolled out of a view, cut by a scroll area's
// viewport) is left out, as a grab there would measure what lies over it.

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSet>
#include <QTreeView>
#include <functional>

#include "BodyContrast.h"
#include "TextRoom.h"

namespace BodyWalk {

// where, what, the measured ratio and the least it needs.
using Note = std::function<void(const QString &, const QString &, double, double)>;

// Whether w is shown whole to the operator: visible, something of it inside each widget that
// holds it, and wholly inside the viewport of each scroll area it lies in (a row scrolled out
// of a table, a control half under a scroll area's edge).
inline bool seenWhole(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    QRect rect = w->rect();
    for (const QWidget *at = w; at->parentWidget() && !at->isWindow(); at = at->parentWidget()) {
        const QWidget *holder = at->parentWidget();
        rect = rect.translated(at->pos());
        auto *area = qobject_cast<const QAbstractScrollArea *>(holder->parentWidget());
        if (area && area->viewport() == holder && !holder->rect().contains(rect))
            return false;
        rect &= holder->rect();
        if (rect.isEmpty())
            return false;
    }
    return true;
}

inline void checkLabels(QWidget *root, const QString &where, QSet<QObject *> &seen, const Note &note)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!seenWhole(label) || label->text().trimmed().isEmpty() || !label->pixmap().isNull() || seen.contains(label))
            continue;
        seen.insert(label);
        note(where, TextRoom::describe(label, label->text()) + QStringLiteral(" text"), BodyContrast::ofLabel(label),
             BodyContrast::kText);
    }
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        if (!seenWhole(combo) || combo->currentText().trimmed().isEmpty() || combo->isEditable()
            || seen.contains(combo))
            continue;
        seen.insert(combo);
        note(where, TextRoom::describe(combo, combo->currentText()) + QStringLiteral(" text"),
             BodyContrast::ofCombo(combo), BodyContrast::kText);
    }
}

// A button's text in each state the page can show it in, and its picture as shown, in its other
// checked state too (a checkable one) and in each of the other states.
inline void checkButton(QAbstractButton *button, const QString &where, const Note &note)
{
    using BodyContrast::State;
    if (TextContrast::drawsText(button))
        for (State state : {State::Enabled, State::Disabled, State::Default, State::Hovered, State::Pressed})
            if (BodyContrast::takes(button, state))
                note(where,
                     TextRoom::describe(button, button->text()) + QLatin1Char(' ') + BodyContrast::stateName(state),
                     BodyContrast::ofText(button, state), BodyContrast::kText);
    QString name = TextRoom::describe(button, button->toolTip().isEmpty() ? button->text() : button->toolTip());
    // A button without text or tip is named by what holds it.
    if (button->text().isEmpty() && button->toolTip().isEmpty() && button->parentWidget())
        name += QStringLiteral(" in ") + QLatin1String(button->parentWidget()->metaObject()->className());
    if (BodyContrast::drawsPicture(button)) {
        const bool was = button->isChecked();
        const QString shown = button->isCheckable() ? (was ? QStringLiteral(" checked") : QStringLiteral(" unchecked"))
                                                    : QString();
        for (State state : {State::AsIs, State::Disabled, State::Default, State::Hovered, State::Pressed})
            if (BodyContrast::takes(button, state))
                note(where,
                     name + QStringLiteral(" icon") + shown
                         + (state == State::AsIs ? QString() : QLatin1Char(' ') + BodyContrast::stateName(state)),
                     BodyContrast::ofIcon(button, state), BodyContrast::kMark);
        if (button->isCheckable()) {
            const bool blocked = button->blockSignals(true);
            button->setChecked(!was);
            if (button->isChecked() != was)
                note(where, name + (was ? QStringLiteral(" icon unchecked") : QStringLiteral(" icon checked")),
                     BodyContrast::ofIcon(button), BodyContrast::kMark);
            button->setChecked(was);
            button->blockSignals(blocked);
        }
    }
    auto *radio = qobject_cast<QRadioButton *>(button);
    auto *box = qobject_cast<QCheckBox *>(button);
    if (!radio && !box)
        return;
    // The mark as the page shows it, and disabled (a page greys its controls while it waits for
    // its device).
    for (State state : {State::AsIs, State::Disabled}) {
        BodyContrast::InState in(button, state);
        if (!in.took())
            continue;
        const BodyContrast::Marks marks = radio ? BodyContrast::ofRadio(radio) : BodyContrast::ofCheckBox(box);
        const QString shown = state == State::AsIs ? QString() : QLatin1Char(' ') + BodyContrast::stateName(state);
        note(where, name + QStringLiteral(" mark") + shown, marks.mark, BodyContrast::kMark);
        note(where, name + QStringLiteral(" checked against unchecked") + shown, marks.told, BodyContrast::kMark);
    }
}

// The shown cells of a view, plain and selected: each column's first text, and each icon a
// column shows, once.
inline void checkCells(QAbstractItemView *view, const QString &where, QSet<QString> &seen, const Note &note)
{
    QAbstractItemModel *model = view->model();
    const QRect shown = view->viewport()->rect();
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QRect first = view->visualRect(model->index(row, 0, parent));
            if (first.top() > shown.bottom())
                return;
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                if (!view->visualRect(index).intersects(shown))
                    continue;
                const QString header = model->headerData(column, Qt::Horizontal).toString();
                const QString what = TextRoom::describe(view, header.isEmpty() ? index.data().toString() : header);
                const QString key = QStringLiteral("%1|%2").arg(quintptr(view)).arg(column);
                const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
                for (bool selected : {false, true}) {
                    const QString state = selected ? QStringLiteral(" selected") : QString();
                    if (!index.data().toString().trimmed().isEmpty() && !seen.contains(key + QStringLiteral("|text")))
                        note(where, what + QStringLiteral(" cell text") + state,
                             BodyContrast::ofCell(view, index, selected, Qt::DisplayRole), BodyContrast::kText);
                    const QString iconKey = key + QStringLiteral("|icon%1").arg(icon.cacheKey());
                    if (!icon.isNull() && !seen.contains(iconKey))
                        note(where, what + QStringLiteral(" cell icon") + state,
                             BodyContrast::ofCell(view, index, selected, Qt::DecorationRole), BodyContrast::kMark);
                }
                if (!index.data().toString().trimmed().isEmpty())
                    seen.insert(key + QStringLiteral("|text"));
                if (!icon.isNull())
                    seen.insert(key + QStringLiteral("|icon%1").arg(icon.cacheKey()));
            }
            const QModelIndex child = model->index(row, 0, parent);
            auto *tree = qobject_cast<QTreeView *>(view);
            if (tree && model->hasChildren(child) && tree->isExpanded(child))
                walk(child);
        }
    };
    walk(QModelIndex());
}

// The text a progress bar draws over its bar and groove.
inline void checkProgress(QProgressBar *bar, const QString &where, const Note &note)
{
    if (!bar->isTextVisible() || bar->text().trimmed().isEmpty())
        return;
    note(where, TextRoom::describe(bar, bar->text()) + QStringLiteral(" text"),
         BodyContrast::ofChange(
             bar, [bar] { bar->setTextVisible(false); }, [bar] { bar->setTextVisible(true); }),
         BodyContrast::kText);
}

// Each item of a menu, its text and its icon, plain and as the current one (under the pointer).
inline void checkMenu(QMenu *menu, const QString &where, const Note &note)
{
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator() || menu->actionGeometry(action).isEmpty())
            continue;
        const QString name = TextRoom::describe(menu, action->text()) + QStringLiteral(" item");
        for (bool current : {false, true}) {
            menu->setActiveAction(current ? action : nullptr);
            const QString state = current ? QStringLiteral(" current") : QString();
            const QString text = action->text();
            // As many spaces as the text has, so that the items keep their places.
            if (!text.trimmed().isEmpty())
                note(where, name + QStringLiteral(" text") + state,
                     BodyContrast::ofChange(
                         menu, [action, text] { action->setText(QString(text.size(), QLatin1Char(' '))); },
                         [action, text] { action->setText(text); }),
                     BodyContrast::kText);
            const QIcon icon = action->icon();
            if (!icon.isNull() && menu->isVisible())
                note(where, name + QStringLiteral(" icon") + state,
                     BodyContrast::ofChange(
                         menu,
                         [action, menu] {
                             const int side = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
                             QPixmap clear(side, side);
                             clear.fill(Qt::transparent);
                             action->setIcon(QIcon(clear));
                         },
                         [action, icon] { action->setIcon(icon); }),
                     BodyContrast::kMark);
        }
        menu->setActiveAction(nullptr);
    }
}

inline void checkWindow(QWidget *root, const QString &where, QSet<QObject *> &seen, QSet<QString> &seenCells,
                        const Note &note)
{
    if (auto *menu = qobject_cast<QMenu *>(root))
        checkMenu(menu, where, note);
    for (QProgressBar *bar : root->findChildren<QProgressBar *>())
        if (seenWhole(bar) && !seen.contains(bar)) {
            seen.insert(bar);
            checkProgress(bar, where, note);
        }
    checkLabels(root, where, seen, note);
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        if (seenWhole(button) && !seen.contains(button)) {
            seen.insert(button);
            checkButton(button, where, note);
        }
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>())
        if (seenWhole(view) && view->model() && !qobject_cast<QHeaderView *>(view))
            checkCells(view, where, seenCells, note);
}

} // namespace BodyWalk
