#include "CShowDimenCode.h"

#include <cstring>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include "core/CGlobalLogic.h"
#include "devices/CModelManager.h"
#include "devices/DeviceInputRules.h"
#include "widgets/CSkin.h"
#include "widgets/QrEncoder.h"

namespace {
constexpr int kCodeSide = 115;
constexpr int kQuietModules = 4;
} // namespace

CShowDimenCode::CShowDimenCode(QWidget *parent)
    : CBoxDialog(parent)
{
    setObjectName(QStringLiteral("BoxDialog_CShowDimenCode"));
    resize(291, 257);
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(10);
    outer->setContentsMargins(20, 60, 20, 20);
    auto *inner = new QGridLayout;
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setSpacing(10);
    auto *nameLabel = new QLabel(tr("Device Name"), this);
    nameLabel->setObjectName(QStringLiteral("labelDeviceName"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditDeviceName"));
    m_name->setReadOnly(true);
    m_caption = new QLabel(CModelManager::cloudNameTitle(), this);
    m_caption->setObjectName(QStringLiteral("label"));
    m_serial = new QLineEdit(this);
    m_serial->setObjectName(QStringLiteral("labelSnQRCodeText"));
    m_serial->setReadOnly(true);
    inner->addWidget(nameLabel, 0, 0);
    inner->addWidget(m_name, 0, 1);
    inner->addWidget(m_caption, 1, 0);
    inner->addWidget(m_serial, 1, 1);
    outer->addLayout(inner, 0, 0, 1, 3);
    outer->addItem(new QSpacerItem(34, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_code = new QLabel(this);
    m_code->setObjectName(QStringLiteral("labelSnQRCode"));
    m_code->setFixedSize(kCodeSide, kCodeSide);
    m_code->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_code, 1, 1);
    outer->addItem(new QSpacerItem(35, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("SysClose"));
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/sys_cls.png"))));
    m_close->setToolTip(tr("Close"));
    m_close->move(width() - 25, (titleHeight() - 20) / 2);
    connect(m_close, &QToolButton::clicked, this, &CShowDimenCode::onBtnClose);
}

CShowDimenCode::~CShowDimenCode() = default;

QImage CShowDimenCode::codeImage(const QByteArray &text, int side)
{
    if (!m_encoder) {
        m_encoder = std::make_unique<QrEncoder>();
        // Serials and names are UTF-8: their multi-byte sequences are not Shift JIS.
        m_encoder->setKanjiDetection(false);
    }
    if (text.isEmpty() || !m_encoder->encode(QrEncoder::LevelM, 0, true, -1, text.constData(), text.size()))
        return QImage();
    const int modules = m_encoder->symbolSize() + 2 * kQuietModules;
    const int scale = qMax(1, side / modules);
    QImage img(modules * scale, modules * scale, QImage::Format_RGB888);
    img.fill(Qt::white);
    for (int y = 0; y < m_encoder->symbolSize(); ++y) {
        for (int x = 0; x < m_encoder->symbolSize(); ++x) {
            if (!m_encoder->moduleAt(x, y))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                uchar *line = img.scanLine((y + kQuietModules) * scale + dy);
                std::memset(line + (x + kQuietModules) * scale * 3, 0, size_t(scale * 3));
            }
        }
    }
    return img;
}

void CShowDimenCode::showEvent(QShowEvent *event)
{
    Zabrel_DeviceInfo d;
    std::memset(&d, 0, sizeof d);
    CGlobalLogic::Instance()->getDeviceInfo(m_deviceId, &d);
    m_name->setText(DeviceInputRules::fieldText(d.Name));
    const QString serial = DeviceInputRules::fieldText(d.CloudID);
    m_serial->setText(serial);
    m_serial->show();
    setWindowTitle(tr("DimenCode"));
    m_image = codeImage(serial.toUtf8(), kCodeSide);
    if (m_image.isNull()) {
        m_code->clear();
    } else {
        // Larger symbols than the label holds at one pixel a module widen the label.
        m_code->setFixedSize(qMax(kCodeSide, m_image.width()), qMax(kCodeSide, m_image.height()));
        m_code->setPixmap(QPixmap::fromImage(m_image));
    }
    CBoxDialog::showEvent(event);
}
