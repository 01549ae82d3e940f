/*
 * Turns stored PNG or SVG bytes into images of a requested pixel size and keeps them for
 * repainting. Picture bounds the size and returns the entry of that key if its size matches;
 * otherwise it drops the entry, decodes afresh and evicts the least recently used entries until
 * the new image fits. bytes_ has to equal the sum of the kept images, so entries leave only
 * through Forget or Clear. The stored bytes are not compared, so a caller whose picture changed
 * under the same key has to call Forget.
 */
#include "PictureCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace {
// Shrinks both sides by one factor so that the longer is at most kMaxSide, and never enlarges:
// 4096 by 1024 becomes 2048 by 512. Each side stays at least 1, even for an empty size. Applying
// it twice changes nothing more, which lets Picture compare an entry's size with wanted.
QSize Bounded(QSize size) {
    const int w = std::max(1, size.width()), h = std::max(1, size.height());
    const double scale = std::min(1.0, double(PictureCache::kMaxSide) / std::max(w, h));
    return QSize(std::max(1, int(std::lround(w * scale))), std::max(1, int(std::lround(h * scale))));
}

// A reference within the picture itself ("#id"), or data carried in it.
bool IsInside(QStringView reference) {
    const QStringView r = reference.trimmed();
    return r.isEmpty() || r.startsWith(QLatin1Char('#')) ||
           r.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// Every url(...) in text points inside the picture.
bool UrlsInside(QStringView text) {
    for (qsizetype at = text.indexOf(QLatin1String("url("), 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(QLatin1String("url("), at + 4, Qt::CaseInsensitive)) {
        QStringView rest = text.mid(at + 4).trimmed();
        if (rest.startsWith(QLatin1Char('"')) || rest.startsWith(QLatin1Char('\'')))
            rest = rest.mid(1);
        // Only the start of the reference decides: url(#g) is judged as #g and passes, url(a.png)
        // is refused. An empty url() is judged as its closing bracket and refused; with no closing
        // bracket the first character decides.
        if (!IsInside(rest.left(std::max<qsizetype>(1, rest.indexOf(QLatin1Char(')'))))) || rest.isEmpty())
            return false;
    }
    return !text.contains(QLatin1String("@import"), Qt::CaseInsensitive);
}
} // namespace

bool PictureCache::IsSelfContained(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // The editor's pictures declare no entities; an entity may name a file.
            if (!xml.entityDeclarations().isEmpty() || xml.text().contains(QLatin1String("ENTITY")))
                return false;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (xml.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
                return false;
            break;
        case QXmlStreamReader::StartElement:
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                // name() leaves out the prefix, so xlink:href is checked as well.
                if (attribute.name() == QLatin1String("href") && !IsInside(attribute.value()))
                    return false;
                if (!UrlsInside(attribute.value()))
                    return false;
            }
            break;
        case QXmlStreamReader::Characters:
            if (!UrlsInside(xml.text()))
                return false;
            break;
        default:
            break;
        }
    }
    // A parse error also ends the loop, and the picture is refused because its remainder was not
    // looked at.
    return !xml.hasError();
}

QImage PictureCache::Decode(const QByteArray& picture, const QString& format, QSize size) {
    size = Bounded(size);
    if (format == QLatin1String("png")) {
        QBuffer buffer;
        buffer.setData(picture);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize stored = reader.size();
        // The size comes from the PNG header, before the pixels are decoded; qint64 keeps the
        // product from overflowing.
        if (!stored.isValid() || qint64(stored.width()) * stored.height() > kMaxPngPixels)
            return {};
        reader.setScaledSize(size);
        return reader.read();
    }
    if (format == QLatin1String("svg")) {
        if (!IsSelfContained(picture))
            return {};
        QSvgRenderer renderer(picture);
        if (!renderer.isValid())
            return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    }
    return {};
}

QImage PictureCache::Picture(int key, const ContainerItem& item, QSize size) {
    const QSize wanted = Bounded(size);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.image.size() == wanted) {
        it->second.used = ++clock_;
        return it->second.image;
    }
    // Has to come before the new entry is stored, or the replaced image's bytes would stay counted
    // in bytes_.
    Forget(key);
    const QImage image = Decode(item.picture, item.pictureFormat, wanted);
    const qint64 bytes = image.sizeInBytes();
    if (image.isNull() || bytes > budget_)
        return image; // drawn this once, not kept
    MakeRoom(bytes);
    entries_[key] = Entry{image, ++clock_};
    bytes_ += bytes;
    return image;
}

void PictureCache::MakeRoom(qint64 bytes) {
    // Images of 2048 by 2048 at four bytes a pixel take 16 MiB each, so the default budget holds
    // four and a fifth evicts the one drawn longest ago.
    while (!entries_.empty() && bytes_ + bytes > budget_) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.used < b.second.used;
        });
        Forget(oldest->first);
    }
}

void PictureCache::Forget(int key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return;
    bytes_ -= it->second.image.sizeInBytes();
    entries_.erase(it);
}

void PictureCache::Clear() {
    entries_.clear();
    bytes_ = 0;
}
