#pragma once
// The IPv4 address field: four octet fields separated by dots that behave as one field.

#include <QWidget>

class QLabel;
class CMyIpPartLineEdit;

class CMyIpAddrEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CMyIpAddrEdit(QWidget *parent = nullptr);

    // Fills the octets from a dotted address; anything that is not a whole IPv4 address empties
    // all four.
    void setText(const QString &text);
    // The four octets joined by dots ("..." when empty).
    QString text() const;
    void setEnabled(bool enabled);
    CMyIpPartLineEdit *octet(int position) const { return m_parts[position]; }
    static bool isValidAddress(const QString &text);

signals:
    void textchanged(const QString &text);
    void textedited(const QString &text);

public slots:
    void onKeyPressLeftOrRight(int key, int position);
    void textchangedslot(const QString &text);
    void texteditedslot(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CMyIpPartLineEdit *m_parts[4];
    QLabel *m_dots[3];
};
