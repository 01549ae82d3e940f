#pragma once
// Plays one kept page of the print control on a painter: the notional page in twips is scaled
// into a target rectangle of the device (the preview's page picture or the printer's printable
// area), keeping its proportions.
#include "print/PrintDocument.h"

#include <QRectF>

class QPainter;

class PagePlayer {
public:
    // Draws the page's operations into target (device coordinates). Lines are never thinner than
    // one device dot, so they stay visible in a small preview.
    static void Play(QPainter& painter, const PrintDocument::Page& page, const QRectF& target);
    // Device units per twip when the page fits target.
    static double Scale(const QRectF& target);
    // Where a page goes in the printable area of a sheet (origin at its top-left corner): as large
    // as fits, centred across, at the top.
    static QRectF TargetOnPaper(const QSizeF& printable);
};
