/*
 * Lays out a picture area, a column of facts and a row with the folder and buttons, then fills
 * them from one image file. setCaptureInfo loads the file and sets the texts, but the picture
 * itself is drawn in showEvent. The dialog must therefore be filled before it is shown. m_loaded
 * links the two: it is true only while m_image holds the picture of the last call. Save and Cancel
 * just end the dialog, and the caller reads path() for the file concerned.
 */
#include "CCaptureDialog.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CGlobalLogic.h"
#include "devices/DeviceInputRules.h"
#include "widgets/CFileDialog.h"

CCaptureDialog::CCaptureDialog(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("BoxDialog_CCaptureDlg"));
    setWindowTitle(tr("Capture Infomation"));
    setFixedSize(800, 500);

    m_box = new QGroupBox(this);
    m_box->setGeometry(20, 40, 491, 411);
    m_area = new QWidget(m_box);
    m_area->setGeometry(10, 20, 471, 381);
    auto *pictureLayout = new QVBoxLayout(m_area);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel(m_area);
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_picture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pictureLayout->addWidget(m_picture);

    auto *facts = new QWidget(this);
    facts->setGeometry(520, 50, 260, 437);
    // The grid is created on its widget because addFact takes the parent of its labels from
    // grid->parentWidget(), which is null for a layout not yet installed.
    auto *grid = new QGridLayout(facts);
    m_device = addFact(grid, 0, tr("Device:"));
    m_channel = addFact(grid, 1, tr("Channel:"));
    m_time = addFact(grid, 2, tr("Time:"));
    m_format = addFact(grid, 3, tr("Format:"));
    m_size = addFact(grid, 4, tr("Size:"));
    grid->addWidget(new QLabel(facts), 5, 0);
    grid->addWidget(new QLabel(facts), 5, 1);
    // The expanding spacer in row 6 takes the spare height, which keeps the facts together at the
    // top of the column.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    auto *reasonLabel = new QLabel(tr("Reason:"), facts);
    auto *reason = new QTextEdit(facts);
    reason->setMaximumHeight(150);
    reason->setContextMenuPolicy(Qt::NoContextMenu);
    reason->setPlainText(tr("Daily maintenance"));
    reason->selectAll();
    grid->addWidget(reasonLabel, 9, 0);
    grid->addWidget(reason, 11, 0, 1, 2);
    reasonLabel->hide();
    reason->hide();

    auto *row = new QWidget(this);
    row->setGeometry(20, 460, 701, 32);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(new QLabel(tr("Save Path:"), row));
    m_pathEdit = new QLineEdit(row);
    m_pathEdit->setReadOnly(true);
    m_pathEdit->setEnabled(false);
    m_pathEdit->setMinimumWidth(300);
    m_pathEdit->setContextMenuPolicy(Qt::NoContextMenu);
    rowLayout->addWidget(m_pathEdit);
    m_save = new QToolButton(row);
    m_save->setText(tr("Save"));
    m_cancel = new QToolButton(row);
    m_cancel->setText(tr("Cancel"));
    for (QToolButton *b : {m_save, m_cancel}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setMinimumSize(75, 30);
        rowLayout->addWidget(b);
    }
    connect(m_save, &QToolButton::clicked, this, &CCaptureDialog::onSavePicure);
    connect(m_cancel, &QToolButton::clicked, this, &CCaptureDialog::onCancel);
}

