#include "CFaceDetectSelectAreaConfig.h"

#include <QGridLayout>
#include <QToolButton>

#include "CDetectAreaEditor.h"
#include "pagekit/FormParts.h"

namespace {
constexpr int kPictureWidth = 711;
} // namespace

CFaceDetectSelectAreaConfig::CFaceDetectSelectAreaConfig(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowTitle(tr("CFaceDetectSelectAreaConfig"));
    resize(711, 476);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(10);
    grid->setContentsMargins(0, 40, 0, 10);
    m_editor = new CDetectAreaEditor(this);
    m_editor->setObjectName(QStringLiteral("labelArea"));
    m_editor->setFixedSize(kPictureWidth, 386);
    grid->addWidget(m_editor, 0, 0, 1, 4);
    grid->addItem(new QSpacerItem(238, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        FormParts::setStyleName(b, QStringLiteral("NormalControlButton"));
        b->setMinimumSize(80, 30);
        return b;
    };
    m_ok = button("toolButtonOK", tr("OK"));
    m_cancel = button("toolButtonCancel", tr("Cancel"));
    grid->addWidget(m_ok, 1, 1);
    grid->addWidget(m_cancel, 1, 2);
    grid->addItem(new QSpacerItem(237, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    connect(m_ok, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onCancel);
    finishForm(QStringLiteral("CFaceDetectSelectAreaConfig"));
}

void CFaceDetectSelectAreaConfig::setDetectArea(const DetectAreaRect *area, const QString &picture)
{
    if (area)
        m_editor->setArea(*area);
    m_picture = picture;
    if (isVisible())
        showPicture();
}

void CFaceDetectSelectAreaConfig::getDetectArea(DetectAreaRect *out) const
{
    if (out)
        *out = m_editor->area();
}

void CFaceDetectSelectAreaConfig::showPicture()
{
    if (m_picture.isEmpty())
        return;
    m_editor->setFixedWidth(kPictureWidth);
    m_editor->showPicture(m_picture);
    adjustSize();
}

void CFaceDetectSelectAreaConfig::loadOnShow()
{
    m_opened = m_editor->area();
    showPicture();
}

void CFaceDetectSelectAreaConfig::onOK()
{
    accept();
}

void CFaceDetectSelectAreaConfig::onCancel()
{
    m_editor->setArea(m_opened);
    reject();
}
