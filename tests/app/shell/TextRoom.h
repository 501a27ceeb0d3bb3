#pragma once
// Finds the texts a window shows cut: labels, buttons (with their style sheet's padding), combo
// boxes (the current text and the longest item), line edits, group titles, tabs,
// table headers and the cells of item views whose text is wider or taller than the room the widget gives it (the
// style elides or clips it, unless an elided cell's or header's tool tip holds its whole text; a cell's delegate that
// gives back the room it is offered as its need measures nothing, and is a finding of its own), widgets that reach past
// the edge of a parent that clips them, texts a neighbour widget is drawn over, and forms wider than the scroll area
// that holds them (seen only by a sideways scroll). Only what is visible in the window is looked at; a widget inside a
// scroll area is measured against the scrolled contents, not the viewport.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace TextRoom {

// Reaches the section and tab measures the views keep to themselves. Called through a
// pointer to the base's member (widget->*&HeaderMeasure::...): the widget is not of these types.
struct HeaderMeasure : QHeaderView
{
    using QHeaderView::initStyleOptionForIndex;
};
struct TabMeasure : QTabBar
{
    using QTabBar::tabSizeHint;
};
// The style options the widgets fill for their own painting.
struct PushOption : QPushButton
{
    using QPushButton::initStyleOption;
};
struct CheckOption : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioOption : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct ToolOption : QToolButton
{
    using QToolButton::initStyleOption;
};
struct GroupOption : QGroupBox
{
    using QGroupBox::initStyleOption;
};
struct ComboOption : QComboBox
{
    using QComboBox::initStyleOption;
};
struct ViewOption : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct DelegateOption : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};
struct LineEditOption : QLineEdit
{
    using QLineEdit::initStyleOption;
};

// The widest line of a text as the widget draws it (mnemonic marks are not drawn).
inline int textWidth(const QFontMetrics &fm, QString text, bool mnemonic)
{
    if (mnemonic)
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove(QLatin1Char('&'))
            .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

inline QString describe(const QWidget *w, const QString &text)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), text,
             w->objectName().isEmpty() ? QStringLiteral("no name") : w->objectName());
}

// The room a widget's text has: its width, or less where a parent clips it before the next
// scroll area or the window.
// Whether the part of w that holds its text (area, in w's coordinates) reaches past a parent
// that clips it, up to the next scroll area's contents or the window.
inline bool clippedByParent(const QWidget *w, QRect area)
{
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p && !child->isWindow(); child = p, p = p->parentWidget()) {
        // What the scrolled contents hold beyond the viewport is scrolled to, not cut.
        if (p->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return false;
        area.translate(child->pos());
        if (!p->rect().contains(area))
            return true;
    }
    return false;
}

// Whether a widget paints anything of its own: a bare container (a plain widget or frame with
// no frame, no filled or styled background) only holds its children.
inline bool paintsItself(const QWidget *w)
{
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground))
        return true;
    const QByteArray cls = w->metaObject()->className();
    if (cls == "QWidget")
        return false;
    if (cls == "QFrame")
        return static_cast<const QFrame *>(w)->frameShape() != QFrame::NoFrame;
    return true;
}

// The first visible widget of n or its children (n's coordinates: area) that paints over area.
inline const QWidget *paintsOver(const QWidget *n, const QRect &area)
{
    if (!n->isVisible() || !n->geometry().intersects(area))
        return nullptr;
    if (paintsItself(n))
        return n;
    const QRect inside = area.translated(-n->pos());
    for (const QObject *o : n->children())
        if (auto *c = qobject_cast<const QWidget *>(o); c && !c->isWindow())
            if (const QWidget *hit = paintsOver(c, inside))
                return hit;
    return nullptr;
}

inline QString describeNeighbour(const QWidget *n)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(n))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(n))
        text = button->text();
    const QString name = n->objectName().isEmpty() ? QStringLiteral("no name") : n->objectName();
    return text.isEmpty() ? QStringLiteral("%1 (%2)").arg(QString::fromLatin1(n->metaObject()->className()), name)
                          : describe(n, text);
}

