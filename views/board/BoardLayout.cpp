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

BoardLayout BoardLayout::compute(qreal width, qreal height, qreal dpi, qreal devicePixelRatio)
{
    width = std::max<qreal>(width, 0);
    height = std::max<qreal>(height, 0);
    BoardLayout g;
    const qreal s = DesignCanvas{designHeight * narrowestAspect, designHeight}.unitIn({width, height});
    g.scale = s;
    // Everything is placed on a 9:16 board first, then the board is put in the window's middle.
    const qreal boardWidth = designHeight * narrowestAspect * s;
    const qreal left = (width - boardWidth) / 2;

    // The size classes are about the real screen; the layout stays in device-independent pixels.
    g.keySize = keySizeFor(height * devicePixelRatio, dpi * devicePixelRatio);
    switch (g.keySize) {
    case KeySize::SmallScreen:
        g.keyScaleX = 2.0 * s;
        g.keyScaleY = 1.7 * s;
        break;
    case KeySize::TallLowDensity:
        g.keyScaleX = 1.9 * s;
        g.keyScaleY = 1.8 * s;
        break;
    case KeySize::Other:
        g.keyScaleX = 2.0 * s;
        g.keyScaleY = 1.9 * s;
        break;
    }

    g.gallowsTop = 105 * s;
    g.letterLine = 438 * s;
    g.dashTop = 443 * s;

    const QSizeF back = backPicture * (0.6 * s);
    g.backButton = QRectF(QPointF(20 * s, 10 * s), back);

    // A label never reaches past the window's right edge: a narrow screen shortens
    // the box, and the look shrinks a long text to fit it.
    const auto label = [&](qreal y, qreal w, qreal h) {
        const qreal x = 300 * s;
        return QRectF(x, y, std::clamp(width - left - labelMargin * s - x, qreal(0), w * s), h * s);
    };
    g.categoryLabel = label(g.backButton.center().y() - 45 * s + 22 * s, 500, 90);
    g.categoryFontSize = 65 * s;
    g.roundLabel = label(g.gallowsTop + 30 * s, 400, 80);
    g.recordLabel = label(g.roundLabel.bottom() + 20 * s, 400, 80);
    g.labelFontSize = 60 * s;

    g.gallows = QRectF(QPointF(30 * s, g.gallowsTop + 30 * s), gallowsPicture * s);

    // Dashes are stretched sideways only; their height stays in pixels.
    const qreal dashWidth = dashPicture.width() * s;
    for (int i = 0; i < maxLetters; ++i)
        g.dashes.append(QRectF(10 * s + i * dashWidth, g.dashTop, dashWidth, dashPicture.height()));
    for (int n = 1; n <= slotCount; ++n)
        g.letterSlots.append(QRectF(18 * s + (n - 1) * dashWidth, g.letterLine - 70 * s, dashWidth, 80 * s));
    g.slotFontSize = 70 * s;
    g.slotRightPadding = 2 * (18 - 10) * s;
    g.wordRow = g.letterSlots.first().united(g.letterSlots.at(maxLetters - 1)).united(g.dashes.first());

    const QSizeF key(keyPicture.width() * g.keyScaleX, keyPicture.height() * g.keyScaleY);
    const auto &rows = keyRows();
    const qreal keyboardWidth = keyInsetPixels + rows.front().size() * key.width()
                                + (rows.front().size() - 1) * keyGap * s;
    const qreal keyboardTop = g.letterLine + 55 * s;
    const qreal keyboardLeft = (boardWidth - keyboardWidth) / 2; // so centred in the window, too
    qreal rowTop = keyboardTop;
    for (const QStringList &row : rows) {
        qreal x = keyboardLeft + keyInsetPixels;
        for (qsizetype i = 0; i < row.size(); ++i) {
            g.keys.append(QRectF(QPointF(x, rowTop), key));
            x += key.width() + keyGap * s;
        }
        rowTop += key.height() + rowGap * s;
    }
    g.keyboard = QRectF(keyboardLeft, keyboardTop, keyboardWidth, g.keys.last().bottom() - keyboardTop);

    // The board ends as far below the keyboard as the back button stands below its
    // top (it never needs more than the height, as s is at most height / 1300), and
    // stands in the middle of the window: a wide screen keeps the gallows and the
    // word row over the keyboard, a tall one shares its spare height out above and
    // below instead of leaving it all under the keys.
    const qreal boardHeight = g.keyboard.bottom() + g.backButton.top();
    g.translate(QPointF(left, (height - boardHeight) / 2));
    return g;
}

void BoardLayout::translate(QPointF by)
{
    origin += by;
    gallowsTop += by.y();
    letterLine += by.y();
    dashTop += by.y();
    for (QRectF *rect : {&backButton, &categoryLabel, &roundLabel, &recordLabel, &gallows, &wordRow, &keyboard})
        rect->translate(by);
    for (QList<QRectF> *rects : {&dashes, &letterSlots, &keys})
        for (QRectF &rect : *rects)
            rect.translate(by);
}
