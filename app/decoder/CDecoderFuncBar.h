#pragma once
// A small bar with the three scheme buttons save, save as and add tour plan on a rounded band.

#include <QFrame>

class QToolButton;

class CDecoderFuncBar : public QFrame
{
    Q_OBJECT

public:
    explicit CDecoderFuncBar(QWidget *parent = nullptr);
    ~CDecoderFuncBar() override;
    QSize minimumSizeHint() const override { return QSize(300, 52); }

signals:
    void savePreProgram();
    void saveAsPreProgram();
    void addTourPlan();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_buttons[3];
};
