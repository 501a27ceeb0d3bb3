#pragma once
// The icon of a sub-map (or of a linked map) on a map scene: a marker with the map picture and
// the text "Map:<name>"; a double click opens that map.

#include "CMapLabelItem.h"

class CMapImageItem : public CMapLabelItem
{
    Q_OBJECT

public:
    CMapImageItem(const QString &id, bool editable, QGraphicsItem *parent = nullptr);
    CMapImageItem(tinyxml2::XMLElement *element, bool editable, QGraphicsItem *parent = nullptr);

protected:
    void drawIcon(QPainter *painter) override;
};
