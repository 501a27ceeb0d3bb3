#pragma once
// A box a program runs with exec() (a message box, a question), reached while it is open: at is
// called with it once it shows, then it is closed as Escape closes it and the call that opened
// it returns.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace ModalBox {

// False when opens showed no box.
inline bool whileOpen(const std::function<void()> &opens, const std::function<void(QWidget *)> &at)
{
    bool reached = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (reached || !box || !box->isVisible())
            return;
        reached = true;
        poll.stop();
        at(box);
        if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
        else
            box->close();
    });
    poll.start();
    opens();
    return reached;
}

} // namespace ModalBox
