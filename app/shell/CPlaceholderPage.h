#pragma once
// Stands for a function page that is not built yet: it names the page and says so. The page
// factory hands it out under the page's id until the real page takes its place.

#include "widgets/CDropWidget.h"

class CPlaceholderPage : public CDropWidget
{
    Q_OBJECT

public:
    CPlaceholderPage(int id, const QString &title, QWidget *parent = nullptr);

    int pageId() const { return m_id; }
    // A live page's window count (what the tab bar stores for the next start).
    int windowMode() const { return m_windowMode; }

private:
    int m_id;
    int m_windowMode = 4;
};
