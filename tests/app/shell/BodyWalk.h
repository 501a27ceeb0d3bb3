#pragma once
// What a window shows beside its buttons' texts, judged by its body (BodyContrast.h): every
// label's and combo box's text, every button's picture (a checkable one checked and not), every
// radio button's mark and every check box's and radio button's checked look against its
// unchecked one, and the texts and icons views draw in their shown cells, plain and selected.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTreeView>
#include <functional>

#include "BodyContrast.h"
#include "TextRoom.h"

namespace BodyWalk {

// where, what, the measured ratio and the least it needs.
using Note = std::function<void(const QString &, const QString &, double, double)>;

inline void checkLabels(QWidget *root, const QString &where, QSet<QObject *> &seen, const Note &note)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty() || !label->pixmap().isNull()
            || seen.contains(label))
            continue;
        seen.insert(label);
        note(where, TextRoom::describe(label, label->text()) + QStringLiteral(" text"), BodyContrast::ofLabel(label),
             BodyContrast::kText);
    }
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || combo->currentText().trimmed().isEmpty() || combo->isEditable()
            || seen.contains(combo))
            continue;
        seen.insert(combo);
        note(where, TextRoom::describe(combo, combo->currentText()) + QStringLiteral(" text"),
             BodyContrast::ofCombo(combo), BodyContrast::kText);
    }
}

// A button's picture as shown, and for a checkable one in its other state too.
inline void checkButton(QAbstractButton *button, const QString &where, const Note &note)
{
    QString name = TextRoom::describe(button, button->toolTip().isEmpty() ? button->text() : button->toolTip());
    // A button without text or tip is named by what holds it.
    if (button->text().isEmpty() && button->toolTip().isEmpty() && button->parentWidget())
        name += QStringLiteral(" in ") + QLatin1String(button->parentWidget()->metaObject()->className());
    if (BodyContrast::drawsPicture(button)) {
        const bool was = button->isChecked();
        const QList<bool> states = button->isCheckable() ? QList<bool>{was, !was} : QList<bool>{was};
        for (bool checked : states) {
            const bool blocked = button->blockSignals(true);
            button->setChecked(checked);
            button->blockSignals(blocked);
            if (button->isChecked() != checked)
                continue;
            note(where,
                 name + QStringLiteral(" icon")
                     + (button->isCheckable() ? (checked ? QStringLiteral(" checked") : QStringLiteral(" unchecked"))
                                              : QString()),
                 BodyContrast::ofIcon(button), BodyContrast::kMark);
        }
        const bool blocked = button->blockSignals(true);
        button->setChecked(was);
        button->blockSignals(blocked);
    }
    BodyContrast::Marks marks;
    if (auto *radio = qobject_cast<QRadioButton *>(button))
        marks = BodyContrast::ofRadio(radio);
    else if (auto *box = qobject_cast<QCheckBox *>(button))
        marks = BodyContrast::ofCheckBox(box);
    else
        return;
    note(where, name + QStringLiteral(" mark"), marks.mark, BodyContrast::kMark);
    note(where, name + QStringLiteral(" checked against unchecked"), marks.told, BodyContrast::kMark);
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

inline void checkWindow(QWidget *root, const QString &where, QSet<QObject *> &seen, QSet<QString> &seenCells,
                        const Note &note)
{
    checkLabels(root, where, seen, note);
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        if (button->isVisible() && !seen.contains(button)) {
            seen.insert(button);
            checkButton(button, where, note);
        }
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>())
        if (view->isVisible() && view->model() && !qobject_cast<QHeaderView *>(view))
            checkCells(view, where, seenCells, note);
}

} // namespace BodyWalk
