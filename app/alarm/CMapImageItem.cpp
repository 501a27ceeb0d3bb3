/*
 * Shows a map as a marker: both constructors replace the text chosen by the base class with the
 * translated "Map" and the id or the element's "name", and drawIcon swaps the picture.
 */
#include "CMapImageItem.h"

#include <QPainter>

#include "CMapDocument.h"

CMapImageItem::CMapImageItem(const QString &id, bool editable, QGraphicsItem *parent)
    : CMapLabelItem(id, editable, parent)
{
    setText(QStringLiteral("%1:%2").arg(tr("Map"), id));
}

CMapImageItem::CMapImageItem(tinyxml2::XMLElement *element, bool editable, QGraphicsItem *parent)
    : CMapLabelItem(element, editable, parent)
{
    setText(QStringLiteral("%1:%2").arg(tr("Map"), CMapDocument::text(element, "name")));
}

void CMapImageItem::drawIcon(QPainter *painter)
{
    painter->drawPixmap(iconPos(), QPixmap(QStringLiteral(":/images/map.png")));
}
