#pragma once
// Shows an added device's name, its cloud serial and that serial as a QR code a phone can
// scan. The code is drawn with a quiet zone of four modules at a whole number of pixels per
// module, so every module keeps its size on screen.

#include <memory>

#include <QImage>

#include "widgets/CBoxDialog.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QrEncoder;

class CShowDimenCode : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CShowDimenCode(QWidget *parent = nullptr);
    ~CShowDimenCode() override;

    void setDeviceId(long id) { m_deviceId = id; }
    // The picture of the code for a text (null when it cannot be encoded), at most side pixels.
    QImage codeImage(const QByteArray &text, int side);
    const QImage &shownImage() const { return m_image; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *serialEdit() const { return m_serial; }
    QLabel *codeLabel() const { return m_code; }

public slots:
    void onBtnClose() { close(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    long m_deviceId = 0;
    std::unique_ptr<QrEncoder> m_encoder;
    QImage m_image;
    QLineEdit *m_name;
    QLineEdit *m_serial;
    QLabel *m_caption;
    QLabel *m_code;
    QToolButton *m_close;
};
