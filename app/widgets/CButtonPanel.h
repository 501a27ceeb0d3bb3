#pragma once
// A titled row of picture tiles with a tip line that names the tile under the mouse.

#include <QWidget>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class CFunToolButton;

class CButtonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CButtonPanel(QWidget *parent = nullptr);

    int addButton(const QString &caption, const QString &tip, const QIcon &icon, int id, const QSize &size,
                  const QString &imageName);
    void setButtonHidden(int id, bool hidden);
    void setTitle(const QString &title);
    CFunToolButton *button(int id) const;
    QLabel *tipLabel() const { return m_tip; }
    // Sets the room above the row of tiles and the height of the tip line under it; a panel of
    // several groups stacked in a page of the window's default height takes less of both.
    void setRowRoom(int above, int tipHeight);
    // A caption of more than 14 characters has its first blank at position 5 or later replaced
    // by a line break.
    static QString wrapCaption(const QString &caption);

signals:
    void btnClicked(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup *m_group;
    QHBoxLayout *m_row;
    QGroupBox *m_box;
    QLabel *m_tip;
    QFrame *m_filler;
    int m_above = 20;
};
