#include "views/board/BoardLayout.h"

#include "framework/ScreenMetrics.h"
#include "rules/WordRules.h"

#include <algorithm>

namespace {
constexpr qreal keyGap = 8;          // between the keys of a row, in units
constexpr qreal rowGap = 12;         // between the rows, in units
constexpr qreal keyInsetPixels = 10; // first key of a row from the keyboard's left edge
constexpr qreal labelMargin = 10;    // labels end this far inside the right edge, in units
} // namespace

const std::array<QStringList, 5> &BoardLayout::keyRows()
{
    // Six keys a row, the last row holding the rest.
    static const std::array<QStringList, 5> rows = [] {
        std::array<QStringList, 5> filled;
        const QStringList &letters = WordRules::keyboardLetters();
        for (qsizetype i = 0; i < letters.size(); ++i)
            filled.at(std::size_t(i / 6)).append(letters.at(i));
        return filled;
    }();
    return rows;
}

BoardLayout::KeySize BoardLayout::keySizeFor(qreal physicalHeight, qreal physicalDpi)
{
    if (physicalHeight <= 500)
        return KeySize::SmallScreen;
    if (ScreenMetrics::densityClassForDpi(physicalDpi) < 200 && physicalHeight >= 1200)
        return KeySize::TallLowDensity;
    return KeySize::Other;
}

BoardLayout BoardLayout::forScreen(const ScreenMetrics &metrics)
{
    return compute(metrics.width(), metrics.height(), metrics.dpi(), metrics.devicePixelRatio());
}

namespace {
// Horizontal and vertical scale of a key picture in units, by size class.
QSizeF keyScaleOf(BoardLayout::KeySize size)
{
    switch (size) {
    case BoardLayout::KeySize::SmallScreen:
        return {2.0, 1.7};
    case BoardLayout::KeySize::TallLowDensity:
        return {1.9, 1.8};
    case BoardLayout::KeySize::Other:
        break;
    }
    return {2.0, 1.9};
}

// The keyboard's width: the first key's inset (in pixels) and its first row.
qreal keyboardWidthAt(QSizeF keyScale, qreal unit)
{
    const auto columns = BoardLayout::keyRows().front().size();
    return keyInsetPixels + columns * (BoardLayout::keyPicture.width() * (keyScale.width() * unit))
           + (columns - 1) * keyGap * unit;
}

constexpr qreal designWidth = BoardLayout::designHeight * BoardLayout::narrowestAspect;
constexpr qreal headHeightUnits = 463; // the header, gallows and word row with their margins
constexpr qreal columnMargin = 10;     // around two columns, in keyboard units
constexpr qreal columnGutter = 20;     // between them, in keyboard units
} // namespace

