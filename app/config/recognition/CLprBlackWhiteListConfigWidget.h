#pragma once
// "Black and White List Mode": the work mode of each plate list and how plates are matched
// against it (function 5). Exact excludes the other match options; while it is off at least
// one of them stays on; the lengths count only with plain characters.

#include "config/recognition/CLprConfigPage.h"
#include "config/recognition/LprRecordRules.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

class CLprBlackWhiteListConfigWidget : public CLprConfigPage
{
    Q_OBJECT

public:
    explicit CLprBlackWhiteListConfigWidget(QWidget *parent = nullptr);
    const LprListModeInfo &record() const { return m_record; }

protected:
    void showRecord() override;
    void storeForm() override;

private:
    struct ListControls
    {
        QButtonGroup *work = nullptr;   // ids: work mode 0 close, 1 off-line, 2 always
        QButtonGroup *length = nullptr; // ids 1 to 3
        QCheckBox *match[4] = {};       // exact, ignore Chinese, similar, plain
    };
    QGroupBox *buildList(ListControls &c, const QString &title, const char *groupName, const QString &suffix);
    LprRecordRules::ListModeForm formOf(const ListControls &c) const;
    void showForm(ListControls &c, const LprRecordRules::ListModeForm &form);
    void onMatchClicked(ListControls &c, int option);

    LprListModeInfo m_record{};
    ListControls m_white, m_black;
};
