#pragma once
// "Led Config": what the camera's two-line LED screen shows when idle and when busy, for the
// entry ("In") and for the exit ("Out") role, and the camera's audio (function 3). The page
// edits one role at a time; both roles travel in every write. The rules are LprRecordRules'.

#include "config/recognition/CLprConfigPage.h"
#include "config/recognition/LprRecordRules.h"

class CLprLedScreenLabel;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CLPRLedShowConfigWidget : public CLprConfigPage
{
    Q_OBJECT

public:
    explicit CLPRLedShowConfigWidget(QWidget *parent = nullptr);
    const LprLedSetConfig &record() const { return m_record; }
    CLprLedScreenLabel *preview(int state) const { return m_previews[state]; }
    QCheckBox *checkBox(int group, int contentType) const { return m_checks[group][contentType]; }

protected:
    void showRecord() override;
    void storeForm() override;
    void saved(bool ok) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The record's items of the role shown, and their previews.
    void showRoleItems();
    LprRecordRules::LedContentForm form() const;
    void showForm(const LprRecordRules::LedContentForm &form);
    void onCheckClicked(int id);
    void setRole(int role);
    void applyContentMask();
    void refreshPreview();

    LprLedSetConfig m_record{};
    int m_role = LprRecordRules::EntryRole;
    QCheckBox *m_audio = nullptr;
    QRadioButton *m_in = nullptr;
    QRadioButton *m_out = nullptr;
    QCheckBox *m_checks[4][8] = {};
    QLineEdit *m_custom[4] = {};
    CLprLedScreenLabel *m_previews[2] = {};
    QPair<QString, QString> m_shown[2]; // the preview lines of the last read or write
};
