#include "playback/CDownloadByTimeDialog.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "widgets/FancyMessageBox.h"

namespace {

QDateTimeEdit *spanEdit(const QDateTime &value, const QDateTime &from, const QDateTime &to, QWidget *parent)
{
    auto *edit = new QDateTimeEdit(parent);
    edit->setDateTimeRange(from, to);
    edit->setDateTime(value);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return edit;
}

QToolButton *dialogButton(const QString &text, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setFixedSize(85, 25);
    return b;
}

} // namespace

CDownloadByTimeDialog::CDownloadByTimeDialog(Zabrel_RecordInfo *record, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_record(record)
{
    setObjectName(QStringLiteral("CDownloadByTimeDialog"));
    const QDateTime from = QDateTime::fromSecsSinceEpoch(record->StartTime);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(record->EndTime);
    m_begin = spanEdit(from, from, to, this);
    m_end = spanEdit(to, from, to, this);
    m_ok = dialogButton(tr("Download"), this);
    QToolButton *cancel = dialogButton(tr("Cancel"), this);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(4);
    grid->setContentsMargins(10, 25, 10, 10);
    grid->addWidget(new QLabel(tr("begin time:"), this), 0, 0);
    grid->addWidget(m_begin, 0, 1);
    grid->addWidget(new QLabel(tr("end time:"), this), 1, 0);
    grid->addWidget(m_end, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 1);

    connect(m_ok, &QToolButton::clicked, this, &CDownloadByTimeDialog::onOK);
    connect(cancel, &QToolButton::clicked, this, &CDownloadByTimeDialog::onCancel);
}

QDateTime CDownloadByTimeDialog::beginTime() const
{
    return m_begin->dateTime();
}

QDateTime CDownloadByTimeDialog::endTime() const
{
    return m_end->dateTime();
}

void CDownloadByTimeDialog::onOK()
{
    // Moving the focus takes a value that is still being typed.
    if (m_begin->hasFocus())
        m_end->setFocus();
    else
        m_begin->setFocus();
    if (beginTime().toSecsSinceEpoch() >= endTime().toSecsSinceEpoch()) {
        FancyMessageBox::showToast(tr("Begin time must be earlier end time."));
        return;
    }
    accept();
}

void CDownloadByTimeDialog::onCancel()
{
    close();
}