// A widget laid over the whole of its parent on purpose (a page's loading mask while it waits
// for the device) hides the page for a while; it is no neighbour that takes a text's room.
inline bool isOverlay(const QWidget *n)
{
    return n->parentWidget() && n->geometry().contains(n->parentWidget()->rect());
}

// The widget drawn over the part of w that holds its text (area, in w's coordinates): a
// visible sibling stacked above w or above one of w's parents (or a child of such a sibling),
// up to the next scroll area's contents or the window; null when the text is uncovered.
inline const QWidget *coveredBy(const QWidget *w, QRect area)
{
    if (area.isEmpty())
        return nullptr;
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p && !child->isWindow(); child = p, p = p->parentWidget()) {
        area.translate(child->pos());
        const QObjectList &siblings = p->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(child)) + 1; i < siblings.size(); ++i)
            if (auto *n = qobject_cast<const QWidget *>(siblings.at(i)); n && !n->isWindow() && !isOverlay(n))
                if (const QWidget *hit = paintsOver(n, area))
                    return hit;
        if (p->objectName() == QLatin1String("qt_scrollarea_viewport"))
            break;
        area = area.intersected(p->rect());
    }
    return nullptr;
}

inline void checkCovered(const QWidget *w, const QString &text, const QRect &area, QStringList &cut)
{
    if (const QWidget *n = coveredBy(w, area))
        cut << describe(w, text) + QStringLiteral(": covered by ") + describeNeighbour(n);
}

// The part of a room a text of the given size takes under an alignment.
inline QRect textArea(const QRect &room, QSize text, Qt::Alignment align)
{
    return QStyle::alignedRect(Qt::LeftToRight, align, QSize(text.width(), qMin(text.height(), room.height())), room);
}

inline void checkLabel(const QLabel *label, QStringList &cut)
{
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->movie())
        return;
    const QString shown = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))
                              ? [&] { QTextDocument d; d.setHtml(label->text()); return d.toPlainText(); }()
                              : label->text();
    if (shown.trimmed().isEmpty())
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const QFontMetrics fm = label->fontMetrics();
    QRect area; // where the text is drawn, in the label's coordinates
    if (label->wordWrap()) {
        if (label->height() < label->heightForWidth(label->width()))
            cut << describe(label, shown)
                       + QStringLiteral(": needs %1 px high, has %2")
                             .arg(label->heightForWidth(label->width()))
                             .arg(label->height());
        // The lines as they wrap in the room, where the label places them.
        area = fm.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, shown.trimmed()).intersected(room);
    } else {
        const int need = textWidth(fm, shown.trimmed(), label->buddy() != nullptr);
        const int indent = label->indent() > 0 ? label->indent() : 0;
        if (room.width() - indent < need)
            cut << describe(label, shown)
                       + QStringLiteral(": needs %1 px, has %2").arg(need).arg(room.width() - indent);
        // Every line from the top of its tallest letters to the foot of its lowest.
        const int high = fm.size(0, shown.trimmed()).height();
        if (room.height() < high)
            cut << describe(label, shown) + QStringLiteral(": needs %1 px high, has %2").arg(high).arg(room.height());
        area = textArea(room, QSize(textWidth(fm, shown.trimmed(), false), high), label->alignment());
    }
    if (clippedByParent(label, area))
        cut << describe(label, shown) + QStringLiteral(": reaches past its parent's edge");
    checkCovered(label, shown, area.intersected(label->rect()), cut);
}

inline QString describeButton(const QAbstractButton *b)
{
    return describe(b, b->text().isEmpty() ? b->toolTip() : b->text());
}

