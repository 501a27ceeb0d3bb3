#pragma once
// "Plate Area and Config": a plate camera's recognition area, line and plate widths drawn on a
// fresh snapshot, and its recognition parameters (plate prefix, plate types, vehicle brands,
// sizes and colours). It reads the whole plate detection record (function 12) at every
// showing and writes it back with only the recognition block changed. OK sends and waits for
// the answer: a success closes the dialog, a failure keeps it open with the edited values.

#include <QByteArray>
#include <memory>

#include "config/recognition/LprRecords.h"
#include "widgets/CBoxDialog.h"

class CCheckCombox;
class CLabelPlateArea;
class PlatePrefixTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CLPRPlateAreaSetDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CLPRPlateAreaSetDialog(QWidget *parent = nullptr);
    ~CLPRPlateAreaSetDialog() override;

    void setDeviceChannel(long deviceId, int channel);
    // The snapshot to draw on; a non-null block replaces the dialog's.
    int setCapturePicture(const PlateRecognitionBlock *block, const QString &picturePath);

    CLabelPlateArea *picture() const { return m_picture; }
    const PlateRecognitionBlock &block() const { return m_block; }

    // The check list's mask (bit = item's id) and back.
    static uint32_t checkMaskFromCombo(const CCheckCombox *list);
    static void checkComboFromMask(CCheckCombox *list, uint32_t mask);

signals:
    void setMaxOrMinPlateSize(int maxWidth, int minWidth);

private slots:
    void onCurrentProvinecNameChanged(int index);
    void onCurrentCityNameChanged(int index);
    void onOK();
    void onCancel();
    void onMaxPlateCodeWidthChanged(const QString &text);
    void onMinPlateCodeWidthChanged(const QString &text);
    void onAnswer(quint64 ticket, int result, const QByteArray &record);

protected:
    void loadOnShow() override;

private:
    void fillForm();
    bool collectSettings();

    std::unique_ptr<PlatePrefixTable> m_table;
    QByteArray m_record; // the whole plate detection record as last read
    bool m_haveRecord = false;
    PlateRecognitionBlock m_block{};
    QString m_picturePath;
    long m_device = 0;
    int m_channel = 0;
    quint64 m_read = 0;
    quint64 m_write = 0;

    CLabelPlateArea *m_picture = nullptr;
    QComboBox *m_province = nullptr;
    QComboBox *m_city = nullptr;
    QLabel *m_prefix = nullptr;
    CCheckCombox *m_plateTypes = nullptr;
    CCheckCombox *m_brands = nullptr;
    CCheckCombox *m_sizes = nullptr;
    CCheckCombox *m_colours = nullptr;
    QLineEdit *m_maxWidth = nullptr;
    QLineEdit *m_minWidth = nullptr;
    QToolButton *m_ok = nullptr;
    QToolButton *m_cancel = nullptr;
};
