#pragma once
// Qt's own texts as a program shows them in each of its languages once <Language>_Qt.qm is
// installed: the standard Cancel button and the first entry (Undo) of a line edit's menu.

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <memory>

namespace QtOwnTexts {

struct Texts
{
    QString cancel;
    QString undo;
};

// What the translations of each language show; English for a language not listed.
inline Texts expected(const QString &language)
{
    if (language == QLatin1String("SimpChinese"))
        return {QStringLiteral("取消"), QStringLiteral("撤消(&U)")};
    if (language == QLatin1String("TradChinese"))
        return {QStringLiteral("取消"), QStringLiteral("復原(&U)")};
    if (language == QLatin1String("Russian"))
        return {QStringLiteral("Отмена"), QStringLiteral("&Отменить действие")};
    if (language == QLatin1String("Portugues(Br)"))
        return {QStringLiteral("Cancelar"), QStringLiteral("&Desfazer")};
    return {QStringLiteral("Cancel"), QStringLiteral("&Undo")};
}

// What Qt's widgets show now.
inline Texts shown()
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return {buttons.button(QDialogButtonBox::Cancel)->text(),
            menu->actions().isEmpty() ? QString() : menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0)};
}

} // namespace QtOwnTexts
