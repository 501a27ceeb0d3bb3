/*
 * Builds the search column common to both forms and routes its events to the derived class. A
 * click on Search calls the virtual onSearch, and a channel the tree reports reaches the virtual
 * onGetedSearchedChannel. The derived forms run checkTimes before they query, and read type and
 * times from the widgets at the moment of each query. m_mode is set from outside and goes into the
 * time check.
 */
#include "playback/CPlaybackSearchForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "devices/CDeviceTreeWidget.h"
#include "playback/RecordSearchRules.h"
#include "playback/RecordType.h"
#include "widgets/CSkin.h"
#include "widgets/FancyMessageBox.h"

namespace {

// The type texts are translated once per process and kept for later forms.
const QStringList &typeTexts()
{
    static const QStringList texts = [] {
        QStringList out;
        for (int t = 0; t < RecordTypes::kCount; ++t)
            out << QCoreApplication::translate("RecordType", RecordTypes::sourceText(t));
        return out;
    }();
    return texts;
}

// A plain colour swatch the size of the skin's swatch picture.
QIcon swatch(const QColor &colour)
{
    QPixmap picture(CSkin::picture(QStringLiteral("/buttons/skin.png")));
    // Filling a null pixmap does nothing, so without the skin picture a 20 by 20 one is made. The
    // picture's own pixels are overwritten either way.
    if (picture.isNull())
        picture = QPixmap(20, 20);
    picture.fill(colour);
    return QIcon(picture);
}

QDateTimeEdit *timeEdit(QWidget *parent, const QTime &time)
{
    // Both edits start on today's date, so an untouched form covers 00:00:00 to 23:59:59 of the
    // day it was built.
    auto *edit = new QDateTimeEdit(QDateTime(QDate::currentDate(), time), parent);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    return edit;
}

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedWidth(45);
    return label;
}

} // namespace

// objectName is also the translation context of the labels and the button, so a new form needs its
// texts listed in kLookedUpTexts under that same name.
CPlaybackSearchForm::CPlaybackSearchForm(QWidget *parent, int treeUsage, const char *objectName)
    : QWidget(parent)
    , m_tree(new CDeviceTreeWidget(this, treeUsage))
    , m_type(new QComboBox(this))
    , m_begin(timeEdit(this, QTime(0, 0, 0)))
    , m_end(timeEdit(this, QTime(23, 59, 59)))
    , m_search(new QToolButton(this))
{
    setObjectName(QLatin1String(objectName));
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tree->setMinimumWidth(205);
    m_type->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The colour swatch at the list's usual icon size leaves the longest type ("Alarme de
    // movimento") its room in the search column.
    m_type->setIconSize(QSize(16, 16));
    // The type number goes in as item data, so currentType and selectType do not depend on an
    // item's position.
    for (int t = 0; t < RecordTypes::kCount; ++t)
        m_type->addItem(swatch(RecordTypes::comboColor(t)), typeTexts().at(t), t);
    m_search->setText(QCoreApplication::translate(objectName, "Search"));
    m_search->setObjectName(QStringLiteral("CommonToolButton"));
    m_search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_search->setFixedHeight(30);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_tree, 0, 0, 1, 2);
    grid->addWidget(fieldLabel(QCoreApplication::translate(objectName, "Type"), this), 2, 0);
    grid->addWidget(m_type, 2, 1);
    grid->addWidget(fieldLabel(QCoreApplication::translate(objectName, "Begin"), this), 3, 0);
    grid->addWidget(m_begin, 3, 1);
    grid->addWidget(fieldLabel(QCoreApplication::translate(objectName, "End"), this), 4, 0);
    grid->addWidget(m_end, 4, 1);
    grid->addWidget(m_search, 5, 0, 1, 2);

    // The lambda makes a virtual call at click time, when the derived form is complete.
    connect(m_search, &QToolButton::clicked, this, [this] { onSearch(); });
    connect(this, &CPlaybackSearchForm::getSelectedChannels, m_tree, &CDeviceTreeWidget::onGetSelectedChannels);
    connect(m_tree, &CDeviceTreeWidget::channelSelected, this,
            [this](long device, int channel) { onGetedSearchedChannel(device, channel); });
    connect(m_tree, &CDeviceTreeWidget::noticeHasSelectedChannels, this,
            &CPlaybackSearchForm::noticeHasSelectedChannels);
}