inline void checkButton(QAbstractButton *button, QStringList &cut)
{
    const QString text = button->text();
    auto *asTool = qobject_cast<QToolButton *>(button);
    if (text.trimmed().isEmpty()
        || (asTool && !asTool->icon().isNull() && asTool->toolButtonStyle() == Qt::ToolButtonIconOnly)) {
        // A button that shows only its picture is cut where a parent clips it.
        if (!button->icon().isNull() && clippedByParent(button, button->rect()))
            cut << describeButton(button) + QStringLiteral(": reaches past its parent's edge");
        return;
    }
    int need = textWidth(button->fontMetrics(), text, true);
    int room = 0;
    QRect contents; // where the text is drawn, centred but in check and radio boxes
    Qt::Alignment align = Qt::AlignCenter;
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        QStyleOptionButton opt;
        (push->*&PushOption::initStyleOption)(&opt);
        contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        room = contents.width();
        if (!push->icon().isNull())
            need += push->iconSize().width() + 4;
        // The text is centred in the button and may reach into the padding, not past the edge.
        const int high = button->fontMetrics().size(Qt::TextShowMnemonic, text).height();
        if (push->height() - 2 < high)
            cut << describe(button, text)
                       + QStringLiteral(": needs %1 px high, has %2").arg(high).arg(push->height() - 2);
    } else if (auto *check = qobject_cast<QCheckBox *>(button)) {
        QStyleOptionButton opt;
        (check->*&CheckOption::initStyleOption)(&opt);
        contents = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
        room = contents.width();
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *radio = qobject_cast<QRadioButton *>(button)) {
        QStyleOptionButton opt;
        (radio->*&RadioOption::initStyleOption)(&opt);
        contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
        room = contents.width();
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
        // The text is drawn beside, under or instead of the picture, inside the padding and
        // border the style sheet gives the button.
        const bool picture = !tool->icon().isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
        QStyleOptionToolButton opt;
        (tool->*&ToolOption::initStyleOption)(&opt);
        const QFontMetrics fm = tool->fontMetrics();
        QSize content = fm.size(Qt::TextShowMnemonic, text);
        if (picture && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            content = QSize(qMax(content.width(), opt.iconSize.width()), opt.iconSize.height() + 4 + content.height());
        else if (picture)
            content = QSize(opt.iconSize.width() + 4 + content.width(), qMax(content.height(), opt.iconSize.height()));
        // The style's frame around the contents, measured around contents larger than any
        // minimum size the style sheet sets; a style sheet's size hint carries three pixels
        // more that are never painted.
        const QSize large(4000, 4000);
        QSize frame = tool->style()->sizeFromContents(QStyle::CT_ToolButton, &opt, large, tool) - large;
        if (tool->style()->inherits("QStyleSheetStyle"))
            frame -= QSize(3, 3);
        contents = tool->rect().marginsRemoved(QMargins(frame.width() / 2, frame.height() / 2,
                                                        frame.width() - frame.width() / 2,
                                                        frame.height() - frame.height() / 2));
        need = content.width();
        room = contents.width();
        // A text beside its picture or alone is centred and may reach into the padding, but not
        // past the button's edge and border; under its picture it is drawn from the foot of the
        // picture, at the top of the padding, down, and is cut where it needs more than the
        // room inside the padding.
        const int high = picture && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? contents.height()
                                                                                           : tool->height() - 2;
        if (high < content.height())
            cut << describe(button, text)
                       + QStringLiteral(": needs %1 px high, has %2").arg(content.height()).arg(high);
    } else {
        return;
    }
    if (room < need)
        cut << describe(button, text) + QStringLiteral(": needs %1 px, has %2").arg(need).arg(room);
    if (clippedByParent(button, button->rect()))
        cut << describe(button, text) + QStringLiteral(": reaches past its parent's edge");
    const QSize textSize(qMin(need, contents.width()), button->fontMetrics().height());
    checkCovered(button, text, textArea(contents, textSize, align).intersected(button->rect()), cut);
}

inline void checkGroupBox(QGroupBox *box, QStringList &cut)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    (box->*&GroupOption::initStyleOption)(&opt);
    const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, box);
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    const int need = textWidth(box->fontMetrics(), box->title(), true);
    if (label.width() < need || label.right() > frame.right() || label.right() > box->rect().right())
        cut << describe(box, box->title()) + QStringLiteral(": title needs %1 px, has %2").arg(need).arg(label.width());
    checkCovered(box, box->title(), label.intersected(box->rect()), cut);
}