// Adds a caption and an empty value label in one grid row and returns the value label, which
// setCaptureInfo fills later. The grid's parent widget owns both labels.
QLabel *CCaptureDialog::addFact(QGridLayout *grid, int row, const QString &name)
{
    auto *value = new QLabel(grid->parentWidget());
    grid->addWidget(new QLabel(name, grid->parentWidget()), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

QString CCaptureDialog::fact(const QString &name) const
{
    const QLabel *label = name == QLatin1String("device")    ? m_device
                          : name == QLatin1String("channel") ? m_channel
                          : name == QLatin1String("time")    ? m_time
                          : name == QLatin1String("format")  ? m_format
                          : name == QLatin1String("size")    ? m_size
                                                             : nullptr;
    // An unknown name gives an empty text, the same answer as a fact not filled yet.
    return label ? label->text() : QString();
}

// The first hit in the order bmp, jpg or jpeg, png decides. setCaptureInfo passes the label's
// present text as previous, so a path without a match leaves the shown format as it was.
QString CCaptureDialog::formatOf(const QString &path, const QString &previous)
{
    if (path.contains(QLatin1String("bmp")) || path.contains(QLatin1String("BMP")))
        return QStringLiteral("BMP");
    if (path.contains(QLatin1String("jpg")) || path.contains(QLatin1String("jpeg")))
        return QStringLiteral("JPG");
    if (path.contains(QLatin1String("png")))
        return QStringLiteral("PNG");
    return previous;
}

QSize CCaptureDialog::shownSize(const QSize &picture, int width)
{
    // A null image has width 0, so this test comes before the division. For a real picture the
    // height is cut to whole pixels: 1920 by 1080 across 471 gives 264.94, shown as 471 by 264.
    if (picture.width() <= 0)
        return QSize(width, 0);
    return QSize(width, int(double(picture.height()) / double(picture.width()) * width));
}

int CCaptureDialog::setCaptureInfo(int device, int channel, int, const QString &path)
{
    Zabrel_DeviceInfo info;
    Zabrel_DeviceInfo::init(&info);
    // Only a positive result counts as a known device; otherwise the name is cleared, so no
    // earlier device's name stays beside the new picture.
    const bool known = CGlobalLogic::Instance()->getDeviceInfo(device, &info) > 0;
    m_device->setText(known ? DeviceInputRules::fieldText(info.Name) : QString());
    // Channels are counted from 0 in the code and from 1 for the operator: channel 0 reads "1".
    m_channel->setText(QString::number(channel + 1));
    m_path = path;
    // Loading goes through a local image because a failed load() empties the image it is called
    // on. m_image then still holds the earlier picture, and m_loaded stops showEvent from drawing
    // it again. Device, channel and m_path already belong to the new call by then.
    QImage image;
    if (!image.load(path)) {
        m_loaded = false;
        return -1;
    }
    m_image = image;
    m_loaded = true;
    // Splits the path at its last slash: "D:/shots/a.png" has it at index 8, giving the title
    // "a.png" and the folder "D:/shots". Without a slash the index is -1, so the whole path
    // becomes the title and the folder is empty.
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    m_box->setTitle(path.mid(slash + 1));
    // The time shown is the moment of this call, not a time read from the file.
    m_time->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
    m_format->setText(formatOf(path, m_format->text()));
    m_size->setText(QStringLiteral("%1*%2").arg(m_image.width()).arg(m_image.height()));
    m_pathEdit->setText(slash >= 0 ? path.left(slash) : QString());
    return 0;
}

void CCaptureDialog::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    if (!m_loaded)
        return;
    // The label spans the picture area; a label fixed for an earlier, narrower picture must not
    // shrink the next one.
    const QSize size = shownSize(m_image.size(), m_area->width());
    m_picture->setFixedSize(size);
    // The proportions are already in size, so the scaling ignores the ratio and fills the label
    // exactly. m_image stays at full size, and each later show scales from it afresh.
    m_picture->setPixmap(QPixmap::fromImage(m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void CCaptureDialog::onSavePicure()
{
    accept();
}
void CCaptureDialog::onCancel()
{
    close();
}

void CCaptureDialog::onBrowseSavePath()
{
    // The chooser starts at the folder now shown and returns an empty text when cancelled, in
    // which case that folder stays. Only the displayed text changes; m_path still names the loaded
    // file.
    const QString folder = CFileDialog::getExistingDirectory(this, tr("Open Directory"), m_pathEdit->text(),
                                                             QFileDialog::ShowDirsOnly
                                                                 | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        m_pathEdit->setText(folder);
}
