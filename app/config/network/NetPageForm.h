#pragma once
// The form of a network service page: one grid (spacing 6, rows 15 apart, 40 pixels from the
// left and the top) and the named labels, editors, boxes and lists the pages place in it.
// Texts come translated from the page; the names are the ones the tests find them by.

#include <QString>
#include <initializer_list>

class CMyIpAddrEdit;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class NetPageForm
{
public:
    explicit NetPageForm(QWidget *page, int verticalSpacing = 15);

    QGridLayout *grid() const { return m_grid; }

    QLabel *label(const char *name, const QString &text, int row, int column, int columnSpan = 1);
    // A line edit at most maxWidth wide (0: no bound) with an optional length limit.
    QLineEdit *lineEdit(const char *name, int row, int column, int maxWidth = 150, int maxLength = 0);
    // A line edit that shows its text masked.
    QLineEdit *passwordEdit(const char *name, int row, int column, int maxWidth = 150, int maxLength = 0);
    QCheckBox *checkBox(const char *name, const QString &text, int row, int column, int columnSpan = 1);
    QComboBox *comboBox(const char *name, int row, int column, int maxWidth = 150);
    CMyIpAddrEdit *addressEdit(const char *name, int row, int column);
    // A labelled row: the label in column 0 and a line edit in column 1.
    QLineEdit *row(const char *labelName, const QString &text, const char *editName, int row, int maxLength = 0);
    // Spacers that keep the form in the top left corner.
    void spacers(int horizontalRow, int horizontalColumn, int verticalRow, int verticalColumn);

    // Enables or disables the editors an enable box governs.
    static void setEnabled(std::initializer_list<QWidget *> widgets, bool enabled);

private:
    QWidget *m_page;
    QGridLayout *m_grid;
};