inline void checkTabBar(QTabBar *bar, QStringList &cut)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        const QRect r = bar->tabRect(i);
        const QSize need = (bar->*&TabMeasure::tabSizeHint)(i);
        if (r.width() < need.width() || !bar->rect().contains(r))
            cut << describe(bar, bar->tabText(i))
                       + QStringLiteral(": tab needs %1 px, has %2 in the bar")
                             .arg(need.width())
                             .arg(r.intersected(bar->rect()).width());
        else if (r.height() < need.height())
            cut << describe(bar, bar->tabText(i))
                       + QStringLiteral(": tab needs %1 px high, has %2").arg(need.height()).arg(r.height());
    }
}

inline void checkHeader(QHeaderView *header, QStringList &cut)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        const QString text = header->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty())
            continue;
        // What the section needs for its text, with the sort mark only where it is drawn.
        QStyleOptionHeader opt;
        (header->*&HeaderMeasure::initStyleOptionForIndex)(&opt, logical);
        opt.text = text;
        opt.icon = QIcon();
        opt.sortIndicator = header->isSortIndicatorShown() && header->sortIndicatorSection() == logical
                                ? (header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp
                                                                                      : QStyleOptionHeader::SortDown)
                                : QStyleOptionHeader::None;
        const int need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
        // A section that elides its text and holds all of it as its tool tip shows it whole.
        if (header->sectionSize(logical) < need && header->textElideMode() != Qt::ElideNone
            && header->model()->headerData(logical, Qt::Horizontal, Qt::ToolTipRole).toString() == text)
            continue;
        if (header->sectionSize(logical) < need)
            cut << describe(header, text)
                       + QStringLiteral(": column needs %1 px, has %2").arg(need).arg(header->sectionSize(logical));
    }
}

// The columns from the first to the last pixel drawn in a picture (0 when nothing is drawn).
inline int inkWidth(const QImage &picture)
{
    int first = picture.width(), last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) > 0) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
    }
    return last < first ? 0 : last - first + 1;
}

// Whether the combo box's style draws text as its label shorter than the text itself: the room
// the style really gives the label (its own insets and clip, which a style sheet's field does
// not always show) against the same text drawn unclipped in the box's font.
inline bool comboDrawsCut(QComboBox *combo, const QStyleOptionComboBox &shown, const QString &text)
{
    QStyleOptionComboBox opt = shown;
    opt.currentText = text;
    opt.currentIcon = QIcon();
    QImage label(combo->size(), QImage::Format_ARGB32_Premultiplied);
    label.fill(Qt::transparent);
    {
        QPainter p(&label);
        p.setFont(combo->font());
        combo->style()->drawControl(QStyle::CE_ComboBoxLabel, &opt, &p, combo);
    }
    const QFontMetrics fm = combo->fontMetrics();
    QImage whole(QSize(fm.horizontalAdvance(text) + 2 * fm.height(), combo->height()),
                 QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter p(&whole);
        p.setFont(combo->font());
        p.setPen(Qt::white);
        p.drawText(whole.rect().adjusted(fm.height(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   text);
    }
    // A pixel's column of give for the glyphs' sub-pixel places.
    return inkWidth(label) + 1 < inkWidth(whole);
}

// The current text and the longest item of a combo box against the field that shows them, and
// as the style really draws them: the longest item is cut as soon as the operator picks it.
inline void checkComboBox(QComboBox *combo, QStringList &cut)
{
    QStyleOptionComboBox opt;
    (combo->*&ComboOption::initStyleOption)(&opt);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics fm = combo->fontMetrics();
    auto need = [&](int i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        return fm.horizontalAdvance(combo->itemText(i)) + icon;
    };
    const int room = field.width() - 2; // the label is drawn one pixel inside the field
    int longest = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).trimmed().isEmpty() && (longest < 0 || need(i) > need(longest)))
            longest = i;
    const int current = combo->currentIndex();
    if (current >= 0 && !combo->isEditable() && need(current) > room)
        cut << describe(combo, combo->itemText(current))
                   + QStringLiteral(": needs %1 px, has %2").arg(need(current)).arg(room);
    else if (longest >= 0 && need(longest) > room)
        cut << describe(combo, combo->itemText(longest))
                   + QStringLiteral(": item needs %1 px, has %2").arg(need(longest)).arg(room);
    else if (current >= 0 && !combo->isEditable() && comboDrawsCut(combo, opt, combo->itemText(current)))
        cut << describe(combo, combo->itemText(current))
                   + QStringLiteral(": needs %1 px, drawn shorter in a field of %2").arg(need(current)).arg(room);
    else if (longest >= 0 && comboDrawsCut(combo, opt, combo->itemText(longest)))
        cut << describe(combo, combo->itemText(longest))
                   + QStringLiteral(": item needs %1 px, drawn shorter in a field of %2").arg(need(longest)).arg(room);
    if (clippedByParent(combo, field))
        cut << describe(combo, combo->currentText()) + QStringLiteral(": reaches past its parent's edge");
}

