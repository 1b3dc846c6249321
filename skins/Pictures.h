#pragma once

#include <QColor>
#include <QObject>
#include <QQuickImageProvider>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The game's pictures (SVG files in the resources), drawn at the size a look asks for
// (`sourceSize`), and the flat rounded panels and the labels of the buttons. They are drawn here with
// Qt SVG rather than through Qt's image plugins: the first picture would otherwise have Qt
// find, load and ask every installed image-format plugin, before the first screen could show.
class PictureProvider final : public QQuickImageProvider
{
public:
    PictureProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// Where the looks get a picture's address. Made once per engine, it first gives that engine
// the provider, so every engine that shows a look draws its pictures alike.
class Pictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Pictures *create(QQmlEngine *engine, QJSEngine *);

    // Drawn to fit the size asked for, in its own proportions (for Image.PreserveAspectFit).
    Q_INVOKABLE QUrl fitted(const QString &name) const;
    // Drawn to fit `pixels` in its own proportions, whatever the Image's sourceSize: one binding
    // gives the address and the size at once.
    Q_INVOKABLE QUrl fitted(const QString &name, QSize pixels) const;
    // Drawn to the very size asked for (for Image.Stretch).
    Q_INVOKABLE QUrl stretched(const QString &name) const;
    // A flat rounded rectangle filling `pixels`, corners of `radius` pixels (at most half its
    // shorter side), in `color` at `opacity`.
    Q_INVOKABLE QUrl panel(QSize pixels, qreal radius, const QColor &color, qreal opacity) const;
    // A line of text in `family` at `pixelSize` pixels, as wide as its text and as high as
    // `lineHeight` (its font's line when 0), the text in the middle. Wider than `maxWidth`
    // (when above 0), it breaks between its words onto up to `lines` lines (each of that
    // height, all of them taken, so labels side by side sit alike), and where it still does
    // not fit, it is drawn smaller to fit, down to `minPixelSize`.
    Q_INVOKABLE QUrl label(const QString &text, const QString &family, qreal pixelSize, bool bold, const QColor &color,
                           qreal maxWidth, qreal minPixelSize, qreal lineHeight, int lines = 1) const;
    // The most lines a label breaks onto.
    static constexpr int maxLabelLines = 4;
    // The pixel size a label's address draws its text at (smaller than asked for where it
    // does not fit), or 0 for an address that is no label's.
    static int labelPixelSize(const QUrl &label);

    static const QString providerName;

    // Starts drawing a picture to fit `pixels` on another thread, for a look that will ask
    // for it at that size (fitted(name, pixels)): the first screen's largest picture is drawn
    // while its window and look are still being made.
    static void drawAhead(const QString &name, QSize pixels);
    static QString fittedId(const QString &name, QSize pixels);

private:
    // Only through create(): Qt would make a default-constructible singleton without it.
    Pictures() = default;
};