BoardLayout BoardLayout::compute(qreal width, qreal height, qreal dpi, qreal devicePixelRatio)
{
    width = std::max<qreal>(width, 0);
    height = std::max<qreal>(height, 0);
    BoardLayout g;
    g.fingertip = ScreenMetrics::fingertip;
    // The size classes are about the real screen; the layout stays in device-independent pixels.
    g.keySize = keySizeFor(height * devicePixelRatio, dpi * devicePixelRatio);
    const QSizeF keyScale = keyScaleOf(g.keySize);
    const auto &rows = keyRows();
    const auto columns = qreal(rows.front().size());
    const qreal keyboardWidthUnits = columns * keyPicture.width() * keyScale.width() + (columns - 1) * keyGap;
    const qreal keyboardHeightUnits = qreal(rows.size()) * keyPicture.height() * keyScale.height()
                                      + qreal(rows.size() - 1) * rowGap;

    if (width <= height) {
        // One column: the designed board, as wide as the window allows.
        const qreal s = DesignCanvas{designWidth, designHeight}.unitIn({width, height});
        const qreal boardWidth = designWidth * s;
        const qreal left = (width - boardWidth) / 2;
        // A screen taller than 9:16 has height to spare; a wider one shows the board in its middle.
        qreal spare = height - designHeight * s;
        if (spare < 1e-6 * height)
            spare = 0;
        g.placeHead(s, width - left, spare);
        g.keyUnit = s;
        const qreal keyboardWidth = keyboardWidthAt(keyScale, s);
        g.placeKeys(QPointF((boardWidth - keyboardWidth) / 2, g.letterLine + 55 * s)); // centred in the window, too
        // The board ends as far below the keyboard as the back button stands below its
        // top (it never needs more than the height, as s is at most height / 1300), and
        // stands in the middle of what the design leaves: its own margins above the
        // header and below the keys, the spare height between them.
        const qreal boardHeight = g.keyboard.bottom() + g.backButton.top();
        g.translate(QPointF(left, (height - boardHeight) / 2));
    } else {
        // Two columns: the keyboard on the right, where most thumbs are, and the rest
        // beside it, both on the design's scale where that fits, the keys bigger where
        // the design's would be smaller than a fingertip.
        const qreal across = columnGutter + columnMargin;
        const qreal fitsHigh = height / (keyboardHeightUnits + 2 * columnMargin);
        const qreal even = std::min((width - keyInsetPixels) / (designWidth + keyboardWidthUnits + across), fitsHigh);
        const qreal smallestKey = keyPicture.width() * std::min(keyScale.width(), keyScale.height());
        const qreal fitsWide = (width - keyInsetPixels) / (keyboardWidthUnits + across);
        const qreal t = std::max<qreal>(0, std::min({std::max(even, g.fingertip / smallestKey), fitsHigh, fitsWide}));
        const qreal keyboardWidth = keyboardWidthAt(keyScale, t);
        const qreal a = std::max<qreal>(0, std::min((width - keyboardWidth - across * t) / designWidth,
                                                    (height - dashPicture.height()) / headHeightUnits));
        const qreal headWidth = designWidth * a;
        const qreal left = (width - headWidth - keyboardWidth - across * t) / 2;
        g.placeHead(a, headWidth, std::max<qreal>(0, height - dashPicture.height() - headHeightUnits * a));
        g.keyUnit = t;
        g.placeKeys(QPointF(headWidth + columnGutter * t, height - columnMargin * t - keyboardHeightUnits * t));
        g.translate(QPointF(left, 0));
    }

    // The touch area is a fingertip around the picture, pushed inside the window where it would reach out.
    const QRectF window(0, 0, width, height);
    QRectF touch = g.backButton;
    touch.setSize(touch.size().expandedTo(QSizeF(g.fingertip, g.fingertip)));
    touch.moveCenter(g.backButton.center());
    touch.moveLeft(std::max(touch.left(), qreal(0)));
    touch.moveTop(std::max(touch.top(), qreal(0)));
    g.backTouchArea = touch.intersected(window);
    return g;
}

