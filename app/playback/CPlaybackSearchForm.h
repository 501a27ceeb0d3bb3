#pragma once
// What the two record search forms of the playback page share: the playback device tree with
// check boxes, the record type, the begin and end time, the Search button and the File/Time
// mode. The device form and the local form add their own search road.

#include <QDateTime>
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QToolButton;
class CDeviceTreeWidget;

class CPlaybackSearchForm : public QWidget
{
    Q_OBJECT

public:
    int mode() const { return m_mode; }
    CDeviceTreeWidget *deviceTree() const { return m_tree; }
    QComboBox *typeCombo() const { return m_type; }
    QDateTimeEdit *beginEdit() const { return m_begin; }
    QDateTimeEdit *endEdit() const { return m_end; }
    QToolButton *searchButton() const { return m_search; }
    // The data of the current type item.
    int currentType() const;
    // The last item whose data equals type, else the first.
    void selectType(int type);

signals:
    void getSelectedChannels();
    void preSearchRecord();
    void noticeHasSelectedChannels(bool any);

public slots:
    virtual void onSearch() = 0;
    virtual void onGetedSearchedChannel(long device, int channel) = 0;
    void onChangeRecordPannelType(int mode);

protected:
    CPlaybackSearchForm(QWidget *parent, int treeUsage, const char *objectName);
    void showEvent(QShowEvent *event) override;
    // The time checks of both forms; shows the failure's toast and returns false.
    bool checkTimes();
    // A toast in this form's translation context.
    void toast(const QString &sourceText);

private:
    CDeviceTreeWidget *m_tree;
    QComboBox *m_type;
    QDateTimeEdit *m_begin;
    QDateTimeEdit *m_end;
    QToolButton *m_search;
    int m_mode = 0;
    bool m_sized = false;
};
