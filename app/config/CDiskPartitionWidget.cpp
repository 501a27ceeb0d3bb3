#include "CDiskPartitionWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "StorageDiskRules.h"
#include "widgets/FancyMessageBox.h"

CDiskPartitionWidget::CDiskPartitionWidget(QWidget *parent)
    : CBoxDialog(parent)
{
    setObjectName(QStringLiteral("BoxDialog_CDiskPartitionWidget"));
    setWindowTitle(tr("Partiton"));
    resize(365, 180);
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(20, 45, 20, 20);
    outer->setSpacing(10);
    auto *fields = new QGridLayout;
    fields->setContentsMargins(10, 10, 10, 10);
    fields->setSpacing(10);
    auto *recordLabel = new QLabel(tr("Record Partition"), this);
    recordLabel->setObjectName(QStringLiteral("labelRecordPartition"));
    m_recordEdit = new QLineEdit(this);
    m_recordEdit->setObjectName(QStringLiteral("lineEditRecordPartition"));
    auto *m1 = new QLabel(tr("M"), this);
    m1->setObjectName(QStringLiteral("label_3"));
    auto *pictureLabel = new QLabel(tr("Picture Partition"), this);
    pictureLabel->setObjectName(QStringLiteral("labelPicturePartition"));
    m_pictureEdit = new QLineEdit(this);
    m_pictureEdit->setObjectName(QStringLiteral("lineEditPicturePartition"));
    auto *m2 = new QLabel(tr("M"), this);
    m2->setObjectName(QStringLiteral("label_4"));
    fields->addWidget(recordLabel, 0, 0);
    fields->addWidget(m_recordEdit, 0, 1);
    fields->addWidget(m1, 0, 2);
    fields->addWidget(pictureLabel, 1, 0);
    fields->addWidget(m_pictureEdit, 1, 1);
    fields->addWidget(m2, 1, 2);
    outer->addLayout(fields, 0, 0);
    auto *buttons = new QGridLayout;
    buttons->setSpacing(6);
    m_ok = new QPushButton(tr("OK"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    for (QPushButton *b : {m_ok, m_cancel}) {
        b->setMinimumSize(75, 30);
        b->setObjectName(QStringLiteral("NormalControlButton"));
        b->setAutoDefault(false);
    }
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 0);
    buttons->addWidget(m_ok, 0, 1);
    buttons->addWidget(m_cancel, 0, 2);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 3);
    outer->addLayout(buttons, 1, 0);

    connect(m_recordEdit, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onRecPartitionChanged);
    connect(m_pictureEdit, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onPicPartitionChanged);
    connect(m_ok, &QPushButton::clicked, this, &CDiskPartitionWidget::onBtnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CDiskPartitionWidget::onBtnCancel);
}

void CDiskPartitionWidget::setSizes(int32_t recordMB, int32_t pictureMB, int32_t totalMB)
{
    m_record = recordMB;
    m_picture = pictureMB;
    m_total = totalMB;
    m_writing = true;
    m_recordEdit->setText(QString::number(m_record));
    m_pictureEdit->setText(QString::number(m_picture));
    m_writing = false;
}

void CDiskPartitionWidget::showEvent(QShowEvent *event)
{
    setSizes(m_record, m_picture, m_total);
    CBoxDialog::showEvent(event);
}

void CDiskPartitionWidget::edited(const QString &text, int32_t &mine, int32_t &other, QLineEdit *mineEdit,
                                  QLineEdit *otherEdit)
{
    if (m_writing)
        return;
    const StorageRules::Split split = StorageRules::splitAfterEdit(text, m_total);
    mine = split.edited;
    other = split.other;
    m_writing = true;
    if (split.rewriteEdited)
        mineEdit->setText(QString::number(mine));
    otherEdit->setText(QString::number(other));
    m_writing = false;
}

void CDiskPartitionWidget::onRecPartitionChanged(const QString &text)
{
    edited(text, m_record, m_picture, m_recordEdit, m_pictureEdit);
}

void CDiskPartitionWidget::onPicPartitionChanged(const QString &text)
{
    edited(text, m_picture, m_record, m_pictureEdit, m_recordEdit);
}

void CDiskPartitionWidget::onBtnOK()
{
    const QString refusal = StorageRules::splitRefusal(m_record, m_picture);
    if (!refusal.isEmpty()) {
        FancyMessageBox::showToast(refusal);
        return;
    }
    accept();
}

void CDiskPartitionWidget::onBtnCancel()
{
    reject();
}
