#pragma once
// The pattern of the plate camera dialog's tabs: a page of one function's record that reads it
// at every showing and sends it with its Apply button. The page's record is its working copy;
// the library gets a copy of its own (CLprFunctionClient). A read replaces the record and the
// widgets only when its result says it was read, and only the answer to the page's latest
// read for the device and channel it is bound to; each result shows the page's toast, but for
// a failed read of a function the library does not carry out on the camera.

#include <QWidget>

class QToolButton;

class CLprConfigPage : public QWidget
{
    Q_OBJECT

public:
    // The toasts of a read and of a write, success first; an empty text shows nothing.
    struct Toasts
    {
        const char *getSuccess, *getFailed, *setSuccess, *setFailed;
    };

    void setDeviceChannel(long deviceId, int channel);
    long deviceId() const { return m_device; }
    int channel() const { return m_channel; }
    bool hasRecord() const { return m_read; }

protected:
    CLprConfigPage(QWidget *parent, const char *name, int function, void *record, int length, Toasts toasts);
    // Creates the Apply button ("toolButtonApply") wired to apply(), captioned `text` (the
    // page's own tr("Apply"), so that each page's context holds its caption).
    QToolButton *applyButton(const QString &text);

    // Fill the widgets from the record, and the record from the widgets.
    virtual void showRecord() = 0;
    virtual void storeForm() = 0;
    // After the answer to a write.
    virtual void saved(bool ok) { Q_UNUSED(ok); }
    void apply();
    void showEvent(class QShowEvent *event) override;

private:
    void onAnswer(quint64 ticket, int result, const QByteArray &record);
    void toast(const char *text);

    int m_function;
    void *m_record;
    int m_length;
    Toasts m_toasts;
    const char *m_context;
    long m_device = 0;
    int m_channel = 0;
    bool m_read = false;
    quint64 m_get = 0;
    quint64 m_set = 0;
    long m_askedDevice = 0;
    int m_askedChannel = 0;
};
