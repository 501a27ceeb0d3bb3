/*
 * Builds a fixed row of buttons and turns clicks into signals, leaving the work itself to whoever
 * is connected. The window counts are stored as the data of checkable actions in one exclusive
 * group; six of them appear as buttons and two as menu items, and a pick of either kind ends in
 * changePageNum. The four window buttons share one slot that tells them apart by their sender.
 * State comes back through SetShowWndNo and setWndBtnState, which set the check marks without
 * causing these signals again.
 */
#include "CMonitorToolBar.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
const int kButtonCounts[] = {1, 4, 6, 8, 9, 16};
const int kMoreCounts[] = {25, 36};

QToolButton *actionButton(const QString &text, const QString &icon, int width, bool checkable)
{
    auto *b = new QToolButton;
    b->setText(text);
    b->setIcon(QIcon(icon));
    b->setFixedSize(width, 25);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setCheckable(checkable);
    QFont font = b->font();
    font.setBold(true);
    b->setFont(font);
    return b;
}
} // namespace

CVoiceControl::CVoiceControl()
    : QMenu(nullptr)
{
    setFixedSize(30, 70);
}

CMonitorToolBar::CMonitorToolBar(QWidget *parent)
    : QFrame(parent)
{
    setFixedHeight(25);
    // The QWidget selector reaches the child buttons as well, so they share the bar's gradient.
    // The two menus have no parent widget and therefore don't inherit it.
    setStyleSheet(QStringLiteral(
        "QWidget{border-bottom:1px solid #cccccc;background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
        "stop:0 rgba(249, 249, 249, 255),stop:1 rgba(221, 218, 217, 255));}"
        "QToolButton{border-top:0px;border-left:1px outset #dddddd;border-right:1px outset #cccccc;color:rgb(40,40,40)}"
        "QToolButton:checked{border-left:1px inset #dddddd;border-right:1px inset #cccccc}"));

    m_stop = actionButton(tr("Stop"), QStringLiteral(":/resources/images/stop.png"), 75, false);
    m_capture = actionButton(tr("Capture"), QStringLiteral(":/resources/images/snapshot.png"), 80, false);
    m_record = actionButton(tr("Record"), QStringLiteral(":/resources/images/unrecord.png"), 75, true);
    m_audio = actionButton(tr("Audio"), QStringLiteral(":/resources/images/audio.png"), 75, true);

    m_voice = new CVoiceControl;
    m_popup = new QToolButton;
    m_popup->setFixedSize(15, 25);
    m_popup->setMenu(m_voice);
    m_popup->setPopupMode(QToolButton::InstantPopup);

    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    // The actions belong to the bar, so deleting the More menu leaves them alive. In an exclusive
    // group a click on the checked action doesn't uncheck it but still triggers it, so the same
    // count is sent again.
    auto makeAction = [this](int count) {
        auto *a = new QAction(QString::number(count), this);
        a->setCheckable(true);
        a->setData(count);
        m_group->addAction(a);
        m_actions.append(a);
        return a;
    };
    // The bound has to match kButtonCounts. The pictures are numbered by position and not by
    // count: i = 3 gives count 8 with the pictures of button4. The default action lends the button
    // its checked state, and a click on the button triggers the action.
    for (int i = 0; i < 6; ++i) {
        auto *b = new QToolButton;
        b->setFixedSize(41, 25);
        b->setStyleSheet(
            QStringLiteral("QToolButton{background-image:url(:/resources/images/button%1 normal.png)}"
                           "QToolButton:checked{background-image:url(:/resources/images/button%1 press.png)}")
                .arg(i + 1));
        b->setDefaultAction(makeAction(kButtonCounts[i]));
        m_countButtons.append(b);
    }
    m_moreMenu = new QMenu;
    for (int count : kMoreCounts)
        m_moreMenu->addAction(makeAction(count));
    m_more = new QToolButton;
    m_more->setText(tr("More"));
    m_more->setFixedSize(50, 25);
    m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator {image: None;}"));
    m_more->setMenu(m_moreMenu);
    m_more->setPopupMode(QToolButton::InstantPopup);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the parentless buttons to the bar's layout makes them children of the bar, which then
    // deletes them. The fixed widths come to 320 pixels on the left and 296 on the right; the
    // stretch takes what is beyond 616.
    for (QToolButton *b : {m_stop, m_capture, m_record, m_audio, m_popup})
        layout->addWidget(b);
    layout->addStretch();
    for (QToolButton *b : m_countButtons)
        layout->addWidget(b);
    layout->addWidget(m_more);

    connect(m_group, &QActionGroup::triggered, this, &CMonitorToolBar::onFrameButtonClick);
    for (QToolButton *b : {m_stop, m_capture, m_record, m_audio})
        connect(b, &QToolButton::clicked, this, &CMonitorToolBar::OnWndBtnClicked);
}

CMonitorToolBar::~CMonitorToolBar()
{
    // The menus have no parent widget.
    delete m_voice;
    delete m_moreMenu;
}

QToolButton *CMonitorToolBar::countButton(int count) const
{
    for (QToolButton *b : m_countButtons)
        if (b->defaultAction()->data().toInt() == count)
            return b;
    return nullptr;
}

QAction *CMonitorToolBar::countAction(int count) const
{
    for (QAction *a : m_actions)
        if (a->data().toInt() == count)
            return a;
    return nullptr;
}

void CMonitorToolBar::setButtonsEnabled(bool enabled)
{
    for (QToolButton *b : {m_stop, m_capture, m_record, m_audio, m_popup})
        b->setEnabled(enabled);
}

void CMonitorToolBar::onFrameButtonClick(QAction *action)
{
    emit changePageNum(action->data().toInt());
}

// Relies on sender(), so it has to be reached through a button's signal. Stop is what remains when
// no other button matches.
void CMonitorToolBar::OnWndBtnClicked()
{
    const QObject *from = sender();
    Btn_Type_EX button = BtnStop;
    if (from == m_record)
        button = BtnRecord;
    else if (from == m_capture)
        button = BtnCapture;
    else if (from == m_audio)
        button = BtnAudio;
    emit wndBtnClicked(button);
}

void CMonitorToolBar::setWndBtnState(Btn_Type_EX button, int state)
{
    if (button == BtnRecord)
        m_record->setChecked(state != 0);
    else if (button == BtnAudio)
        m_audio->setChecked(state != 0);
}

void CMonitorToolBar::SetShowWndNo(int count)
{
    // Nothing stays checked unless the count has a button or a More item.
    for (QAction *a : m_actions)
        a->setChecked(false);
    // Set here and not by a click. A count of 9 stores its button, 25 checks the menu item but
    // leaves this null, and 12 leaves both unset.
    m_checked = nullptr;
    if (QToolButton *b = countButton(count)) {
        b->defaultAction()->setChecked(true);
        m_checked = b;
    } else if (QAction *a = countAction(count)) {
        a->setChecked(true);
    }
}
