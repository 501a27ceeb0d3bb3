#pragma once
// The title strip of boxed dialogs and panels: maximises to the work area of the screen that
// holds its window, restores, minimises, and on close hides the window and emits closed().

#include <QRect>

#include "CTitleBar.h"

class CDialogTitle : public CTitleBar
{
    Q_OBJECT

public:
    explicit CDialogTitle(QWidget *window);

    void setSkinPath(const QString &skinPath);
    void doMinimal() override;
    void doMaxNormal(bool maximize) override;
    void doClose() override;

signals:
    void closed();

private:
    QString m_skinPath;
    QRect m_normalGeometry;
};
