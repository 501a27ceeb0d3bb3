#pragma once
// The list search form: seeks the entries of the white or the black list of a plate camera by
// plate number or by a range of days (function 7, sub code list × 6 + 3). The search key goes
// in entry 0 of a list record the form keeps from its first seek on; the answer is left to the
// camera's import and export page, and the add, delete and update buttons do nothing yet.

#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
struct LprListRecords;

class CLPRBlackListOpertionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRBlackListOpertionWidget(QWidget *parent = nullptr);
    ~CLPRBlackListOpertionWidget() override;

    void setDeviceChannel(long deviceId, int channel);

public slots:
    void onBtnAdd();
    void onBtnDelete();
    void onBtnSeek();
    void onBtnUpdate();
    void onStateChangedBlackWhiteList(int index);
    void onStateChangedSeekMode(int index);

private:
    QComboBox *m_list = nullptr;
    QComboBox *m_seekMode = nullptr;
    QLabel *m_plateLabel = nullptr;
    QLineEdit *m_plate = nullptr;
    QDateEdit *m_begin = nullptr;
    QDateEdit *m_end = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
    std::unique_ptr<LprListRecords> m_records;
    long m_device = 0;
    int m_channel = 0;
};
