/*
 * Builds the form that asks for a picture file and a map name, and reports both through addMap.
 * The path reaches its read-only field from Browse or setPicturePath, while the name is typed. OK
 * copies both fields into the members, refuses an empty one with a toast, and otherwise emits the
 * signal and closes. Choosing the picture is a static step of its own, so it can be used without
 * this dialog, and a process-wide hook can answer it in place of the file dialog.
 */
#include "CEditMapSources.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/CFileDialog.h"
#include "widgets/FancyMessageBox.h"

namespace {
// Shared by the whole process and null by default; while it is set, choosePicture opens no file
// dialog for any caller.
CEditMapSources::PictureHook s_hook = nullptr;
} // namespace

CEditMapSources::CEditMapSources(QWidget *parent)
    : CBoxDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Add Map"));
    resize(545, 182);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(10);
    grid->setContentsMargins(40, 60, 40, 20);
    auto *label = new QLabel(tr("Picture"), this);
    label->setObjectName(QStringLiteral("label"));
    m_filePath = new QLineEdit(this);
    m_filePath->setObjectName(QStringLiteral("filepath"));
    m_filePath->setMinimumHeight(25);
    // Typing is blocked, so the text changes only through Browse, setPicturePath or code that uses
    // pathEdit.
    m_filePath->setReadOnly(true);
    m_filePath->setContextMenuPolicy(Qt::NoContextMenu);
    auto *browse = new QPushButton(tr("Browse"), this);
    browse->setMinimumSize(100, 25);
    auto *label2 = new QLabel(tr("Name"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    m_mapName = new QLineEdit(this);
    m_mapName->setObjectName(QStringLiteral("mapName"));
    m_mapName->setMinimumHeight(25);
    m_mapName->setMaximumWidth(150);
    m_mapName->setContextMenuPolicy(Qt::NoContextMenu);
    m_mapName->setMaxLength(kMaxNameLength);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(15);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setMinimumSize(80, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setMinimumSize(80, 25);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    grid->addWidget(label, 0, 0, 1, 1);
    grid->addWidget(m_filePath, 0, 1, 1, 3);
    grid->addWidget(browse, 0, 4, 1, 1);
    grid->addWidget(label2, 1, 0, 1, 1);
    grid->addWidget(m_mapName, 1, 1, 1, 3);
    grid->addLayout(row, 2, 0, 1, 5);
    connect(ok, &QPushButton::clicked, this, &CEditMapSources::on_ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &CEditMapSources::on_cancel_clicked);
    connect(browse, &QPushButton::clicked, this, &CEditMapSources::on_browse_clicked);
    finishForm(QStringLiteral("CEditMapSources"));
}

void CEditMapSources::setPicturePath(const QString &path)
{
    m_filePath->setText(path);
}

void CEditMapSources::on_ok_clicked()
{
    // Both members are filled before the checks, so picturePath and mapName return the last
    // attempt even when it was refused.
    m_path = m_filePath->text();
    m_name = m_mapName->text();
    if (m_path.isEmpty()) {
        FancyMessageBox::showToast(tr("The path of picture is empty!"));
        return;
    }
    if (m_name.isEmpty()) {
        FancyMessageBox::showToast(tr("The name of picture is empty!"));
        return;
    }
    // The signal goes out before accept, so a directly connected receiver runs while the dialog is
    // still open. It returns nothing, so the dialog closes with the accepted result whatever the
    // receiver makes of the name or picture.
    emit addMap(m_path, m_name);
    accept();
}

void CEditMapSources::on_cancel_clicked()
{
    reject();
}

void CEditMapSources::on_browse_clicked()
{
    // The field takes whatever choosePicture returns; an empty answer empties it, and OK then
    // refuses until a picture is chosen again.
    m_filePath->setText(choosePicture(this));
}

QString CEditMapSources::choosePicture(QWidget *parent)
{
    if (s_hook)
        return s_hook();
    return CFileDialog::getOpenFileName(parent, tr("Browse"), QDir::currentPath(),
                                        QStringLiteral("*.png *.xpm *.jpg *.bmp"));
}

void CEditMapSources::setPictureHook(PictureHook hook)
{
    s_hook = hook;
}
