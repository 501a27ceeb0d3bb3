#pragma once
// The plate camera panel beside a live window: the name of the device playing in the window,
// the fill light, the recognition mode and trigger, the barrier gate, a standing number on the
// LED screen, the plate area on a fresh snapshot, the camera's configuration dialog, and the
// list of recognised plates (newest first, at most 1,000 rows).
//
// Requests go through CLprFunctionClient, so their records outlive the panel. An answer is
// taken only for this panel's own request and only while the panel is still bound to the
// device and channel it asked for; a read is shown only when its result says it was read.

#include <QHash>
#include <QWidget>

class CLPRPlateAreaSetDialog;
class CLprConfigDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CLPRRealPlayConfigWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxPlates = 1000;

    explicit CLPRRealPlayConfigWidget(QWidget *parent = nullptr);

    void setPlayWindow(int window);
    int playWindow() const { return m_window; }
    long deviceId() const { return m_device; }
    int channel() const { return m_channel; }
    void addPlateRecord(long deviceId, int channel, int window, const QString &picturePath, char *data,
                        const QString &text);
    QStandardItemModel *plateModel() const { return m_plates; }
    CLPRPlateAreaSetDialog *areaDialog() const { return m_areaDialog; }
    CLprConfigDialog *configDialog() const { return m_configDialog; }

    // 330 × 400 at least, wider where the language's texts need it.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void onOpenVideoResult(int window, long key);
    void onCloseVideoResult(int window);

private slots:
    void onBtnLedConfig();
    void onBtnRecognize();
    void onLightModeChanged(int index);
    void onLightLevelChanged(int index);
    void onRecognizeModeChanged(int index);
    void onBtnSaveLedShow();
    void onShowTypeChanged(int index);
    void onBtnOpenGate();
    void onBtnSetArea();
    void onCapturePictureByPlateFunction(long device, int channel, int window, const QString &path);
    void onAnswer(quint64 ticket, int result, const QByteArray &record);

private:
    struct Asked
    {
        int function;
        bool set;
        long device;
        int channel;
    };
    void bindToWindow();
    void ask(bool set, int function, const void *record, int length);
    void applyLight(const QByteArray &record);
    void applyMode(const QByteArray &record);
    // The plate list's columns share the table's width in the proportions 110 : 130 : 90.
    void fitPlateColumns();

    int m_window = 0;
    long m_device = 0;
    int m_channel = 0;
    bool m_awaitingSnapshot = false;
    QHash<quint64, Asked> m_asked;

    CLprConfigDialog *m_configDialog = nullptr;
    CLPRPlateAreaSetDialog *m_areaDialog = nullptr;
    QStandardItemModel *m_plates = nullptr;
    QGroupBox *m_title = nullptr;
    QComboBox *m_lightMode = nullptr;
    QComboBox *m_lightLevel = nullptr;
    QComboBox *m_recognizeMode = nullptr;
    QComboBox *m_showType = nullptr;
    QComboBox *m_lineNo = nullptr;
    QLineEdit *m_interval = nullptr;
    QLineEdit *m_data = nullptr;
    QLabel *m_dataCaption = nullptr;
    QLabel *m_dataUnit = nullptr;
    QLabel *m_notReached = nullptr;
    QTableView *m_table = nullptr;
};