void BoardLayout::placeHead(qreal unit, qreal columnWidth, qreal spare)
{
    const qreal s = unit;
    scale = s;
    gallowsTop = 105 * s;
    letterLine = 438 * s + spare;
    dashTop = 443 * s + spare;

    const QSizeF back = backPicture * (0.6 * s);
    backButton = QRectF(QPointF(20 * s, 10 * s), back);

    // A label never reaches past its column's right edge: a narrow screen shortens
    // the box, and the look shrinks a long text to fit it.
    const auto label = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(x, y, std::clamp(columnWidth - labelMargin * s - x, qreal(0), w * s), h * s);
    };
    categoryLabel = label(300 * s, backButton.center().y() - 45 * s + 22 * s, 500, 90);
    categoryFontSize = 65 * s;
    labelFontSize = 60 * s;

    // The gallows takes what it can of the spare height, the rest lies evenly above
    // and below it, so the header stays at the top and the word row at the bottom.
    // Beside the round and record labels it can grow a little; with more height to
    // spare it goes under them and grows as wide as the board.
    // A window with no room at all (a unit of 0) has nothing to grow.
    const qreal pictureHeight = gallowsPicture.height() * s;
    const bool room = s > 0;
    const qreal besideGrowth = room ? std::min(1 + spare / pictureHeight, maxGallowsGrowth) : 1;
    const qreal labelsHeight = 200 * s; // from the round label's top to below the record label
    const qreal boardWidth = std::min(columnWidth, designWidth * s);
    const qreal widest = room ? (boardWidth - 60 * s) / (gallowsPicture.width() * s) : 1;
    const qreal underGrowth = room ? std::min(1 + (spare - labelsHeight) / pictureHeight, widest) : 1;
    if (underGrowth <= besideGrowth) {
        const qreal around = (spare - pictureHeight * (besideGrowth - 1)) / 2;
        gallowsTop += around;
        const qreal besideGallows = 300 * s + gallowsPicture.width() * s * (besideGrowth - 1);
        roundLabel = label(besideGallows, gallowsTop + 30 * s, 400, 80);
        recordLabel = label(besideGallows, roundLabel.bottom() + 20 * s, 400, 80);
        gallows = QRectF(QPointF(30 * s, gallowsTop + 30 * s), gallowsPicture * (s * besideGrowth));
    } else {
        roundLabel = label(300 * s, gallowsTop + 30 * s, 400, 80);
        recordLabel = label(300 * s, roundLabel.bottom() + 20 * s, 400, 80);
        const QSizeF picture = gallowsPicture * (s * underGrowth);
        const qreal around = (spare - labelsHeight - pictureHeight * (underGrowth - 1)) / 2;
        gallows = QRectF(QPointF((boardWidth - picture.width()) / 2, recordLabel.bottom() + 20 * s + around), picture);
    }

    // Dashes are stretched sideways only; their height stays in pixels.
    const qreal dashWidth = dashPicture.width() * s;
    for (int i = 0; i < maxLetters; ++i)
        dashes.append(QRectF(10 * s + i * dashWidth, dashTop, dashWidth, dashPicture.height()));
    for (int n = 1; n <= slotCount; ++n)
        letterSlots.append(QRectF(18 * s + (n - 1) * dashWidth, letterLine - 70 * s, dashWidth, 80 * s));
    slotFontSize = 70 * s;
    slotRightPadding = 2 * (18 - 10) * s;
    wordRow = letterSlots.first().united(letterSlots.at(maxLetters - 1)).united(dashes.first());
}

void BoardLayout::placeKeys(QPointF topLeft)
{
    const qreal t = keyUnit;
    const QSizeF keyScale = keyScaleOf(keySize);
    keyScaleX = keyScale.width() * t;
    keyScaleY = keyScale.height() * t;
    const QSizeF key(keyPicture.width() * keyScaleX, keyPicture.height() * keyScaleY);
    const auto &rows = keyRows();
    const qreal keyboardWidth = keyboardWidthAt(keyScale, t);
    qreal rowTop = topLeft.y();
    for (const QStringList &row : rows) {
        qreal x = topLeft.x() + keyInsetPixels;
        for (qsizetype i = 0; i < row.size(); ++i) {
            keys.append(QRectF(QPointF(x, rowTop), key));
            x += key.width() + keyGap * t;
        }
        rowTop += key.height() + rowGap * t;
    }
    keyboard = QRectF(topLeft.x(), topLeft.y(), keyboardWidth, keys.last().bottom() - topLeft.y());
}

void BoardLayout::translate(QPointF by)
{
    origin += by;
    gallowsTop += by.y();
    letterLine += by.y();
    dashTop += by.y();
    for (QRectF *rect :
         {&backButton, &backTouchArea, &categoryLabel, &roundLabel, &recordLabel, &gallows, &wordRow, &keyboard})
        rect->translate(by);
    for (QList<QRectF> *rects : {&dashes, &letterSlots, &keys})
        for (QRectF &rect : *rects)
            rect.translate(by);
}
