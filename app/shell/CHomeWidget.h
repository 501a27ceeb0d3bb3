#pragma once
// The home page: three titled groups of large tiles, one per function page; a click asks the
// main window to open the page (the Monitor tile asks for the first free live page).

#include "widgets/CDropWidget.h"

class QIcon;
class CButtonPanel;

class CHomeWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CHomeWidget(QWidget *parent = nullptr);

    int addFunction(int group, const QString &caption, const QString &tip, const QIcon &icon, int id,
                    const QString &imageName);
    CButtonPanel *panel(int group) const;

signals:
    void selectedFuction(int id);

public slots:
    void onFuctionSelected(int id);

private:
    CButtonPanel *m_config;
    CButtonPanel *m_general;
    CButtonPanel *m_extensions;
};
