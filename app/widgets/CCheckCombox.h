#pragma once
// A drop-down list whose items are ticked one by one, with an optional all item (ids -100,
// -100) that ticks or clears every other item. Each item keeps "id:group:state" in its user
// role and shows its state as its icon.

#include <QComboBox>

class CCheckCombox : public QComboBox
{
    Q_OBJECT

public:
    explicit CCheckCombox(QWidget *parent = nullptr);

    void addCheckItem(const QString &text, bool checked, int id, int group);
    void setItemChecked(int index, bool checked);
    void toggleItem(int index);
    bool isItemChecked(int index) const;
    bool isAllItem(int index) const;

signals:
    void checkedStateChange(int index, bool checked);

public slots:
    void onCheckedStateChange(int index, bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void hidePopup() override;
};
