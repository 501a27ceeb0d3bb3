/*
 * Builds a row of picture tiles and turns a click on one into btnClicked with the tile's id.
 * addButton makes a tile, puts it in the row and registers it in the button group, which is also
 * the lookup table behind button and setButtonHidden. The panel is the event filter of its tiles,
 * so the mouse entering or leaving one drives the tip line. Ids given out here come from a counter
 * that every panel shares.
 */
#include "CButtonPanel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CFunToolButton.h"
#include "CSkin.h"

namespace {
// Shared by all panels, so two tiles that take their ids from here never get the same one, even in
// different panels. Tiles added with an id of the caller's own leave it unchanged.
int g_nextTileId = 1;
}

CButtonPanel::CButtonPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ButtonPannel"));
    setAcceptDrops(false);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 20, 0);
    outer->addSpacing(30);
    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("ButtonPanelGroup"));
    outer->addWidget(m_box);
    auto *column = new QVBoxLayout(m_box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_row = new QHBoxLayout();
    m_row->setSpacing(10);
    column->addLayout(m_row);
    m_tip = new QLabel(m_box);
    m_tip->setObjectName(QStringLiteral("ButtonPannelTip"));
    m_tip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_tip->setFixedHeight(30);
    // A tip with angle brackets or ampersands shows as typed instead of being read as rich text.
    m_tip->setTextFormat(Qt::PlainText);
    column->addWidget(m_tip);
    // Takes the spare width at the right end of the row, which keeps the tiles together at the
    // left.
    m_filler = new QFrame(m_box);
    m_filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_row->addWidget(m_filler);
    m_group = new QButtonGroup(this);
    connect(m_group, &QButtonGroup::idClicked, this, &CButtonPanel::btnClicked);
}

void CButtonPanel::setRowRoom(int above, int tipHeight)
{
    m_above = above;
    // A panel without tiles only remembers the value; addButton applies it with the first tile.
    if (m_group->buttons().size() > 0)
        m_row->setContentsMargins(0, m_above, 0, 0);
    m_tip->setFixedHeight(tipHeight);
}

QString CButtonPanel::wrapCaption(const QString &caption)
{
    if (caption.size() <= 14)
        return caption;
    QString wrapped = caption;
    // "Live Video Display" has 18 characters: the blank at 4 is passed over and the one at 10
    // becomes the break, giving "Live Video" above "Display". A long caption with no blank from 5
    // on stays on one line.
    for (int i = 5; i < wrapped.size(); ++i) {
        if (wrapped.at(i) == QLatin1Char(' ')) {
            wrapped[i] = QLatin1Char('\n');
            break;
        }
    }
    return wrapped;
}

int CButtonPanel::addButton(const QString &caption, const QString &tip, const QIcon &, int id, const QSize &size,
                            const QString &imageName)
{
    auto *tile = new CFunToolButton(m_box, size.width(), size.height());
    tile->setObjectName(QStringLiteral("HomeTile_") + imageName);
    tile->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QString base = QStringLiteral("/buttons/") + imageName;
    if (!imageName.isEmpty())
        tile->setImages(CSkin::picture(base + QStringLiteral("_normal.png")),
                        CSkin::picture(base + QStringLiteral("_press.png")),
                        CSkin::picture(base + QStringLiteral("_dis.png")));
    else
        tile->setImages(CSkin::picture(base + QStringLiteral(".png")), CSkin::picture(base + QStringLiteral(".png")),
                        CSkin::picture(base + QStringLiteral(".png")));
    tile->setIconSize(size);
    tile->setFixedSize(size);
    tile->installEventFilter(this);
    tile->setWhatsThis(tip);
    tile->setContentsMargins(0, 0, 0, 0);
    m_row->setContentsMargins(0, m_above, 0, 0);
    // The filler is taken out and added again behind the new tile, so it stays the last item of
    // the row.
    m_row->removeWidget(m_filler);
    m_row->addWidget(tile);
    m_row->addWidget(m_filler);
    // QButtonGroup reads -1 as a request for a negative id of its own choosing, so -1 is replaced
    // by the counter's value before the tile is registered.
    const bool counted = id == -1;
    if (counted)
        id = g_nextTileId;
    tile->setIdAndText(id, wrapCaption(caption));
    connect(tile, &CFunToolButton::btnClicked, this, &CButtonPanel::btnClicked);
    m_group->addButton(tile, id);
    if (counted)
        ++g_nextTileId;
    return id;
}

CFunToolButton *CButtonPanel::button(int id) const
{
    return qobject_cast<CFunToolButton *>(m_group->button(id));
}

void CButtonPanel::setButtonHidden(int id, bool hidden)
{
    // An id that no tile has gives null and is ignored. A hidden tile gives up its place in the
    // row but stays in the group, so it can be shown again by the same id.
    if (QAbstractButton *b = m_group->button(id))
        b->setHidden(hidden);
}

void CButtonPanel::setTitle(const QString &title)
{
    m_box->setTitle(title);
}

bool CButtonPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The tip was stored as the tile's whatsThis text in addButton. The event is only observed and
    // goes on to the tile.
    if (event->type() == QEvent::Enter)
        m_tip->setText(watched->property("whatsThis").toString());
    else if (event->type() == QEvent::Leave)
        m_tip->setText(QString());
    return QWidget::eventFilter(watched, event);
}
