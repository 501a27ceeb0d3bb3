#pragma once
// The list of captured faces: each batch fed in (setAiFaceData, any thread) is handed on by the
// feed thread through the facade (emitAiFaceInfo), which reaches this list and the avatar list
// in the GUI thread. Every recognised face (age above 0) is cut out of the picture, saved as
// "face_image_<k>.png" in the capture folder and listed on top with its gender and age; the
// list keeps as many faces as its height holds (110 pixels each).
//
// The feed copies a batch into the input buffers under the mutex. The feed thread publishes it
// into a second pair of buffers, which it rewrites only after the GUI thread has delivered the
// previous publication to every receiver, so the lists never read a batch while it is written.

#include <QWidget>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "AiFaceImages.h"

class CMyThread;
class QListWidget;

class CAiFaceRightInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAiFaceRightInfoWidget(QWidget *parent = nullptr);
    ~CAiFaceRightInfoWidget() override;

    // Copies count (1 to 30) records of faces (room for 30 is read) and the picture; a picture
    // larger than 4096 x 2048 pixels, or no picture or records, is refused (false).
    bool setAiFaceData(int count, const Zabrel_AIFaceInfo_CV_Face *faces, const unsigned char *picture, int width,
                       int height, int newBatch);

    QListWidget *list() const { return m_list; }
    int maxShownFaces() const { return m_maxShown; }

public slots:
    void SetAllAiFaceInfo(int nCount, Zabrel_AIFaceInfo_CV_Face *aifaceInfo_CV_Face, unsigned char *pImageInfo,
                          int nWidth, int nHeight);
    void onGetMaxShowFaceInfoNum(int nHeight) { m_maxShown = nHeight / 110; }

private:
    static void feedLoop(void *self);
    void feed();

    CMyThread *m_thread;
    QListWidget *m_list;
    QString m_female;
    QString m_male;
    std::mutex m_mutex; // standard primitives: the thread checker sees the wait give the lock up
    std::condition_variable m_wake;
    int m_newBatch = 0;
    std::vector<Zabrel_AIFaceInfo_CV_Face> m_faces;
    int m_count = -1;
    std::vector<unsigned char> m_picture;
    int m_width = AiFaceImages::kMaxWidth;
    int m_height = AiFaceImages::kMaxHeight;
    // The batch handed on, and whether its delivery is still pending.
    std::vector<Zabrel_AIFaceInfo_CV_Face> m_shownFaces;
    std::vector<unsigned char> m_shownPicture;
    bool m_delivering = false;
    int m_maxShown = 0;
};
