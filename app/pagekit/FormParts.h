#pragma once
// The style sheet names the parts of a page by their kind ("NormalControlButton",
// "ButtonPanelGroup"); the form's own name of a part stays in its "formName" property, by which
// the page and its tests find it.

#include <QWidget>

namespace FormParts {

inline void setStyleName(QWidget *w, const QString &styleName)
{
    if (!w->property("formName").isValid())
        w->setProperty("formName", w->objectName());
    w->setObjectName(styleName);
}

template <class T> T *find(const QObject *root, const char *formName)
{
    const QLatin1String name(formName);
    for (T *w : root->findChildren<T *>())
        if (w->objectName() == name || w->property("formName").toString() == name)
            return w;
    return nullptr;
}

} // namespace FormParts
