#pragma once
// The TV wall of the decoder page: the scheme on show as one screen per decoder window. In edit
// state a decoder dragged from the decoder tree is added where it is dropped; screens follow
// their decoders' connection state; their double- and right-clicks are passed on with the
// decoder's id. The scene keeps no scheme of its own: the scheme list owns it.

#include <QGraphicsScene>
#include <QMap>

struct DecoderProgram;
class CDecoderItem;

class QTVWallScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit QTVWallScene(QObject *parent = nullptr);
    ~QTVWallScene() override;

    void loadScheme(DecoderProgram *scheme);
    DecoderProgram *currentScheme() const { return m_scheme; }
    void setEditStatus(bool on);
    bool editStatus() const { return m_edit; }
    bool removeScreen(long deviceId);
    CDecoderItem *screenOf(long deviceId) const { return m_screens.value(deviceId); }
    int screenCount() const { return m_screens.size(); }
    virtual QStringList mimeTypes() const;

signals:
    void doubleClicked(long decId);
    void rightClicked(long decId);

public slots:
    void clear();
    // Forgets the scheme too (before the scheme list frees it).
    void forgetScheme();
    void onDeviceDisconnect(long deviceId);
    void onDeviceConnect(long deviceId);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    CDecoderItem *addScreen(CDecoderItem *item);

    DecoderProgram *m_scheme = nullptr;
    bool m_decoderDrag = false;
    bool m_edit = false;
    QMap<long, CDecoderItem *> m_screens;
};
