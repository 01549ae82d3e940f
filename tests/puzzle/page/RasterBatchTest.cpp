// The batch puts fills and pictures on an image row by row; the image must be exactly the one
// QPainter paints call by call, whatever the overlaps, shift, clip and edges.
#include "page/RasterBatch.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <functional>
#include <random>

namespace {

// Makes one random pixel fit for a premultiplied image. About a quarter come out fully transparent
// and a quarter opaque (3/4 of the draws times 1/3), and the rest take an alpha from 0 to 255, so
// blending meets its two extremes often.
QRgb Premultiplied(std::mt19937& random) {
    const int a = std::uniform_int_distribution<int>(0, 3)(random) == 0
                      ? 0
                      : std::uniform_int_distribution<int>(0, 2)(random) == 0 ? 255
                                                                              : int(random() % 256);
    // Premultiplied colour may not exceed its alpha, so the modulo keeps each channel in 0..a:
    // with a = 100 the highest value is 100.
    auto channel = [&] { return a == 0 ? 0 : int(random() % (a + 1)); };
    return qRgba(channel(), channel(), channel(), a);
}

// Fills an image with noise, so that a pixel painted wrongly or left out is unlikely to match by
// chance. RGB32 pixels get a full alpha byte; the other format gets valid premultiplied values.
QImage Background(QImage::Format format, std::mt19937& random) {
    QImage image(157, 93, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, format == QImage::Format_RGB32 ? (0xff000000u | (random() & 0xffffff))
                                                                : Premultiplied(random));
    return image;
}

// The two lists run in parallel: entry i of each is the same operation with the same arguments,
// once for QPainter and once for the batch.
struct Painting {
    std::vector<std::function<void(QPainter&)>> byPainter;
    std::vector<std::function<void(RasterBatch&)>> byBatch;
};

Painting RandomOps(std::mt19937& random) {
    Painting p;
    // Gives -40 to span + 39, for example -40 to 196 for the width of 157, so shapes also start
    // before the left or top edge and past the right or bottom one.
    auto coordinate = [&](int span) { return int(random() % (span + 80)) - 40; };
    for (int i = 0; i < 60; ++i) {
        if (random() % 2 == 0) {
            const QRect r(coordinate(157), coordinate(93), int(random() % 90) + 1, int(random() % 60) + 1);
            // Full alpha is needed here, because Fill refuses a colour that shows through and the
            // EXPECT_TRUE below would fail.
            const QRgb colour = 0xff000000u | (random() & 0xffffff);
            // Both lambdas capture by value, since the rectangle and colour are gone by the time
            // the operations run.
            p.byPainter.push_back([=](QPainter& painter) { painter.fillRect(r, QColor::fromRgba(colour)); });
            p.byBatch.push_back([=](RasterBatch& batch) { EXPECT_TRUE(batch.Fill(r, colour)); });
        } else {
            QImage picture(int(random() % 45) + 1, int(random() % 45) + 1, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, Premultiplied(random));
            const QPoint at(coordinate(157), coordinate(93));
            p.byPainter.push_back([=](QPainter& painter) { painter.drawImage(at, picture); });
            p.byBatch.push_back([=](RasterBatch& batch) { EXPECT_TRUE(batch.Picture(at, picture)); });
        }
    }
    return p;
}

// The clip is in the painter's shifted coordinates. With shift (7, -5), the clip QRect(10, 3, 120,
// 70) starts at image pixel (17, -2), so it also reaches over the top edge.
struct BatchState {
    const char* name;
    QImage::Format format;
    QPoint shift;
    QRect clip; // none when empty
};

class RasterBatchPixels : public testing::TestWithParam<BatchState> {};

} // namespace

