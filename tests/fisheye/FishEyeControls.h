#pragma once
// The cell's side of the fish-eye contract in tests: the three signals the library connects to
// by name, and what the renderer reported through the first of them.

#include <QObject>
#include <QVector>

class FishEyeControls : public QObject
{
    Q_OBJECT
public:
    FishEyeControls() { connect(this, &FishEyeControls::sig_setVRFishType, this, &FishEyeControls::onFishType); }
    QVector<QVector<int>> reported; // kind, mount, shape
signals:
    void sig_setVRFishType(int type, int mount, int shape);
    void sig_setVRMountAndShapeType(int mount, int shape);
    void sig_vrMouseEventType(int event, int x, int y, int extra);
private slots:
    void onFishType(int type, int mount, int shape) { reported.append({type, mount, shape}); }
};
