#include "CAIFaceTipWidget.h"

#include <QAction>
#include <QBitmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "AiFaceImages.h"
#include "ProgramFolder.h"
#include "widgets/CSkin.h"

namespace {
constexpr double kHeldOpacity = 0.7;
constexpr int kHoldSteps = 50;
constexpr double kFadeStep = 0.005;
} // namespace

CAIFaceTipWidget::CAIFaceTipWidget(int mode, int, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_mode(mode)
    , m_opacity(mode == 0 ? kHeldOpacity : 1.0)
{
    setObjectName(tr("FaceTip"));
    setWindowTitle(tr("Face Tip"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setBackground(CSkin::picture(QStringLiteral("/image/Loading.png")));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 0, 10);
    grid->setSpacing(0);
    m_picture = new QLabel(this);
    m_picture->setFixedSize(50, 50);
    grid->addWidget(m_picture, 0, 0);
    auto *column = new QVBoxLayout;
    auto *closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 0, 10, 0);
    auto *strip = new QWidget(this);
    strip->setFixedHeight(15);
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("SysClose"));
    close->setFixedSize(15, 15);
    close->setIcon(QIcon(CSkin::picture(QStringLiteral("/buttons/sys_cls.png"))));
    close->setToolTip(tr("Close"));
    closeRow->addWidget(strip);
    closeRow->addWidget(close);
    column->addLayout(closeRow);
    column->addSpacing(30);
    m_ageCaption = new QLabel(tr("Age"), this);
    m_ageCaption->setFixedSize(30, 20);
    column->addWidget(m_ageCaption);
    m_age = new QLabel(QStringLiteral("20"), this);
    m_age->setFixedSize(30, 20);
    column->addWidget(m_age);
    column->addSpacing(30);
    grid->addLayout(column, 0, 1);
    connect(close, &QToolButton::clicked, this, &CAIFaceTipWidget::onBtnClose);
    setWindowOpacity(m_opacity);

    if (m_mode != 0) {
        m_ageCaption->hide();
        m_age->hide();
        return;
    }
    m_fade.setInterval(10);
    connect(&m_fade, &QTimer::timeout, this, &CAIFaceTipWidget::fadeStep);
    m_fade.start();
}

void CAIFaceTipWidget::setBackground(const QString &file)
{
    m_background = QPixmap(file);
    if (m_background.isNull())
        return;
    resize(m_background.size());
    clearMask();
    const QBitmap shape = m_background.mask();
    if (!shape.isNull())
        setMask(shape);
}

void CAIFaceTipWidget::fadeStep()
{
    if (!m_hovered) {
        if (m_ticks++ >= kHoldSteps)
            m_opacity = qMax(0.0, m_opacity - kFadeStep);
    }
    setWindowOpacity(m_opacity);
}

void CAIFaceTipWidget::showPicture(const QImage &picture, int age)
{
    m_picture->setFixedSize(m_picture->size());
    m_picture->setPixmap(QPixmap::fromImage(picture.scaled(m_picture->size(), Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation)));
    m_picture->show();
    m_age->setText(QStringLiteral("%1").arg(age));
}

void CAIFaceTipWidget::showFaceInfo(int glasses, int male, int smiling, int hat, int age, int, int,
                                    const QImage *picture)
{
    if (picture) {
        m_face = *picture;
        showPicture(m_face, age);
        return;
    }
    Zabrel_AIFaceInfo_CV_Face face{};
    face.CV_Attribute_glasses = glasses;
    face.CV_Attribute_male = male;
    face.CV_Attribute_smiling = smiling;
    face.CV_Attribute_hat = hat;
    const QImage avatar(AiFaceImages::avatarFile(face));
    if (!avatar.isNull())
        showPicture(avatar, age);
    m_ticks = 0;
    if (m_mode == 0)
        m_opacity = kHeldOpacity;
}

void CAIFaceTipWidget::changeSkin()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    setBackground(action->data().toString());
    update();
}

void CAIFaceTipWidget::onBtnClose()
{
    m_fade.stop();
    hide();
}

void CAIFaceTipWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void CAIFaceTipWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}

void CAIFaceTipWidget::enterEvent(QEnterEvent *event)
{
    m_ticks = 0;
    m_opacity = kHeldOpacity;
    m_hovered = true;
    QWidget::enterEvent(event);
}

void CAIFaceTipWidget::leaveEvent(QEvent *event)
{
    m_ticks = 0;
    m_hovered = false;
    QWidget::leaveEvent(event);
}

void CAIFaceTipWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRect(QPoint(0, 0), m_background.size()), QBrush(m_background));
}
