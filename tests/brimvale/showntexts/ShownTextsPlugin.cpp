// A Qt generic plugin that a test loads into the real updater (QT_QPA_GENERIC_PLUGINS=showntexts):
// it watches the updater's windows, writes every text they show to the file KV_SHOWN_TEXTS (one
// "window<TAB>what<TAB>text" line each, escaped "\n"), and answers the message boxes in turn by
// pressing the button whose index KV_SHOWN_ANSWERS lists (comma separated, one per box). Once the
// answers are used up it presses the dialog's own Cancel button, which ends the updater.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

namespace {

class ShownTextsWatcher : public QObject
{
public:
    ShownTextsWatcher()
    {
        m_out.setFileName(qEnvironmentVariable("KV_SHOWN_TEXTS"));
        for (const QString &a : qEnvironmentVariable("KV_SHOWN_ANSWERS").split(QLatin1Char(','), Qt::SkipEmptyParts))
            m_answers << a.toInt();
        connect(&m_poll, &QTimer::timeout, this, &ShownTextsWatcher::poll);
        m_poll.start(50);
    }

private:
    void note(const QString &window, const QString &what, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        QString line = window + QLatin1Char('\t') + what + QLatin1Char('\t') + text;
        line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        if (m_seen.contains(line))
            return;
        m_seen.insert(line);
        if (m_out.isOpen() || m_out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            m_out.write(line.toUtf8() + '\n');
            m_out.flush();
        }
    }

    void noteWindow(const QString &window, QWidget *top)
    {
        note(window, QStringLiteral("window title"), top->windowTitle());
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        for (QWidget *w : std::as_const(widgets)) {
            if (!w->isVisible())
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                note(window, QStringLiteral("label"), label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                note(window, QStringLiteral("button"), button->text());
            note(window, QStringLiteral("tool tip"), w->toolTip());
        }
    }

    void poll()
    {
        QWidget *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("brimvaleClass"))
                noteWindow(QStringLiteral("dialog"), dialog = top);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible() || box == m_answered)
                continue;
            noteWindow(QStringLiteral("message box %1").arg(++m_boxes), box);
            m_answered = box;
            const QList<QAbstractButton *> buttons = box->buttons();
            const int index = m_answers.isEmpty() ? int(buttons.size()) - 1 : m_answers.takeFirst();
            if (index >= 0 && index < buttons.size()) {
                QAbstractButton *press = buttons.at(index);
                QTimer::singleShot(0, press, [press] { QTest::mouseClick(press, Qt::LeftButton); });
            }
            return;
        }
        if (dialog && m_answers.isEmpty() && m_boxes > 0 && !m_closing) {
            // What the dialog shows after the last answer, then the operator's Cancel.
            m_closing = true;
            QTimer::singleShot(300, dialog, [this, dialog] {
                noteWindow(QStringLiteral("dialog"), dialog);
                if (auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel")))
                    QTest::mouseClick(cancel, Qt::LeftButton);
            });
        }
    }

    QFile m_out;
    QList<int> m_answers;
    QSet<QString> m_seen;
    QTimer m_poll;
    QPointer<QMessageBox> m_answered;
    int m_boxes = 0;
    bool m_closing = false;
};

} // namespace

class ShownTextsPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "showntexts.json")
public:
    QObject *create(const QString &, const QString &) override { return new ShownTextsWatcher; }
};

#include "ShownTextsPlugin.moc"
