// Renders a scalable icon as the PNG sizes of the hicolor icon theme, at build time:
//   render_icons ICON.svg OUT_ROOT CONTEXT NAME
// writes OUT_ROOT/16x16/CONTEXT/NAME.png ... OUT_ROOT/256x256/CONTEXT/NAME.png. The icons are
// drawn in outlines only, so the pictures do not depend on the fonts of the building machine; an
// icon with live text is refused.
#include "framework/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_icons ICON.svg OUT_ROOT CONTEXT NAME\n");
        return 1;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QDir root(QString::fromLocal8Bit(argv[2]));
    const QString context = QString::fromLocal8Bit(argv[3]);
    const QString name = QString::fromLocal8Bit(argv[4]);

    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const QByteArray svg = file.readAll();
    if (svg.contains("<text")) {
        std::fprintf(stderr, "%s: has live text; turn it into outlines first\n", argv[1]);
        return 1;
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: is not a picture this renderer can draw\n", argv[1]);
        return 1;
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/%2").arg(size).arg(context);
        if (!root.mkpath(folder)) {
            std::fprintf(stderr, "%s: cannot be made\n", qPrintable(root.filePath(folder)));
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString out = root.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        // Every write and the flush are checked: a full disk fails the build instead of leaving a
        // short icon behind.
        SaveFile png(out);
        if (!png.Open() || !image.save(&png, "PNG") || !png.Commit()) {
            std::fprintf(stderr, "%s: cannot be written: %s\n", qPrintable(out),
                         qPrintable(png.ErrorString()));
            return 1;
        }
    }
    return 0;
}
