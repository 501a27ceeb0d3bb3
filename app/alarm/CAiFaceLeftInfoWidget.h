#pragma once
// The faces of the latest batch as stock avatars (chosen by gender, glasses, smile and hat)
// with their age. Items of a smaller batch are hidden, not removed, and reused by the next.

#include <QWidget>

#include "zabrel_face_records.h"

class QListWidget;

class CAiFaceLeftInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAiFaceLeftInfoWidget(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    int lastCount() const { return m_count; }

public slots:
    void SetAllAiFaceInfo(int nCount, Zabrel_AIFaceInfo_CV_Face *aifaceInfo_CV_Face, unsigned char *pImageInfo,
                          int nWidth, int nHeight);

private:
    QListWidget *m_list;
    int m_count = 0;
};