// The cells of an item view in the rows it shows, each against its column at the shown width.
// A cell that holds a widget of its own is that widget's to measure.
inline void checkItemView(QAbstractItemView *view, QStringList &cut)
{
    QAbstractItemModel *model = view->model();
    if (!model || qobject_cast<QHeaderView *>(view) || !view->viewport()->isVisible())
        return;
    const QRect shown = view->viewport()->rect();
    QStyleOptionViewItem opt;
    (view->*&ViewOption::initViewItemOption)(&opt);
    for (int row = 0; row < model->rowCount(); ++row) {
        bool rowShown = false;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect cell = view->visualRect(index);
            if (cell.isEmpty() || !cell.intersects(shown))
                continue;
            rowShown = true;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || view->indexWidget(index))
                continue;
            QStyleOptionViewItem item = opt;
            item.rect = cell;
            QAbstractItemDelegate *delegate = view->itemDelegateForIndex(index);
            const int need = delegate->sizeHint(item, index).width();
            // A delegate that needs whatever room it is offered, even a pixel, never tells
            // whether its text fits.
            QStyleOptionViewItem narrow = item;
            narrow.rect.setWidth(1);
            if (delegate->sizeHint(narrow, index).width() <= 1) {
                cut << describe(view, text)
                           + QStringLiteral(": cell needs %1 px by its delegate, which measures no text")
                                 .arg(delegate->sizeHint(narrow, index).width());
                continue;
            }
            // A cell that elides its text and holds all of it as its tool tip shows it whole.
            if (cell.width() < need && view->textElideMode() != Qt::ElideNone
                && index.data(Qt::ToolTipRole).toString() == text)
                continue;
            if (cell.width() < need) {
                cut << describe(view, text) + QStringLiteral(": cell needs %1 px, has %2").arg(need).arg(cell.width());
                continue;
            }
            // The lines the text takes in the part of the cell the style gives it: a text that
            // wraps, or a font taller than the row, is cut at the cell's foot or top.
            auto *styled = qobject_cast<QStyledItemDelegate *>(delegate);
            if (!styled)
                continue;
            (styled->*&DelegateOption::initStyleOption)(&item, index);
            const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
            const QFontMetrics fm(item.font);
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const int high = item.features.testFlag(QStyleOptionViewItem::WrapText)
                                 ? fm.boundingRect(QRect(0, 0, qMax(1, room.width() - 2 * margin), 1 << 20),
                                                   Qt::TextWordWrap, item.text)
                                       .height()
                                 : fm.size(0, item.text).height();
            if (room.height() < high)
                cut << describe(view, text)
                           + QStringLiteral(": cell needs %1 px high, has %2").arg(high).arg(room.height());
        }
        if (!rowShown && row > 0 && view->visualRect(model->index(row, 0)).top() > shown.bottom())
            break;
    }
}

// The text of a line edit as it shows it (a password's marks) against the room inside its frame
// and margins; the boxes that hold a line edit of their own (spin boxes, combo boxes) are
// measured as such.
// A name field (a text of bounded length, no validator) has room for a name of ten letters
// however short the text it holds now.
constexpr int kNameLetters = 10;

