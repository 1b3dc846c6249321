// Renders the app icon's SVG to the PNG sizes a desktop icon theme wants, at build time,
// with the same SVG renderer the game draws its pictures with.
//
//   quibbet_render_icon ICON.svg SIZE OUT.png [SIZE OUT.png]...
//
// Each OUT.png is a SIZE x SIZE picture with a transparent background. It fails, saying
// why, when the SVG cannot be read or a picture cannot be written.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4 || argc % 2 != 0) {
        std::fputs("usage: quibbet_render_icon ICON.svg SIZE OUT.png [SIZE OUT.png]...\n", stderr);
        return 2;
    }
    QSvgRenderer svg{QString::fromLocal8Bit(argv[1])};
    if (!svg.isValid()) {
        std::fprintf(stderr, "quibbet_render_icon: cannot read %s as SVG\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < 1 || size > 4096) {
            std::fprintf(stderr, "quibbet_render_icon: %s is no icon size\n", argv[i]);
            return 2;
        }
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        if (!picture.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "quibbet_render_icon: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
