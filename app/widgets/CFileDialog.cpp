#include "CFileDialog.h"

#include <QAbstractItemModel>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

#include "CFileDialogEntries.h"

namespace {
// Room around the widest place of the side bar: the view's frame and a hand's breadth.
constexpr int kSideBarSpare = 16;

int headerNeed(const QHeaderView *header, int section)
{
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.section = section;
    opt.text = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    opt.textAlignment = header->defaultAlignment();
    opt.iconAlignment = Qt::AlignVCenter;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        opt.sortIndicator = QStyleOptionHeader::SortDown;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
}
} // namespace

CFileDialog::CFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // Dates, sizes and the folders' type in the program's language (Qt's own dialog only).
    setProxyModel(new CFileDialogEntries(this));
    // The entries of a folder arrive after the dialog is shown: their columns widen then.
    if (auto *model = findChild<QFileSystemModel *>())
        connect(model, &QFileSystemModel::directoryLoaded, this, [this] {
            if (isVisible())
                fitTexts();
        });
}

QString CFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter)
{
    CFileDialog dialog(parent, caption, directory, filter);
    dialog.setFileMode(ExistingFile);
    if (dialog.exec() != Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString CFileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                                          Options options)
{
    CFileDialog dialog(parent, caption, directory);
    dialog.setFileMode(Directory);
    dialog.setOptions(options | ShowDirsOnly);
    if (dialog.exec() != Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void CFileDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    fitTexts();
}

void CFileDialog::fitTexts()
{
    auto *sideBar = findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = findChild<QSplitter *>(QStringLiteral("splitter"));
    auto *details = findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!sideBar || !splitter || !details || splitter->count() < 2)
        return; // the desktop's own dialog

    // The side bar as wide as its widest place.
    int places = 0;
    if (QAbstractItemModel *model = sideBar->model())
        for (int row = 0; row < model->rowCount(); ++row)
            places = qMax(places, sideBar->sizeHintForIndex(model->index(row, 0)).width());
    const QList<int> sizes = splitter->sizes();
    const int side = qMax(sizes.value(0), places + 2 * sideBar->frameWidth() + kSideBarSpare);

    // Each column as wide as its title and its widest entry shown.
    QHeaderView *header = details->header();
    if (header->model())
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const int need = qMax(headerNeed(header, section),
                                  static_cast<const QAbstractItemView *>(details)->sizeHintForColumn(section));
            if (header->sectionSize(section) < need)
                header->resizeSection(section, need);
        }
    // The columns side by side, beside the side bar: the dialog grows by what is missing,
    // within the screen.
    const int columns = header->length() + 2 * details->frameWidth() + details->verticalScrollBar()->sizeHint().width();
    const int rest = qMax(sizes.value(1), columns);
    const int need = side + splitter->handleWidth() + rest;
    if (splitter->width() < need) {
        QSize size = this->size() + QSize(need - splitter->width(), 0);
        if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size());
        resize(size);
    }
    if (side != sizes.value(0) || rest != sizes.value(1))
        splitter->setSizes({side, rest});
}