inline void checkLineEdit(QLineEdit *edit, QStringList &cut)
{
    if (qobject_cast<QComboBox *>(edit->parentWidget()) || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
        return;
    const QString shown = edit->displayText();
    const bool name = !edit->isReadOnly() && !edit->validator() && edit->inputMask().isEmpty()
                      && edit->echoMode() == QLineEdit::Normal && edit->maxLength() < 32767;
    if (shown.isEmpty() && !name)
        return;
    QStyleOptionFrame opt;
    (edit->*&LineEditOption::initStyleOption)(&opt);
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
    const int room = contents.width() - 2 * 2; // the line edit keeps two pixels clear at each side
    const QFontMetrics fm = edit->fontMetrics();
    int need = fm.horizontalAdvance(shown);
    if (name)
        need = qMax(need, fm.horizontalAdvance(QString(qMin(edit->maxLength(), kNameLetters), QLatin1Char('n'))));
    if (room < need)
        cut << describe(edit, shown) + QStringLiteral(": needs %1 px, has %2").arg(need).arg(room);
}

// A form wider than the scroll area that shows it is seen only in part: its other side needs a
// sideways scroll. A table's columns are the item view's to scroll.
inline void checkScrollArea(QScrollArea *area, QStringList &cut)
{
    QWidget *form = area->widget();
    if (!form || !form->isVisible())
        return;
    if (form->width() > area->viewport()->width())
        cut << describe(area, QString())
                   + QStringLiteral(": needs %1 px wide, shows %2 (a sideways scroll)")
                         .arg(form->width())
                         .arg(area->viewport()->width());
}

// The part of w shown in root's coordinates: its rectangle cut by each parent up to root.
inline QRect shownRect(const QWidget *w, const QWidget *root)
{
    QRect r = w->rect();
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p && child != root && !child->isWindow();
         child = p, p = p->parentWidget())
        r = r.translated(child->pos()).intersected(p->rect());
    return r;
}

// Whether a layout, or one nested in it, places w.
inline bool laidOut(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && laidOut(item->layout(), w)))
            return true;
    }
    return false;
}

// Buttons of root's window drawn over one another, those that show only a picture among them:
// a bar squeezed below the room its buttons need lays each over the next. Only buttons that
// layouts place are compared: one placed by hand over another (a tab's close mark, a card's
// tag) lies there on purpose. A button shaped by a mask takes only its shape; a touch along an
// edge is no overlap.
inline void checkOverlaps(QWidget *root, QStringList &cut)
{
    struct Shown
    {
        const QAbstractButton *button;
        QRect rect;
        QRegion shape;
    };
    QList<Shown> shown;
    for (const QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->window() == root->window() && b->parentWidget()
            && laidOut(b->parentWidget()->layout(), b)) {
            const QRect r = shownRect(b, root);
            if (r.width() <= 1 || r.height() <= 1)
                continue;
            const QPoint at = b->mapTo(root, QPoint(0, 0));
            const QRegion shape = b->mask().isEmpty() ? QRegion(r) : b->mask().translated(at).intersected(r);
            shown.append({b, r, shape});
        }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const Shown &a = shown[i], &b = shown[j];
            if (!a.rect.intersects(b.rect) || a.button->isAncestorOf(b.button) || b.button->isAncestorOf(a.button))
                continue;
            // More than a line's worth of pixels: shapes along a slanted edge share a line.
            const QRegion both = a.shape.intersected(b.shape);
            qint64 area = 0;
            for (const QRect &r : both)
                area += qint64(r.width()) * r.height();
            if (area > both.boundingRect().width() + both.boundingRect().height())
                cut << describeButton(a.button) + QStringLiteral(": overlaps ") + describeButton(b.button);
        }
}

// Every cut text of the widgets of root that are visible, one line each.
inline QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, cut);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            checkButton(button, cut);
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            checkGroupBox(box, cut);
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            checkTabBar(bar, cut);
        else if (auto *header = qobject_cast<QHeaderView *>(w))
            checkHeader(header, cut);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            checkComboBox(combo, cut);
        else if (auto *view = qobject_cast<QAbstractItemView *>(w))
            checkItemView(view, cut);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            checkLineEdit(edit, cut);
        else if (auto *area = qobject_cast<QScrollArea *>(w))
            checkScrollArea(area, cut);
    }
    checkOverlaps(root, cut);
    cut.removeDuplicates();
    return cut;
}

} // namespace TextRoom
