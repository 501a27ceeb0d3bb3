#pragma once
// A tool button with a buddy widget that is shown exactly while the button is checked.

#include <QPointer>
#include <QToolButton>

class CMyToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CMyToolButton(const QString &text, QWidget *parent = nullptr);

    void setBuddyWidget(QWidget *buddy);
    QWidget *buddyWidget() const { return m_buddy; }

protected:
    void checkStateSet() override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPointer<QWidget> m_buddy;
    QMetaObject::Connection m_link;
};
