#pragma once
// The video overlay page (ConfigFunction_VideoOverlay, DeviceConfig_OutputMode): the channel title (text, shown,
// where), the date and time (shown, where) and up to four region masks, placed by dragging them over a
// snapshot of the channel, and the device's overlay transparency, status displays and
// anti-shake. The title also goes to the device as a 1-bit picture of the text as drawn here.

#include "OutputModeRecord.h"
#include "pagekit/CConfigPageBase.h"
#include "widgets/CFramelessWidget.h"

class COverplayOSDWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

// A white mask rectangle over the picture, moved, resized and closed like its base.
class CRegionalCoverageWidget : public CFramelessWidget
{
    Q_OBJECT
public:
    CRegionalCoverageWidget(const QRect &picture, QWidget *parent);
};

class COutputModeConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit COutputModeConfig(QWidget *parent = nullptr);

    QLineEdit *titleEdit() const { return m_title; }
    QCheckBox *channelBox() const { return m_channelBox; }
    QCheckBox *timeBox() const { return m_timeBox; }
    QCheckBox *maskBox() const { return m_maskBox; }
    QCheckBox *recordBox() const { return m_recordBox; }
    QCheckBox *alarmBox() const { return m_alarmBox; }
    QCheckBox *antiShakeBox() const { return m_antiShakeBox; }
    QSlider *transparencySlider() const { return m_transparency; }
    QLabel *transparencyLabel() const { return m_transparencyValue; }
    QLabel *picture() const { return m_picture; }
    QToolButton *addMaskButton() const { return m_addMask; }
    QToolButton *applyButton() const { return m_apply; }
    QToolButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    // The overlay labels (kind 0 title, 1 time) and mask rectangles, null until first used.
    COverplayOSDWidget *label(int kind) const { return m_labels[kind]; }
    CRegionalCoverageWidget *mask(int i) const { return m_masks[i]; }
    QRect pictureRect() const;
    void setChildrenEnabled(bool enabled);

signals:
    void returnToMainPanel();
    void capture();

public slots:
    void onUpdateConfig(int command, long device, int channel, char *record, int valid) override;
    void onSaveConfig() override;
    void onApply();
    void onOK();
    void onCancel();
    void onSliderValueChanged(int value);
    void onChannelNameChanged(const QString &text);
    void onChannelStateChanegd(int state);
    void onTimeStateChanged(int state);
    void onReginMaskStateChanged(int state);
    void onAddReginMask();
    void onDeviceChanged(long device, int channel);
    void onUpdateCapturePic(const QString &path);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    COverplayOSDWidget *ensureLabel(int kind);
    CRegionalCoverageWidget *ensureMask(int i);
    void placeOverlayLabel(int kind);
    // The title label's text: the field's title where the page shows the field, else the text the
    // device drew last.
    QString titleLabelText() const;
    void showRegionMasks();
    void storeOverlayPosition(int kind);
    void storeRegionMasks();
    void renderTitleBitmap();
    void sizeLabel(COverplayOSDWidget *label, const QString &text);
    bool shown(const QWidget *w) const;

    OUTPUT_MODE_CONFIG_INFO *m_record = nullptr;
    COverplayOSDWidget *m_labels[2] = {};
    CRegionalCoverageWidget *m_masks[4] = {};
    QString m_acceptedTitle;
    long m_device = 0;
    int m_channel = 0;
    bool m_valid = false; // the shown record was delivered by the device

    QLineEdit *m_title = nullptr;
    QLabel *m_titleLabel = nullptr;
    QCheckBox *m_channelBox = nullptr;
    QCheckBox *m_timeBox = nullptr;
    QLabel *m_transparencyName = nullptr;
    QSlider *m_transparency = nullptr;
    QLabel *m_transparencyValue = nullptr;
    QCheckBox *m_recordBox = nullptr;
    QCheckBox *m_alarmBox = nullptr;
    QCheckBox *m_antiShakeBox = nullptr;
    QCheckBox *m_maskBox = nullptr;
    QToolButton *m_addMask = nullptr;
    QLabel *m_picture = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
