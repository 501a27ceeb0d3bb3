#pragma once
// The device's address service settings: an empty form with no command and no record. No tab
// offers it and nothing creates it.

#include <QWidget>

class CNetDHCPConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CNetDHCPConfig(QWidget *parent = nullptr);
    // Every direct child widget follows enabled.
    void setChildrenEnabled(bool enabled);
};
