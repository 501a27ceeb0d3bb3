#pragma once
// The device's multicast settings: an empty form with no command and no record. No tab offers
// it and nothing creates it.

#include <QWidget>

class CNetMultiCast : public QWidget
{
    Q_OBJECT
public:
    explicit CNetMultiCast(QWidget *parent = nullptr);
    // Every direct child widget follows enabled.
    void setChildrenEnabled(bool enabled);
};
