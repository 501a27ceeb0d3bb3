// The chosen language's translators as the program installs them: both files of every offered
// language load from the built translations folder, and Qt's own texts follow the language:
// the standard buttons, the line edit's menu and the file dialog.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/CLanguageTranslators.h"

class TestLanguageTranslators : public QObject
{
    Q_OBJECT

private slots:
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("SimpChinese") << "SimpChinese" << "取消" << "撤消(&U)" << "查找范围：";
        QTest::newRow("TradChinese") << "TradChinese" << "取消" << "復原(&U)" << "尋找於：";
        QTest::newRow("Russian") << "Russian" << "Отмена" << "&Отменить действие" << "Перейти к:";
        QTest::newRow("Portugues(Br)") << "Portugues(Br)" << "Cancelar" << "&Desfazer" << "Procurar em:";
        QTest::newRow("English") << "English" << "Cancel" << "&Undo" << "Look in:";
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, undo);
        QFETCH(QString, lookIn);
        CLanguageTranslators translators;
        translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"), language);
        QVERIFY2(translators.programLoaded(), qPrintable(language));
        QVERIFY2(translators.qtLoaded(), qPrintable(language + QStringLiteral("_Qt.qm")));

        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto *label = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), lookIn);
    }

    // Gone with the object: the texts are English again.
    void removedWithTheObject()
    {
        {
            CLanguageTranslators translators;
            translators.install(qEnvironmentVariable("KV_TOOLS_DIR") + QStringLiteral("/translations"),
                                QStringLiteral("Russian"));
            QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
                     QStringLiteral("Отмена"));
        }
        QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
                 QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestLanguageTranslators)
#include "tst_languagetranslators.moc"
