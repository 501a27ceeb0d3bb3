#pragma once
// The search table's network-settings editor: address, port, mask, gateway and the device's
// log-in, sent to a found device without logging in to it. The fields are checked before
// anything is sent; the library call runs on a worker thread, OK stays disabled until its
// answer, and the answer goes to the row the request was made for.

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class CModifyIPWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CModifyIPWidget(QWidget *parent = nullptr);

    void setRow(int row) { m_row = row; }
    void setSearchKey(const QString &key) { m_searchKey = key; }
    void setAddress(const QString &text);
    void setPort(int port);
    void setMask(const QString &text);
    void setGateway(const QString &text);

    int row() const { return m_row; }
    QString searchKey() const { return m_searchKey; }
    QString addressText() const;
    int port() const;
    QString maskText() const;
    QString gatewayText() const;

    QLineEdit *addressEdit() const { return m_ip; }
    QLineEdit *portEdit() const { return m_port; }
    QLineEdit *maskEdit() const { return m_mask; }
    QLineEdit *gatewayEdit() const { return m_gateway; }
    QLineEdit *userEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QToolButton *okButton() const { return m_ok; }
    bool requestPending() const { return m_pending; }

    // The text of an address field: what the input mask shows, without its blanks.
    static QString maskedText(const QLineEdit *edit);

signals:
    void ipSaved(int row, const QString &address, int port, const QString &mask, const QString &gateway);

public slots:
    void onSave();

private:
    void onAnswer(int result, int row, const QString &address, int port, const QString &mask, const QString &gateway);

    QString m_searchKey;
    int m_row = -1;
    bool m_pending = false;
    QLineEdit *m_ip;
    QLineEdit *m_port;
    QLineEdit *m_mask;
    QLineEdit *m_gateway;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QToolButton *m_ok;
};
