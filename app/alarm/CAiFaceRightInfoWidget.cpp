#include "CAiFaceRightInfoWidget.h"

#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstring>

#include "core/CGlobalLogic.h"
#include "core/CMyThread.h"

namespace {
constexpr size_t kPictureBytes = size_t(AiFaceImages::kMaxWidth) * AiFaceImages::kMaxHeight * 3;
}

CAiFaceRightInfoWidget::CAiFaceRightInfoWidget(QWidget *parent)
    : QWidget(parent)
    , m_thread(new CMyThread)
    , m_female(tr("Female"))
    , m_male(tr("Male"))
    , m_faces(AiFaceImages::kFeedRecords)
    , m_picture(kPictureBytes)
    , m_shownFaces(AiFaceImages::kFeedRecords)
    , m_shownPicture(kPictureBytes)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_list = new QListWidget(this);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setIconSize(QSize(85, 85));
    m_list->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_list->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    box->addWidget(m_list);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::emitSetAiFaceInfo, this,
            &CAiFaceRightInfoWidget::SetAllAiFaceInfo);
    m_thread->setFunction(&CAiFaceRightInfoWidget::feedLoop, this);
    m_thread->start();
}

CAiFaceRightInfoWidget::~CAiFaceRightInfoWidget()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_thread->stop = true;
        m_wake.notify_all();
    }
    // The loop only ever waits on the condition with a bound, so it ends at once.
    if (!m_thread->wait(200))
        m_thread->wait(5000);
    delete m_thread;
}

bool CAiFaceRightInfoWidget::setAiFaceData(int count, const Zabrel_AIFaceInfo_CV_Face *faces,
                                           const unsigned char *picture, int width, int height, int newBatch)
{
    if (!faces || !picture || width <= 0 || height <= 0 || width > AiFaceImages::kMaxWidth
        || height > AiFaceImages::kMaxHeight)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_newBatch = newBatch;
    m_count = count;
    m_width = width;
    m_height = height;
    std::memcpy(m_faces.data(), faces, sizeof(Zabrel_AIFaceInfo_CV_Face) * AiFaceImages::kFeedRecords);
    std::memset(m_picture.data(), 0, m_picture.size());
    std::memcpy(m_picture.data(), picture, size_t(width) * size_t(height) * 3);
    m_wake.notify_all();
    return true;
}

void CAiFaceRightInfoWidget::feedLoop(void *self)
{
    static_cast<CAiFaceRightInfoWidget *>(self)->feed();
}

void CAiFaceRightInfoWidget::feed()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_thread->stop) {
        if (m_newBatch == 0 || m_delivering) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            continue;
        }
        m_newBatch = 0;
        m_shownFaces = m_faces;
        std::memcpy(m_shownPicture.data(), m_picture.data(), size_t(m_width) * size_t(m_height) * 3);
        const int count = m_count, width = m_width, height = m_height;
        m_delivering = true;
        lock.unlock();
        CGlobalLogic::Instance()->emitAiFaceInfo(count, m_shownFaces.data(), m_shownPicture.data(), width, height);
        // Posted after the lists' queued calls, so it runs once both have read the batch.
        QMetaObject::invokeMethod(
            this,
            [this] {
                std::lock_guard<std::mutex> delivered(m_mutex);
                m_delivering = false;
                m_wake.notify_all();
            },
            Qt::QueuedConnection);
        lock.lock();
    }
}

void CAiFaceRightInfoWidget::SetAllAiFaceInfo(int nCount, Zabrel_AIFaceInfo_CV_Face *aifaceInfo_CV_Face,
                                              unsigned char *pImageInfo, int nWidth, int nHeight)
{
    if (nCount < 1 || nCount > AiFaceImages::kMaxBatch || !aifaceInfo_CV_Face)
        return;
    QList<int> recognised;
    for (int k = 0; k < nCount; ++k)
        if (aifaceInfo_CV_Face[k].CV_Attribute_age > 0)
            recognised << k;
    if (recognised.isEmpty())
        return;
    const QString folder = CGlobalLogic::Instance()->getCapturePath();
    QDir().mkpath(folder);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int k : recognised) {
            const QImage face = AiFaceImages::cutOut(aifaceInfo_CV_Face[k], pImageInfo, nWidth, nHeight);
            if (!face.isNull())
                face.save(AiFaceImages::cutOutFile(folder, k));
        }
    }
    onGetMaxShowFaceInfoNum(height());
    int handled = 0;
    for (int k : recognised) {
        if (handled >= m_maxShown)
            break;
        ++handled;
        while (m_list->count() >= m_maxShown)
            delete m_list->takeItem(m_maxShown - 1);
        const Zabrel_AIFaceInfo_CV_Face &f = aifaceInfo_CV_Face[k];
        // Read now: the next batch rewrites the file.
        auto *item = new QListWidgetItem(
            QIcon(QPixmap(AiFaceImages::cutOutFile(folder, k))),
            QStringLiteral("%1 %2").arg(f.CV_Attribute_male > 0 ? m_male : m_female).arg(f.CV_Attribute_age));
        item->setSizeHint(QSize(98, 105));
        m_list->insertItem(0, item);
        item->setHidden(false);
    }
}
