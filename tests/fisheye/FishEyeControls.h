#pragma once
// The cell's side of the fish-eye contract in tests: the view the library talks to, with the
// two control signals a cell sends, and what the renderer reported.

#include <QObject>
#include <QVector>

#include "zabrel_fisheyeview.h"

class FishEyeControls : public QObject, public ZabrelFishEyeView
{
    Q_OBJECT
public:
    QVector<QVector<int>> reported; // kind, mount, shape

    QObject *fishEyeObject() override { return this; }
    void showFishEyeType(int kind, int mount, int shape) override { reported.append({kind, mount, shape}); }
    void connectFishEyeInput(QObject *receiver, ZabrelFishEyeInput *input) override
    {
        connect(
            this, &FishEyeControls::sig_setVRMountAndShapeType, receiver,
            [input](int mount, int shape) { input->setMountAndShape(mount, shape); }, Qt::DirectConnection);
        connect(
            this, &FishEyeControls::sig_vrMouseEventType, receiver,
            [input](int event, int x, int y, int extra) { input->mouseEvent(event, x, y, extra); },
            Qt::DirectConnection);
    }
signals:
    void sig_setVRMountAndShapeType(int mount, int shape);
    void sig_vrMouseEventType(int event, int x, int y, int extra);
};
