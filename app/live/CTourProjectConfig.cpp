/*
 * Lets the operator compose a tour project: loadProject fills the model and shows it, channel
 * picks and views change the model's windows, and store checks the entries and saves. Bindings go
 * into m_model at once and the grid only repeats them as text, so a change has to update both. The
 * name, the stay time and the window count are read from the widgets when store calls prepare. A
 * successful save emits projectEdited, after which the dialog closes or starts a new project.
 */
#include "CTourProjectConfig.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/CMainIni.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/DeviceInputRules.h"
#include "devices/DeviceTreeUsage.h"
#include "live/CVToolBtnPanel.h"
#include "live/CVideoWidget.h"
#include "live/CVideoWnd.h"
#include "live/QSubWidget.h"
#include "live/TourProjectRules.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {
CGlobalLogic *logic()
{
    return CGlobalLogic::Instance();
}

QToolButton *commonButton(QWidget *parent, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setText(text);
    return button;
}
} // namespace

CTourProjectConfig::CTourProjectConfig(QWidget *parent)
    : CBoxDialog(parent)
    , m_model(CMainIni::getOneWndTourTime())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("BoxDialog_CTourProjectConfig"));
    setWindowTitle(tr("Tour Config"));
    setWindowIcon(QIcon(CSkin::picture(QStringLiteral("/icons/lunvik.png"))));
    setFixedSize(800, 480);

    m_name = new QLineEdit(this);
    // The limit counts characters, not bytes, so onNameEdited is still needed: 32 characters of
    // three bytes make 96 bytes and are cut to 21, which is 63 bytes.
    m_name->setMaxLength(32);
    m_name->setContextMenuPolicy(Qt::NoContextMenu);
    m_stay = new QLineEdit(this);
    m_stay->setContextMenuPolicy(Qt::NoContextMenu);
    // The upper bound is ten times the time of a full grid of 64: 6400 with 10 seconds per window.
    // It guides typing only; an empty field still reaches prepare.
    m_stay->setValidator(new QIntValidator(0, 64 * m_model.perWindowSeconds() * 10, m_stay));
    m_grid = new CVideoWnd(this);
    m_grid->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_grid->initWindows(5, 64, 6);
    m_grid->SetShowWndNum(64);
    m_grid->SetShowWndNum(4);
    m_grid->SetActiveWnd(0);
    m_grid->setKeepProportion(true);
    m_tree = new CDeviceTreeWidget(this, TourConfig);
    m_tree->setFixedWidth(200);
    m_tree->setMinimumHeight(200);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_panel = new CVToolBtnPanel({1, 4, 6, 8, 9, 16, 36, 64}, true, this);
    m_panel->setObjectName(QStringLiteral("VToolBtnPanel"));
    m_panel->setMaximumHeight(50);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_continue = commonButton(this, tr("Save And Continue"));
    // A style sheet's font applies at polishing, so the size hint is right only after it. The
    // button then grows with a long translation but never starts below 120.
    m_continue->ensurePolished();
    m_continue->setMinimumSize(qMax(120, m_continue->sizeHint().width()), 35);
    m_save = commonButton(this, tr("Save"));
    m_save->setFixedSize(75, 35);
    m_cancel = commonButton(this, tr("Cancel"));
    m_cancel->setFixedSize(75, 35);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 40, 20, 20);
    grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(tr("StayTime:"), this), 0, 2);
    grid->addWidget(m_stay, 0, 3);
    grid->addWidget(new QLabel(tr("(Seconds)"), this), 0, 4);
    grid->addWidget(m_grid, 1, 0, 1, 5);
    grid->addWidget(m_tree, 0, 5, 2, 2);
    grid->addWidget(m_panel, 3, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_continue);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 4, 1, 3);
    grid->setRowStretch(1, 1);

    // A count chosen on the panel first resizes the grid and then rewrites the stay field.
    connect(m_panel, &CVToolBtnPanel::changeWindowMode, m_grid, &CVideoWnd::SetShowWndNum);
    connect(m_cancel, &QToolButton::clicked, this, &QWidget::close);
    connect(m_save, &QToolButton::clicked, this, &CTourProjectConfig::onSave);
    connect(m_continue, &QToolButton::clicked, this, &CTourProjectConfig::onContinue);
    connect(m_tree, &CDeviceTreeWidget::realPlay, this, &CTourProjectConfig::onBindChannel);
    connect(m_tree, &CDeviceTreeWidget::doubleClickedView, this, &CTourProjectConfig::onBindView);
    connect(m_grid, &CVideoWnd::wndBtnClicked, this, &CTourProjectConfig::onVideoOpration);
    connect(m_panel, &CVToolBtnPanel::changeWindowMode, this, &CTourProjectConfig::onSetShowWndNum);
    // textEdited fires for typing only, so the setText calls in onNameEdited and loadProject do
    // not come back here.
    connect(m_name, &QLineEdit::textEdited, this, &CTourProjectConfig::onNameEdited);
}

