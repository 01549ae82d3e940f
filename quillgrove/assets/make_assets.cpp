// Makes the generator's working-directory files: its two sounds and the two logos, each logo as a
// mask picture and an image picture. Everything is synthesised here, deterministically, so the build
// needs no downloads and always produces the same bytes.
//
//   qg_make_assets OUTPUT_DIR
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A small linear congruential generator: the same noise on every build and every machine.
class Noise {
public:
    double Next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<double>((state_ >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }

private:
    uint32_t state_ = 20241u;
};

void PutLe(QByteArray& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWave(const QString& path, const std::vector<double>& samples) {
    QByteArray data;
    for (double s : samples) {
        const double clipped = s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s);
        PutLe(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32000.0))), 2);
    }
    QByteArray file("RIFF");
    PutLe(file, 36u + static_cast<uint32_t>(data.size()), 4);
    file.append("WAVEfmt ");
    PutLe(file, 16, 4);
    PutLe(file, 1, 2); // PCM
    PutLe(file, 1, 2); // mono
    PutLe(file, kSampleRate, 4);
    PutLe(file, kSampleRate * 2, 4);
    PutLe(file, 2, 2);
    PutLe(file, 16, 2);
    file.append("data");
    PutLe(file, static_cast<uint32_t>(data.size()), 4);
    file.append(data);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(file) == file.size();
}

// A short wooden click: a decaying tone with a little noise on the attack.
std::vector<double> MakeClick() {
    Noise noise;
    const int n = kSampleRate * 35 / 1000;
    std::vector<double> out(n);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double body = std::sin(2 * kPi * 1800.0 * t) * std::exp(-t / 0.004);
        const double tick = noise.Next() * std::exp(-t / 0.0015);
        out[i] = 0.55 * body + 0.35 * tick;
    }
    return out;
}

// Applause: many short hand claps of a crowd that swells and fades.
std::vector<double> MakeApplause() {
    Noise noise;
    const int n = kSampleRate * 1600 / 1000;
    std::vector<double> out(n, 0.0);
    const int claps = 140;
    for (int k = 0; k < claps; ++k) {
        // Claps cluster in the middle of the sound.
        const double u = (noise.Next() + 1.0) / 2.0;
        const double v = (noise.Next() + 1.0) / 2.0;
        const double when = 0.05 + 1.35 * (0.5 * u + 0.5 * v);
        const double loud = 0.25 + 0.2 * (noise.Next() + 1.0) / 2.0;
        const double colour = 0.3 + 0.5 * (noise.Next() + 1.0) / 2.0;
        const int start = static_cast<int>(when * kSampleRate);
        double low = 0.0;
        for (int i = 0; i < kSampleRate / 40 && start + i < n; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            low += colour * (noise.Next() - low); // a one-pole filter gives each clap its own tone
            out[start + i] += loud * low * std::exp(-t / 0.006);
        }
    }
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double envelope = std::min(1.0, t / 0.1) * std::min(1.0, (1.0 - t) / 0.35);
        out[i] *= envelope;
    }
    return out;
}

// Writes a logo drawn with transparency as the pair that the start-up window combines: the mask
// (black where the logo is, white around it) and the image (the logo's colours on black).
bool WriteLogoPair(const QImage& logo, const QString& maskPath, const QString& imagePath) {
    QImage mask(logo.size(), QImage::Format_RGB32);
    QImage image(logo.size(), QImage::Format_RGB32);
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QColor c = QColor::fromRgba(logo.pixel(x, y));
            const bool inside = c.alpha() >= 128;
            mask.setPixel(x, y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            image.setPixel(x, y, inside ? qRgb(c.red(), c.green(), c.blue()) : qRgb(0, 0, 0));
        }
    }
    return mask.save(maskPath, "BMP") && image.save(imagePath, "BMP");
}

