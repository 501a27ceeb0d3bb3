#pragma once
// The decoder page: decoders laid out on the TV wall as screens, kept as named schemes of the
// logged-in user (DecoderXml.xml in the user's folder). Decoders are dragged from the decoder
// tree onto the wall in edit mode; a screen's double-click or "Preview" opens the decoder's
// output box, where camera channels dragged from the camera tree are assigned to its outputs.
// The page itself sends nothing to devices.

#include <QPointer>

#include <functional>
#include <memory>

#include "decoder/CDecoderDisplayBox.h"
#include "widgets/CDropWidget.h"

class CDigiChannelCfgPanel;
class CDrawerBox;
class CMyFilterTreeView;
class CXmlDecoderPreProgramManager;
class QComboBox;
class QGraphicsView;
class QMenu;
class QToolButton;
class QTVWallScene;
struct DecoderProgram;

class CDecCofingPanel : public CDropWidget
{
    Q_OBJECT

public:
    explicit CDecCofingPanel(QWidget *parent = nullptr);
    ~CDecCofingPanel() override;

    // "New Scheme 1" ... "New Scheme 256": the first that exists() refuses, else the last.
    static QString defaultSchemeName(const std::function<bool(const QString &)> &exists);
    Q_INVOKABLE bool isSchemeNameExist(const QString &name) const;
    // The context menu of a decoder (nAuto 1: a screen on the wall, 0: the decoder tree).
    QMenu *buildMenu(int nAuto);
    // The name dialog; tests answer it without a dialog.
    using NameAsker = std::function<QString(QWidget *parent, const QString &proposal, bool *ok)>;
    void setNameAsker(NameAsker asker) { m_askName = std::move(asker); }

    QTVWallScene *scene() const { return m_pScene; }
    QComboBox *schemeBox() const { return m_comboBox; }
    QGraphicsView *wallView() const { return m_view; }
    QToolButton *newButton() const { return m_btnNew; }
    QToolButton *modifyButton() const { return m_btnModify; }
    QToolButton *deleteButton() const { return m_btnDelete; }
    QToolButton *saveButton() const { return m_btnSave; }
    CMyFilterTreeView *decoderTree() const { return m_pDecoderTree; }
    CMyFilterTreeView *cameraTree() const { return m_pCameraTree; }
    CDecoderDisplayBox *displayBox() const { return m_pDisplayBox; }
    CDigiChannelCfgPanel *digiPanel() const { return m_pDigiPanel; }
    CXmlDecoderPreProgramManager *schemes() const { return m_pXmlManager.get(); }
    DecoderProgram *currentScheme() const { return m_curProgram; }
    bool editing() const { return m_bEdit; }
    bool modified() const { return m_bModified; }

    void setVisible(bool visible) override;

public slots:
    void onTreeItemPressed(class QTreeWidgetItem *) {}
    void onTreeDecoderShow();
    void onTreeDecoderConfig();
    void onRemoveWnd();
    void onMenuTriggered(class QAction *action);
    void onNewScheme();
    void onModify(bool bModify);
    void onModify() { onModify(true); }
    void onRemoveScheme();
    void onSaveLayout() {}
    void onSavePreProgram(bool bHandle);
    void onSavePreProgram() { onSavePreProgram(true); }
    void onComboScheme(int nIndex);
    void onShowDecoderDisplay(long decId);
    void onShowDigiChlCfg(long decId);
    void onShowDecRightMenu(long decId, int nAuto);
    void onShowDecRightMenu(long decId) { onShowDecRightMenu(decId, 1); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initTrees();
    void loadSchemes();
    DecoderProgram *schemeAt(int index) const;

    CDrawerBox *m_drawer;
    CMyFilterTreeView *m_pDecoderTree = nullptr;
    CMyFilterTreeView *m_pCameraTree = nullptr;
    QTVWallScene *m_pScene;
    QGraphicsView *m_view;
    QComboBox *m_comboBox;
    QToolButton *m_btnNew, *m_btnModify, *m_btnDelete, *m_btnSave;
    QPointer<CDecoderDisplayBox> m_pDisplayBox;
    bool m_bDigiVisible = false;
    CDigiChannelCfgPanel *m_pDigiPanel = nullptr;
    std::unique_ptr<CXmlDecoderPreProgramManager> m_pXmlManager;
    int m_menuDecId = -1;
    DecoderProgram *m_curProgram = nullptr;
    bool m_bModified = false;
    bool m_bEdit = false;
    bool m_bNew = false;
    NameAsker m_askName;
};
