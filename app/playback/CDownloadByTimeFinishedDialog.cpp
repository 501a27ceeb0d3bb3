#include "playback/CDownloadByTimeFinishedDialog.h"

#include <QToolButton>
#include <QVBoxLayout>

CDownloadByTimeFinishedDialog::CDownloadByTimeFinishedDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(15, 15, 15, 15);
    const QString texts[3] = {tr("Open file path"), tr("Continue download"), tr("Cancel")};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setText(texts[i]);
        m_buttons[i]->setObjectName(QStringLiteral("CommonToolButton"));
        m_buttons[i]->setFixedHeight(30);
        layout->addWidget(m_buttons[i]);
    }
    // One width for the three, 155 pixels or what the longest text needs in the skin's padding.
    int width = 155;
    for (QToolButton *b : m_buttons) {
        b->ensurePolished();
        width = qMax(width, b->sizeHint().width());
    }
    for (QToolButton *b : m_buttons)
        b->setFixedWidth(width);
    connect(m_buttons[0], &QToolButton::clicked, this, &CDownloadByTimeFinishedDialog::onOpenFileBtnClick);
    connect(m_buttons[1], &QToolButton::clicked, this, &CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick);
    connect(m_buttons[2], &QToolButton::clicked, this, &CDownloadByTimeFinishedDialog::onCancel);
}

QToolButton *CDownloadByTimeFinishedDialog::button(int choice) const
{
    return choice >= OpenFilePath && choice <= Cancel ? m_buttons[choice - 1] : nullptr;
}

void CDownloadByTimeFinishedDialog::onOpenFileBtnClick()
{
    choose(OpenFilePath);
}
void CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick()
{
    choose(ContinueDownload);
}
void CDownloadByTimeFinishedDialog::onCancel()
{
    choose(Cancel);
}

void CDownloadByTimeFinishedDialog::choose(int choice)
{
    m_choice = choice;
    close();
}
