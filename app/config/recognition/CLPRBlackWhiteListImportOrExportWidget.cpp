#include "CLPRBlackWhiteListImportOrExportWidget.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ProgramFolder.h"
#include "config/recognition/CLprFunctionClient.h"
#include "config/recognition/LprRecordRules.h"
#include "config/recognition/LprRecords.h"
#include "pagekit/ConfigFileDialogs.h"
#include "widgets/FancyMessageBox.h"

namespace {
const char *const kFileNames[2] = {"/WhiteList.csv", "/BlackList.csv"};
const char *const kSuffix[2] = {"White", "Black"};
// The library carries at most this many bytes of a request's text; a longer path would be cut
// and name another file, so it is refused.
constexpr int kPathRoom = 515;
} // namespace

CLPRBlackWhiteListImportOrExportWidget::CLPRBlackWhiteListImportOrExportWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CLPRBlackWhiteListImportOrExportWidget"));
    resize(764, 481);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(15);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(buildList(0, tr("White List")), 0, 0);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0);
    grid->addWidget(buildList(1, tr("Black List")), 2, 0);
    grid->setRowStretch(3, 1);
    connect(CLprFunctionClient::instance(), &CLprFunctionClient::answered, this,
            &CLPRBlackWhiteListImportOrExportWidget::onAnswer);
}

QWidget *CLPRBlackWhiteListImportOrExportWidget::buildList(int list, const QString &title)
{
    const QString suffix = QLatin1String(kSuffix[list]);
    auto *box = new QGroupBox(title, this);
    box->setObjectName(list == 0 ? QStringLiteral("groupBoxWhiteList") : QStringLiteral("groupBoxBlackList"));
    auto *grid = new QGridLayout(box);
    const auto tool = [&](const QString &name, const QString &text, int minWidth) {
        auto *b = new QToolButton(box);
        b->setObjectName(name + suffix);
        b->setText(text);
        b->setMinimumSize(minWidth, 25);
        return b;
    };
    const auto path = [&](const QString &name) {
        auto *edit = new QLineEdit(box);
        edit->setObjectName(name + suffix);
        edit->setEnabled(false);
        return edit;
    };
    grid->addWidget(new QLabel(tr("Import"), box), 0, 0);
    m_lists[list].importPath = path(QStringLiteral("lineEditImportPath"));
    grid->addWidget(m_lists[list].importPath, 0, 1);
    QToolButton *importBrowse = tool(QStringLiteral("toolButtonImportBrowse"), tr("Browse"), 75);
    grid->addWidget(importBrowse, 0, 2);
    QToolButton *import = tool(QStringLiteral("toolButtonImport"), tr("Import"), 75);
    grid->addWidget(import, 0, 3);
    grid->addWidget(new QLabel(tr("Export"), box), 1, 0);
    m_lists[list].exportPath = path(QStringLiteral("lineEditExportPath"));
    grid->addWidget(m_lists[list].exportPath, 1, 1);
    QToolButton *exportBrowse = tool(QStringLiteral("toolButtonExportBrowse"), tr("Browse"), 75);
    grid->addWidget(exportBrowse, 1, 2);
    QToolButton *exportList = tool(QStringLiteral("toolButtonExport"), tr("Export"), 75);
    grid->addWidget(exportList, 1, 3);
    QToolButton *model = tool(QStringLiteral("toolButtonExportModel"),
                              list == 0 ? tr("Export White Model") : tr("Export Black Model"), list == 0 ? 100 : 120);
    // Under the path and the buttons, as wide as its text needs.
    grid->addWidget(model, 2, 1, 1, 3, Qt::AlignRight);
    connect(importBrowse, &QToolButton::clicked, this, [this, list] { browseImport(list); });
    connect(exportBrowse, &QToolButton::clicked, this, [this, list] { browseExport(list); });
    connect(import, &QToolButton::clicked, this, [this, list] { transfer(list, true); });
    connect(exportList, &QToolButton::clicked, this, [this, list] { transfer(list, false); });
    connect(model, &QToolButton::clicked, this, [this, list] { exportModel(list); });
    return box;
}

void CLPRBlackWhiteListImportOrExportWidget::setDeviceChannel(long deviceId, int channel)
{
    m_device = deviceId;
    m_channel = channel;
}

void CLPRBlackWhiteListImportOrExportWidget::browseImport(int list)
{
    const QString file = ConfigFileDialogs::openFile(this, tr("Open File"),
                                                     (list == 0 ? tr("White List") : tr("Black List"))
                                                         + QStringLiteral("(*.csv)"));
    if (!file.isEmpty())
        m_lists[list].importPath->setText(file);
}

void CLPRBlackWhiteListImportOrExportWidget::browseExport(int list)
{
    const QString folder = ConfigFileDialogs::chooseFolder(this, tr("Open Directory"));
    if (!folder.isEmpty())
        m_lists[list].exportPath->setText(folder);
}

void CLPRBlackWhiteListImportOrExportWidget::transfer(int list, bool import)
{
    const QString chosen = (import ? m_lists[list].importPath : m_lists[list].exportPath)->text();
    if (chosen.isEmpty()) {
        FancyMessageBox::showToast(import ? tr("Please select a file.") : tr("Please select a path."));
        return;
    }
    const QString path = import ? chosen : chosen + QLatin1String(kFileNames[list]);
    if (path.toUtf8().size() > kPathRoom) {
        FancyMessageBox::showToast(tr("The path is too long."));
        return;
    }
    const int subCode = LprRecord::listSubCode(LprRecord::ListKind(list),
                                               import ? LprRecord::Import : LprRecord::Export);
    const quint64 ticket = CLprFunctionClient::instance()->get(m_device, m_channel, LPRBlackWhiteImportExportConfig, 0,
                                                               subCode, 0, path.toUtf8(), true);
    m_asked.insert(ticket, subCode);
}

void CLPRBlackWhiteListImportOrExportWidget::onAnswer(quint64 ticket, int result, const QByteArray &)
{
    const auto it = m_asked.constFind(ticket);
    if (it == m_asked.constEnd())
        return;
    const int subCode = *it;
    m_asked.erase(it);
    FancyMessageBox::showToast(LprRecordRules::listAnswerText(subCode, result));
}

bool CLPRBlackWhiteListImportOrExportWidget::exportTemplate(int list, const QString &folder)
{
    const QString source = programFolder() + QStringLiteral("/PlateModel") + QLatin1String(kFileNames[list]);
    const QString target = folder + QLatin1String(kFileNames[list]);
    return QFile::exists(source) && !QFile::exists(target) && QFile::copy(source, target);
}

void CLPRBlackWhiteListImportOrExportWidget::exportModel(int list)
{
    const QString folder = m_lists[list].exportPath->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showToast(tr("Please select a path."));
        return;
    }
    FancyMessageBox::showToast(exportTemplate(list, folder) ? tr("Export model success.") : tr("Export model failed."));
}
