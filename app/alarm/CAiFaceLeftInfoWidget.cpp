#include "CAiFaceLeftInfoWidget.h"

#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include "AiFaceImages.h"
#include "core/CGlobalLogic.h"

namespace {
void fill(QListWidgetItem *item, const Zabrel_AIFaceInfo_CV_Face &face)
{
    item->setIcon(QIcon(QPixmap(AiFaceImages::avatarFile(face))));
    item->setText(QStringLiteral("%1").arg(face.CV_Attribute_age));
    item->setHidden(false);
    item->setSizeHint(QSize(90, 90));
}
} // namespace

CAiFaceLeftInfoWidget::CAiFaceLeftInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_list = new QListWidget(this);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setIconSize(QSize(75, 75));
    m_list->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_list->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    box->addWidget(m_list);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::emitSetAiFaceInfo, this, &CAiFaceLeftInfoWidget::SetAllAiFaceInfo);
}

void CAiFaceLeftInfoWidget::SetAllAiFaceInfo(int nCount, Zabrel_AIFaceInfo_CV_Face *aifaceInfo_CV_Face, unsigned char *,
                                             int, int)
{
    if (nCount < 1 || nCount > AiFaceImages::kMaxBatch || !aifaceInfo_CV_Face)
        return;
    const int n = m_list->count();
    for (int i = 0; i < qMin(n, nCount); ++i)
        fill(m_list->item(i), aifaceInfo_CV_Face[i]);
    for (int i = nCount; i < n; ++i)
        m_list->item(i)->setHidden(true);
    for (int i = n; i < nCount; ++i) {
        auto *item = new QListWidgetItem;
        m_list->addItem(item);
        fill(item, aifaceInfo_CV_Face[i]);
    }
    m_count = nCount;
}
