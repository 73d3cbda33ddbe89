// Draws the program icon: a stopwatch in the display's running green.
// Writes a 32 x 32 PNG with alpha and the same image as a Windows icon file,
// or (with --size) one PNG of any size, for the desktop's icon theme.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The drawing is made on a 32-unit square and scaled, so every size is sharp.
QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QColor green(1, 126, 38);
    const QColor rim(20, 45, 28);
    // The crown and the two buttons of the watch.
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(QRectF(13, 0.5, 6, 4), 1, 1);
    p.drawRect(QRectF(15, 3.5, 2, 3));
    p.save();
    p.translate(16, 18);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-2, -15.5, 4, 3), 1, 1);
    p.restore();

    // The face.
    p.setBrush(green);
    p.setPen(QPen(rim, 2));
    p.drawEllipse(QPointF(16, 18), 12.5, 12.5);

    // Ticks at the quarters.
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(16, 18);
        p.rotate(90.0 * i);
        p.drawLine(QPointF(0, -10), QPointF(0, -8));
        p.restore();
    }

    // The hands, at ten past twelve.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 18), QPointF(16, 9.5));
    p.drawLine(QPointF(16, 18), QPointF(21.5, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 18), 1.6, 1.6);
    return image;
}

// An icon file holding one PNG image, which every Windows since Vista reads.
QByteArray iconFile(const QByteArray &png)
{
    QByteArray ico;
    const auto put16 = [&](int v) {
        ico.append(char(v & 0xFF));
        ico.append(char((v >> 8) & 0xFF));
    };
    const auto put32 = [&](qint64 v) {
        put16(int(v & 0xFFFF));
        put16(int((v >> 16) & 0xFFFF));
    };
    put16(0); // reserved
    put16(1); // an icon
    put16(1); // one image
    ico.append(char(32));
    ico.append(char(32));
    ico.append(char(0)); // no palette
    ico.append(char(0));
    put16(1);  // colour planes
    put16(32); // bits per pixel
    put32(png.size());
    put32(6 + 16);
    ico.append(png);
    return ico;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--size") {
        const int size = QByteArray(argv[2]).toInt();
        if (size < 16 || size > 1024)
            return 2;
        return drawIcon(size).save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon OUT.png OUT.ico | make_icon --size N OUT.png\n");
        return 2;
    }
    const QImage image = drawIcon(32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return 1;
    QFile pngFile(QString::fromLocal8Bit(argv[1]));
    QFile icoFile(QString::fromLocal8Bit(argv[2]));
    if (!pngFile.open(QIODevice::WriteOnly) || pngFile.write(png) != png.size())
        return 1;
    const QByteArray ico = iconFile(png);
    if (!icoFile.open(QIODevice::WriteOnly) || icoFile.write(ico) != ico.size())
        return 1;
    return 0;
}