// The program's logo: an interlocking fragment of a crossword spelling the program's name.
QImage MakeGroveLogo() {
    QImage img(233, 193, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int cell = 22;
    const int left = 6;
    const int top = 30;
    const QString across = QStringLiteral("QUILLGROVE");
    const QString down = QStringLiteral("GRID");
    const int acrossRow = 0;
    const int downColumn = 5; // the G of QUILLGROVE
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    auto box = [&](int column, int row, QChar letter, const QColor& fill) {
        const QRect r(left + column * cell, top + row * cell, cell, cell);
        p.fillRect(r, fill);
        p.setPen(QPen(QColor(20, 30, 60), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QColor(20, 30, 60));
        p.drawText(r, Qt::AlignCenter, letter);
    };
    // A shadow under the word strips gives the logo some depth.
    p.fillRect(QRect(left + 4, top + acrossRow * cell + 4, cell * across.size(), cell), QColor(60, 60, 60));
    p.fillRect(QRect(left + downColumn * cell + 4, top + acrossRow * cell + 4, cell, cell * down.size()),
               QColor(60, 60, 60));
    for (int k = 0; k < across.size(); ++k)
        box(k, acrossRow, across[k], k == downColumn ? QColor(255, 214, 90) : QColor(255, 255, 255));
    for (int k = 0; k < down.size(); ++k) {
        const int row = acrossRow + k; // GRID runs down from the G
        if (row == acrossRow)
            continue;
        box(downColumn, row, down[k], QColor(200, 232, 255));
    }
    // A few more answer boxes of a second word hanging from the second L.
    const QString second = QStringLiteral("LEAF");
    for (int k = 1; k < second.size(); ++k)
        box(4, acrossRow + k, second[k], QColor(214, 245, 214));
    p.setPen(QColor(20, 90, 50));
    QFont caption(QStringLiteral("DejaVu Serif"));
    caption.setPixelSize(15);
    caption.setItalic(true);
    p.setFont(caption);
    p.drawText(QRect(0, top + 4 * cell + 14, img.width(), 26), Qt::AlignCenter,
               QStringLiteral("crosswords from your words"));
    p.end();
    return img;
}

// The maker's mark: a quill pen over an inkwell.
QImage MakeQuillLogo() {
    QImage img(113, 129, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Inkwell.
    p.setPen(QPen(QColor(20, 20, 40), 2));
    p.setBrush(QColor(40, 50, 110));
    p.drawRoundedRect(QRectF(28, 92, 56, 30), 6, 6);
    p.setBrush(QColor(25, 25, 35));
    p.drawRect(QRectF(44, 84, 24, 10));
    // Feather: a curved vane around a shaft.
    QPainterPath vane;
    vane.moveTo(58, 88);
    vane.cubicTo(40, 60, 50, 20, 100, 6);
    vane.cubicTo(92, 40, 80, 70, 58, 88);
    QLinearGradient g(58, 88, 100, 6);
    g.setColorAt(0.0, QColor(240, 230, 200));
    g.setColorAt(1.0, QColor(200, 120, 60));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 70, 30), 1.5));
    p.drawPath(vane);
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.drawLine(QPointF(56, 92), QPointF(98, 8));
    // Barbs.
    p.setPen(QPen(QColor(150, 90, 40), 1));
    for (int k = 1; k < 9; ++k) {
        const double t = k / 10.0;
        const QPointF on(56 + 42 * t, 92 - 84 * t);
        p.drawLine(on, on + QPointF(-10 + 4 * t, -4));
        p.drawLine(on, on + QPointF(7 - 3 * t, 5));
    }
    p.end();
    return img;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qg_make_assets OUTPUT_DIR\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = WriteWave(out.filePath(QStringLiteral("click1.wav")), MakeClick());
    ok = WriteWave(out.filePath(QStringLiteral("applause.wav")), MakeApplause()) && ok;
    ok = WriteLogoPair(MakeGroveLogo(), out.filePath(QStringLiteral("qglogo2.bmp")),
                       out.filePath(QStringLiteral("qglogo1.bmp"))) &&
         ok;
    ok = WriteLogoPair(MakeQuillLogo(), out.filePath(QStringLiteral("mflogo4.bmp")),
                       out.filePath(QStringLiteral("mflogo3.bmp"))) &&
         ok;
    if (!ok) {
        std::fprintf(stderr, "could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