int CPlaybackSearchForm::currentType() const
{
    // Without a current item the data is an invalid variant, which toInt turns into 0.
    return m_type->currentData(Qt::UserRole).toInt();
}

void CPlaybackSearchForm::selectType(int type)
{
    int found = 0;
    for (int i = 0; i < m_type->count(); ++i)
        if (m_type->itemData(i, Qt::UserRole).toInt() == type)
            found = i;
    m_type->setCurrentIndex(found);
}

void CPlaybackSearchForm::onChangeRecordPannelType(int mode)
{
    m_mode = mode;
    // Entering time mode adjusts the end time at once, before any search checks it. Going back to
    // the other mode leaves the adjusted end as it is.
    if (mode == RecordSearchRules::kTimeMode)
        m_end->setDateTime(RecordSearchRules::endOnBeginDay(m_begin->dateTime(), m_end->dateTime()));
}

void CPlaybackSearchForm::showEvent(QShowEvent *event)
{
    // A show event comes with every show of the form; the flag limits the sizing to the first,
    // ahead of the base class's handling.
    if (!m_sized) {
        m_sized = true;
        m_type->adjustSize();
    }
    QWidget::showEvent(event);
}

bool CPlaybackSearchForm::checkTimes()
{
    QDateTime end = m_end->dateTime();
    // The rule gets a copy of the end time and may change it. The copy is written back before the
    // result is looked at, so the operator sees a changed end even along with a failure toast.
    const QString failure = RecordSearchRules::checkTimes(m_begin->dateTime(), &end, m_mode);
    if (end != m_end->dateTime())
        m_end->setDateTime(end);
    if (failure.isEmpty())
        return true;
    toast(failure);
    return false;
}

// metaObject() is virtual, so the context is the derived class, such as CPlaybackSearchDevice, and
// not this base. sourceText must be the untranslated text, spelled as in kCheckMessages; a text
// with no translation is shown as it stands.
void CPlaybackSearchForm::toast(const QString &sourceText)
{
    FancyMessageBox::showToast(QCoreApplication::translate(metaObject()->className(), sourceText.toUtf8().constData()));
}

namespace {
// The form is looked up in the context of its object name.
[[maybe_unused]] const char *const kLookedUpTexts[] = {
    QT_TRANSLATE_NOOP("PlaybackSearchLocal", "Search"),  QT_TRANSLATE_NOOP("PlaybackSearchLocal", "Type"),
    QT_TRANSLATE_NOOP("PlaybackSearchLocal", "Begin"),   QT_TRANSLATE_NOOP("PlaybackSearchLocal", "End"),
    QT_TRANSLATE_NOOP("PlaybackSearchDevice", "Search"), QT_TRANSLATE_NOOP("PlaybackSearchDevice", "Type"),
    QT_TRANSLATE_NOOP("PlaybackSearchDevice", "Begin"),  QT_TRANSLATE_NOOP("PlaybackSearchDevice", "End"),
};
// The search checks' messages (RecordSearchRules), shown in the context of the form's class.
[[maybe_unused]] const char *const kCheckMessages[] = {
    QT_TRANSLATE_NOOP("CPlaybackSearchDevice", "Some record is downloading, please wait"),
    QT_TRANSLATE_NOOP("CPlaybackSearchDevice", "The begin time should be earlier than the end time!"),
    QT_TRANSLATE_NOOP("CPlaybackSearchDevice", "Time mode can only search a day of record!"),
    QT_TRANSLATE_NOOP("CPlaybackSearchDevice", "Select Some Channels Please!"),
    QT_TRANSLATE_NOOP("CPlaybackSearchLocal", "The begin time should be earlier than the end time!"),
    QT_TRANSLATE_NOOP("CPlaybackSearchLocal", "Time mode can only search a day of record!"),
};
} // namespace
