#pragma once
// One tile of the tours page: the project's caption, a close button that asks to remove the
// project and the picture of its window split, which asks to edit it when clicked. A caption
// longer than the room beside the close button is elided, whole in its tool tip.

#include <QWidget>

#include "core/CGlobalLogic.h"

class CTourNodeWnd;
class QLabel;
class QToolButton;

class CTourNodeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTourNodeWidget(QWidget *parent = nullptr);

    void setProjectInfo(int id, const Zabrel_ProjectInfo &project);
    int projectId() const { return m_id; }
    QString caption() const;
    CTourNodeWnd *drawingArea() const { return m_area; }
    QToolButton *closeButton() const { return m_close; }

signals:
    void edit(int id);
    void remove(int id);

public slots:
    void onClose();
    void onEdit();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCaption();

    QString m_caption;
    QLabel *m_title = nullptr;
    QToolButton *m_close = nullptr;
    CTourNodeWnd *m_area = nullptr;
    int m_id = -1;
};