void CTourProjectConfig::onNameEdited(const QString &text)
{
    // The stored name holds 63 bytes of UTF-8; longer input is cut on a character boundary.
    const QString cut = TourProjectRules::storedName(text);
    // Writing only a changed text leaves the cursor alone while typing, since setText moves it to
    // the end.
    if (cut != text)
        m_name->setText(cut);
}

QString CTourProjectConfig::windowText(int index) const
{
    CVideoWidget *cell = m_grid->cellAt(index);
    return cell ? cell->surface()->messageText() : QString();
}

void CTourProjectConfig::showFree(int index)
{
    m_grid->setWndMessage(m_grid->getWndByIndex(index), tr("Unbinding Channel"));
}

void CTourProjectConfig::loadProject(int id)
{
    m_model.load(id);
    // The loop also covers windows beyond the project's count, since a larger count can be picked
    // later.
    for (int i = 0; i < TourProjectRules::MaxWindows; ++i) {
        if (!m_model.isBound(i))
            showFree(i);
        else if (const std::optional<QString> text = m_model.label(i))
            m_grid->setWndMessage(m_grid->getWndByIndex(i), *text);
        // A bound window whose device cannot be read keeps its binding and its old text.
    }
    // Set on the grid directly: the panel's signal would also run onSetShowWndNum and put a
    // computed time in the stay field.
    m_grid->SetShowWndNum(m_model.windowCount());
    m_name->setText(m_model.name());
    m_stay->setText(QString::number(m_model.stayTime()));
}

bool CTourProjectConfig::bindWindow(int index, int device, int channel, int stream)
{
    QString text;
    // The model decides, and the window's text changes only on Done. A taken channel is told to
    // the operator; an unreadable device or an index out of range ends without a toast.
    switch (m_model.bind(index, device, channel, stream, &text)) {
    case CTourProjectModel::Bind::Done:
        m_grid->setWndMessage(m_grid->getWndByIndex(index), text);
        return true;
    case CTourProjectModel::Bind::ChannelTaken:
        FancyMessageBox::showToast(tr("Channel has been binded!"));
        return false;
    case CTourProjectModel::Bind::NoDevice:
        return false;
    }
    return false;
}

void CTourProjectConfig::onBindChannel(long device, int channel, int stream, int)
{
    void *active = m_grid->getActiveWnd();
    if (!active)
        return;
    // Only a successful binding moves on, so a refused pick leaves the same window active for
    // another try.
    if (bindWindow(m_grid->getWndIndex(active), int(device), channel, stream))
        m_grid->ActiveNext();
}

void CTourProjectConfig::onBindView(int viewId)
{
    Zabrel_ProjectInfo view{};
    if (logic()->getViewProject(viewId, &view) <= 0)
        return;
    // A refused view leaves the model and the grid as they were.
    if (!m_model.takeView(view)) {
        FancyMessageBox::showToast(QStringLiteral("%1 %2").arg(tr("Max Window Num is")).arg(64));
        return;
    }
    m_grid->SetShowWndNum(int(view.View.WndMode));
    for (int i = 0; i < TourProjectRules::MaxWindows; ++i) {
        // takeView leaves a window free when its device cannot be read, so such a window shows as
        // unbound here.
        if (const std::optional<QString> text = m_model.label(i))
            m_grid->setWndMessage(m_grid->getWndByIndex(i), *text);
        else
            showFree(i);
    }
}

void CTourProjectConfig::onVideoOpration(void *cell, Btn_Type_EX button)
{
    if (button == BtnStop)
        onUnBindWindow(m_grid->getWndIndex(cell));
}

void CTourProjectConfig::onUnBindWindow(int index)
{
    // The index comes from a grid lookup or an outside caller, and showFree has no range check of
    // its own.
    if (index < 0 || index >= TourProjectRules::MaxWindows)
        return;
    m_model.unbind(index);
    showFree(index);
}

void CTourProjectConfig::onSetShowWndNum(int n)
{
    // Replaces whatever was typed: with 10 seconds per window, choosing 9 windows gives 90.
    m_stay->setText(QString::number(n * m_model.perWindowSeconds()));
}

bool CTourProjectConfig::store()
{
    // prepare writes the entries into the record that save then stores, so it must run first; a
    // non-empty result is the text for the operator.
    const QString failure = m_model.prepare(m_grid->shownCount(), m_stay->text(), m_name->text());
    if (!failure.isEmpty()) {
        FancyMessageBox::showToast(failure);
        return false;
    }
    const int result = m_model.save();
    if (result <= 0) {
        // The window stays open with what the operator entered, and nothing is reported.
        FancyMessageBox::showToast(CGlobalLogic::errorText(result));
        return false;
    }
    emit projectEdited(m_model.record());
    return true;
}

void CTourProjectConfig::onSave()
{
    if (store())
        close();
}

void CTourProjectConfig::onContinue()
{
    // After a failure the entries stay for correction; after a success -1 brings up a new project
    // with its default name, count and time.
    if (store())
        loadProject(-1);
}

void CTourProjectConfig::onBtnClose()
{
    close();
}
