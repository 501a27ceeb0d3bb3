#pragma once
// One octet field of the IPv4 address editor: up to three digits 0-255; a dot, a full octet or
// the arrow keys at its ends move on to the neighbouring octet.

#include <QLineEdit>

class CMyIpPartLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    CMyIpPartLineEdit(QWidget *parent, int position);

    void setNextField(CMyIpPartLineEdit *next) { m_next = next; }
    int position() const { return m_position; }

signals:
    void keyPressLeftOrRight(int key, int position);

public slots:
    void text_edited(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void focusNext();

    CMyIpPartLineEdit *m_next = nullptr;
    int m_position;
};