TEST_P(RasterBatchPixels, AreThoseOfPaintingCallByCall) {
    const BatchState& setup = GetParam();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // One generator feeds the background first and then the operations, so a failing seed in
        // the trace gives the same picture and the same calls again.
        std::mt19937 random(seed);
        const QImage background = Background(setup.format, random);
        const Painting ops = RandomOps(random);
        // Used for both painters so that their states are equal. The shift has to come before the
        // clip, because setClipRect takes the transform in force at that moment.
        auto begin = [&](QPainter& painter) {
            painter.translate(setup.shift);
            if (!setup.clip.isEmpty())
                painter.setClipRect(setup.clip);
        };
        QImage expected = background.copy();
        {
            QPainter painter(&expected);
            begin(painter);
            for (const auto& op : ops.byPainter)
                op(painter);
        }
        QImage batched = background.copy();
        {
            QPainter painter(&batched);
            begin(painter);
            // Built only after the shift and clip are set, because the batch is judged against the
            // state the painter has at that point.
            RasterBatch batch(painter);
            ASSERT_TRUE(batch.Usable());
            for (const auto& op : ops.byBatch)
                op(batch);
            // What the batch still holds must reach the image while the painter is active; the
            // comparison comes after both painters have ended.
            batch.Flush();
            EXPECT_TRUE(batch.Empty());
        }
        EXPECT_EQ(batched, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, RasterBatchPixels,
    testing::Values(BatchState{"rgb", QImage::Format_RGB32, {}, {}},
                    BatchState{"premultiplied", QImage::Format_ARGB32_Premultiplied, {}, {}},
                    BatchState{"shifted_and_clipped", QImage::Format_RGB32, {7, -5}, QRect(10, 3, 120, 70)},
                    BatchState{"premultiplied_clipped", QImage::Format_ARGB32_Premultiplied, {-3, 11}, QRect(-20, 20, 90, 500)}),
    [](const testing::TestParamInfo<BatchState>& info) { return std::string(info.param.name); });

// Each case changes a fresh painter and then asks a new batch whether it can work with that state.
// Whole-pixel shifts pass; a fractional shift, scaling, blending changes, non-rectangular clips
// and other image formats do not.
TEST(RasterBatchStates, OnlyThoseItCanStandInForAreUsable) {
    struct Case {
        const char* name;
        QImage::Format format;
        std::function<void(QPainter&)> change;
        bool usable;
    };
    const Case cases[] = {
        {"plain", QImage::Format_RGB32, [](QPainter&) {}, true},
        {"shift by whole pixels", QImage::Format_RGB32, [](QPainter& p) { p.translate(3, 4); }, true},
        {"shift by part of a pixel", QImage::Format_RGB32, [](QPainter& p) { p.translate(0.5, 0); }, false},
        {"scaled", QImage::Format_RGB32, [](QPainter& p) { p.scale(2, 2); }, false},
        {"antialiased", QImage::Format_RGB32, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, false},
        {"half opacity", QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }, false},
        {"other composition", QImage::Format_RGB32,
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }, false},
        {"clip of two rectangles", QImage::Format_RGB32,
         [](QPainter& p) { p.setClipRegion(QRegion(0, 0, 5, 5) + QRegion(10, 10, 5, 5)); }, false},
        {"round clip", QImage::Format_RGB32,
         [](QPainter& p) {
             QPainterPath path;
             path.addEllipse(0, 0, 20, 20);
             p.setClipPath(path);
         },
         false},
        {"unpremultiplied image", QImage::Format_ARGB32, [](QPainter&) {}, false},
        {"16-bit image", QImage::Format_RGB16, [](QPainter&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(32, 32, c.format);
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::white);
        QPainter painter(&image);
        c.change(painter);
        const RasterBatch batch(painter);
        EXPECT_EQ(batch.Usable(), c.usable);
        // Matches ties a batch to the state it was built from: the unchanged painter matches, and
        // a move of a single pixel is enough to end that.
        if (batch.Usable()) {
            EXPECT_TRUE(batch.Matches(painter));
            painter.translate(1, 0);
            EXPECT_FALSE(batch.Matches(painter)) << "after the painter moved";
        }
    }
}

// A false result means the call was not taken and the caller has to paint it with QPainter. A true
// result means the batch has dealt with it, even if there was nothing to paint.
TEST(RasterBatchStates, LeavesToThePainterWhatItCannotDoAsThePainterWould) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RasterBatch batch(painter);
    ASSERT_TRUE(batch.Usable());
    EXPECT_FALSE(batch.Fill(QRect(0, 0, 4, 4), qRgba(10, 20, 30, 128))) << "a colour that shows through";
    EXPECT_FALSE(batch.Fill(QRect(4, 4, -3, 2), qRgb(10, 20, 30))) << "a rectangle of negative width";
    EXPECT_FALSE(batch.Picture(QPoint(0, 0), QImage(4, 4, QImage::Format_ARGB32)));
    // The three refusals must leave nothing behind, or a caller that then paints by itself would
    // have the shape painted twice.
    EXPECT_TRUE(batch.Empty());
    // Wholly outside the image: taken, and nothing to do.
    EXPECT_TRUE(batch.Fill(QRect(INT32_MAX - 10, 0, 5, 5), qRgb(0, 0, 0)));
    // The far rectangle ends at x = INT32_MAX - 6, so it is valid in itself, yet it lies so near
    // the limit that careless arithmetic on its edges could overflow.
    EXPECT_TRUE(batch.Empty());
}
