/*
 * Builds a row of four labels, a tag and a value each for user and time, with texts set once in
 * the constructor. Nothing here updates them; the object names are the way to find a label later.
 */
#include "CBottomWidget.h"

#include <QHBoxLayout>
#include <QLabel>

CBottomWidget::CBottomWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CBottomWidget"));
    setWindowTitle(tr("CBottomWidget"));
    resize(535, 30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    // Placed by hand, not by a layout of this widget, so the labels keep to x 10 to 421 however
    // wide the widget is stretched.
    box->setGeometry(10, 0, 411, 31);
    auto *layout = new QHBoxLayout(box);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        const char *name;
        QString text;
        bool centred;
    } labels[] = {{"labelUserTag", tr("User:"), true},
                  {"labelUser", tr("admin"), true},
                  {"labelTimeTag", tr("Time:"), true},
                  {"labelTime", tr("2014/12/20  12:00:00"), false}};
    for (const auto &l : labels) {
        auto *label = new QLabel(l.text, box);
        label->setObjectName(QLatin1String(l.name));
        if (l.centred)
            label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    setStyleSheet(QStringLiteral("QLabel{color:rgb(92,101,118);font-family:Arial Black;font-size:16px;}"));
}
