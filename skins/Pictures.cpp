#include "Pictures.h"

#include <QPainter>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSvgRenderer>

const QString Pictures::providerName = QStringLiteral("pictures");

namespace {
const QString stretchedPrefix = QStringLiteral("stretched/");
const QString fittedPrefix = QStringLiteral("fitted/");
} // namespace

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // "stretched/NAME", "fitted/NAME" or "fitted/WxH/NAME".
    const bool stretch = id.startsWith(stretchedPrefix);
    QString name = id.mid(stretch ? stretchedPrefix.size() : id.startsWith(fittedPrefix) ? fittedPrefix.size() : 0);
    QSize asked = requestedSize;
    static const QRegularExpression sized(QStringLiteral("^(\\d{1,5})x(\\d{1,5})/"));
    if (const QRegularExpressionMatch m = sized.match(name); m.hasMatch() && !stretch) {
        asked = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        name = name.mid(m.capturedLength());
    }
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    const QSize natural = renderer.defaultSize();
    if (size)
        *size = natural;
    // As Qt's SVG plugin does it: one side asked for scales the other in proportion, both
    // stretch or fit, none leaves the picture at its own size.
    QSize target = natural;
    const int w = asked.width(), h = asked.height();
    if (w > 0 && h > 0)
        target = stretch ? asked : natural.scaled(asked, Qt::KeepAspectRatio);
    else if (w > 0 && natural.width() > 0)
        target = QSize(w, qMax(1, qRound(double(natural.height()) * w / natural.width())));
    else if (h > 0 && natural.height() > 0)
        target = QSize(qMax(1, qRound(double(natural.width()) * h / natural.height())), h);
    if (target.isEmpty())
        return {};
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

Pictures *Pictures::create(QQmlEngine *engine, QJSEngine *)
{
    if (!engine->imageProvider(providerName))
        engine->addImageProvider(providerName, new PictureProvider);
    return new Pictures;
}

QUrl Pictures::fitted(const QString &name) const
{
    return QUrl(QStringLiteral("image://%1/%2%3").arg(providerName, fittedPrefix, name));
}

QUrl Pictures::fitted(const QString &name, QSize pixels) const
{
    return QUrl(QStringLiteral("image://%1/%2%3x%4/%5")
                    .arg(providerName, fittedPrefix)
                    .arg(pixels.width())
                    .arg(pixels.height())
                    .arg(name));
}

QUrl Pictures::stretched(const QString &name) const
{
    return QUrl(QStringLiteral("image://%1/%2%3").arg(providerName, stretchedPrefix, name));
}
