#pragma once
// A one-line filter box: a line edit with the grey hint "Filter" and a clear button inside its
// end that fades in while there is text. Every edit by the operator (not text set by code) is
// reported as filterChanged.

#include <QString>
#include <QWidget>

class HintLineEdit;
class IconButton;

class FilterWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFadeMs = 160;

    // Layout mode 0: the edit keeps its preferred width at the right end; 1: it fills the box.
    explicit FilterWidget(QWidget *parent = nullptr, int layoutMode = 0);

    QString text() const;
    void setText(const QString &text);
    void setFixedHeight(int height);
    bool refuseFocus() const;
    void setRefuseFocus(bool refuse);

    HintLineEdit *editor() const { return m_editor; }
    IconButton *clearButton() const { return m_button; }

    // The clear button's icon: the theme's, else the program's image, else one drawn here.
    static QIcon clearIcon(Qt::LayoutDirection direction);

signals:
    void filterChanged(const QString &text);

public slots:
    void reset();
    void checkButton(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fadeButton(bool show);

    HintLineEdit *m_editor;
    IconButton *m_button;
    QString m_lastText;
};
