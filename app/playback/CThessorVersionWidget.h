#pragma once
// The "Version" tab of the record-plan page: the record-plan program's name and version as
// version.txt gave them when the version object read it, and its channel limit.

#include <QWidget>

class QLabel;

class CThessorVersionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CThessorVersionWidget(QWidget *parent = nullptr);

    QString nameText() const;
    QString channelsText() const;
    QString versionText() const;

private:
    QLabel *m_name;
    QLabel *m_channels;
    QLabel *m_version;
};
