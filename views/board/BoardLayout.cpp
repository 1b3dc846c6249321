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

constexpr qreal designWidth = BoardLayout::designHeight * BoardLayout::narrowestAspect;
constexpr qreal columns = 6; // keys in the keyboard's widest row
constexpr qreal rows = 5;
// The word row's pitch is one dash, 64 units; the row runs from the first dash to the
// tenth slot, which starts 8 units right of its dash: 10 1/8 pitches.
constexpr qreal rowPitches = 10 + 8.0 / 64;
// Where a row of keys, or the rows of a keyboard, `span` long, holds `count` keys of the
// design's size and gaps: where that gap is under the least a finger can aim between, the
// keys give it up, down to a fingertip; keys already smaller keep the design's gap.
std::pair<qreal, qreal> spread(qreal span, qreal count, qreal designKey, qreal designGap, qreal fingertip)
{
    qreal gap = designGap;
    if (designGap < BoardLayout::minKeyGap && designKey > fingertip)
        gap = std::min(BoardLayout::minKeyGap, (span - count * fingertip) / (count - 1));
    return {(span - (count - 1) * gap) / count, gap};
}
// The word row's height at a pitch, as designed: 70 units above the letter line and what
// lies lower of the slot's last 10 units and the 10-pixel dash under it.
qreal naturalRowHeight(qreal pitch)
{
    const qreal u = pitch / 64;
    return 70 * u + std::max(10 * u, 5 * u + BoardLayout::dashPicture.height());
}
} // namespace

BoardLayout BoardLayout::compute(qreal width, qreal height, qreal dpi, qreal devicePixelRatio)
{
    width = std::max<qreal>(width, 0);
    height = std::max<qreal>(height, 0);
    BoardLayout g;
    g.fingertip = ScreenMetrics::fingertip;
    // The size classes are about the real screen; the layout stays in device-independent pixels.
    g.keySize = keySizeFor(height * devicePixelRatio, dpi * devicePixelRatio);
    if (width > height)
        g.layOutSideBySide(width, height);
    else if (width > height * narrowestAspect * (1 + 1e-9))
        g.layOutUprightWide(width, height);
    else
        g.layOutPhone(width, height);

    // The touch area is a fingertip around the picture, pushed inside the window where it would reach out.
    const QRectF window(0, 0, width, height);
    QRectF touch = g.backButton;
    touch.setSize(touch.size().expandedTo(QSizeF(g.fingertip, g.fingertip)));
    touch.moveCenter(g.backButton.center());
    touch.moveLeft(std::max(touch.left(), qreal(0)));
    touch.moveTop(std::max(touch.top(), qreal(0)));
    g.backTouchArea = touch.intersected(window);
    // A long category name is elided before it is drawn smaller than this.
    g.labelMinFontSize = std::min(g.categoryFontSize, std::max(minFontSize, 0.75 * g.labelFontSize));
    return g;
}

void BoardLayout::layOutPhone(qreal width, qreal height)
{
    // The designed board, as wide as the window allows.
    const qreal s = DesignCanvas{designWidth, designHeight}.unitIn({width, height});
    const qreal boardWidth = designWidth * s;
    const qreal left = (width - boardWidth) / 2;
    // A screen taller than 9:16 has height to spare.
    qreal spare = height - designHeight * s;
    if (spare < 1e-6 * height)
        spare = 0;
    placeHead(s, width - left, spare);
    placeWordRow(10 * s, letterLine - 70 * s, 64 * s, 0);
    keyUnit = s;
    // The designed keyboard, centred in the window.
    const auto [key, gap] = designedKeys(s);
    const qreal keysWidth = columns * key.width() + (columns - 1) * gap.width();
    placeKeys(QPointF((boardWidth - keyInsetPixels - keysWidth) / 2, letterLine + 55 * s), key, gap);
    // The board ends as far below the keyboard as the back button stands below its
    // top (it never needs more than the height, as s is at most height / 1300), and
    // stands in the middle of what the design leaves: its own margins above the
    // header and below the keys, the spare height between them.
    const qreal boardHeight = keyboard.bottom() + backButton.top();
    translate(QPointF(left, (height - boardHeight) / 2));
}

void BoardLayout::layOutUprightWide(qreal width, qreal height)
{
    // An upright tablet: the header and the gallows of the 9:16 board of the window's
    // height, in its middle; the word row as wide as that board less the margins, and
    // the keys no taller than the word row, so the word stays what the eye finds first.
    const qreal s = height / designHeight;
    const qreal boardWidth = designWidth * s;
    const qreal left = (width - boardWidth) / 2;
    const qreal rowLeft = std::max(10 * s, edgeMargin - left);
    const qreal pitch = std::max<qreal>(0, boardWidth - 2 * rowLeft) / rowPitches;
    const qreal rowHeight = naturalRowHeight(pitch);
    const qreal t = std::min(s, rowHeight / (keyPicture.height() * keyScaleOf(keySize).height()));
    keyUnit = t;
    const auto [key, gap] = designedKeys(t);
    const QSizeF keysSize(columns * key.width() + (columns - 1) * gap.width(),
                          rows * key.height() + (rows - 1) * gap.height());
    const qreal rowToKeys = 55 * s - 15 * s; // from the dash's foot to the keys, as designed
    // Above the header and below the keys the board keeps the edge's margin, or the back
    // button's 10 units where that is more; what is left over goes to the gallows.
    const qreal margin = std::max(edgeMargin, 10 * s);
    const qreal content = 368 * s + rowHeight + rowToKeys + keysSize.height() + 10 * s;
    const qreal spare = std::max<qreal>(0, height - 2 * margin - content);
    placeHead(s, boardWidth, spare);
    placeWordRow(rowLeft, 368 * s + spare, pitch, 0);
    placeKeys(QPointF((boardWidth - keyInsetPixels - keysSize.width()) / 2, wordRow.bottom() + rowToKeys), key, gap);
    const qreal boardHeight = keyboard.bottom() + backButton.top();
    translate(QPointF(left, (height - boardHeight) / 2));
}

void BoardLayout::layOutSideBySide(qreal width, qreal height)
{
    // Two columns: the keyboard on the right, where most thumbs are, at the bottom, and
    // the header, the gallows and the word row beside it, all clear of the window's
    // edges (a phone on its side has its camera and rounded corners there, and the
    // system's gestures). The keys are as large as lets the word row, as wide as its
    // column, stand at least as tall as a key, and at most a quarter larger than the
    // 9:16 board of the same height has them; never smaller than a fingertip where the
    // window has room. The row then takes what the column gives it, up to half again a key.
    const QSizeF keyScale = keyScaleOf(keySize);
    const qreal edge = std::max(edgeMargin, height / 45);
    const auto keyboardSize = [&](qreal t) {
        const auto [key, gap] = keysAt(t, keyScale);
        return QSizeF(keyInsetPixels + columns * key.width() + (columns - 1) * gap.width(),
                      rows * key.height() + (rows - 1) * gap.height());
    };
    const auto gutterAt = [](qreal t) { return std::max<qreal>(8, 10 * t); };
    const auto columnAt = [&](qreal t) { return width - 2 * edge - gutterAt(t) - keyboardSize(t).width(); };
    const auto fits = [&](qreal t) {
        return keyboardSize(t).height() <= height - 2 * edge
               && naturalRowHeight(columnAt(t) / rowPitches) >= keysAt(t, keyScale).first.height();
    };
    qreal low = 0;
    qreal high = 1.25 * height / designHeight;
    if (fits(high)) {
        low = high;
    } else {
        for (int i = 0; i < 40; ++i) {
            const qreal mid = (low + high) / 2;
            (fits(mid) ? low : high) = mid;
        }
    }
    const qreal t = low;
    keyUnit = t;
    auto [key, gap] = keysAt(t, keyScale);
    // A window too small for fingertip keys shrinks them until the keyboard fits.
    const QSizeF wanted = keyboardSize(t);
    const qreal shrink = std::clamp(std::min((height - 2 * edge) / wanted.height(), 0.6 * width / wanted.width()),
                                    qreal(0), qreal(1));
    key *= shrink;
    gap *= shrink;
    const QSizeF keysSize(keyInsetPixels + columns * key.width() + (columns - 1) * gap.width(),
                          rows * key.height() + (rows - 1) * gap.height());
    const qreal column = std::max<qreal>(0, width - 2 * edge - gutterAt(t) - keysSize.width());

    const qreal largestRow = 1.5 * key.height();
    const qreal pitch = std::min(column / rowPitches, std::max<qreal>(0, largestRow - dashPicture.height()) * 64 / 75);
    const qreal rowHeight = std::max(naturalRowHeight(pitch), key.height());
    // The header and the gallows on the design's scale, as large as the column allows
    // above the row, their labels smaller than its letters.
    const qreal a = std::max<qreal>(0, std::min({column / designWidth, 0.85 * pitch / 64,
                                                 (height - 2 * edge - rowHeight) / 355}));
    const qreal rowTop = height - edge - rowHeight;
    const QPointF corner(edge - 10 * a, edge - 10 * a);
    placeHead(a, column + 10 * a, std::max<qreal>(0, rowTop - corner.y() - 368 * a));
    translate(corner);
    placeWordRow(edge, rowTop, pitch, rowHeight);
    placeKeys(QPointF(width - edge - keysSize.width(), height - edge - keysSize.height()), key, gap);
}

std::pair<QSizeF, QSizeF> BoardLayout::designedKeys(qreal unit) const
{
    // The design's keys and gaps at this unit; where a gap is too narrow to aim between,
    // the keys give up a little of their size for it.
    const QSizeF keyScale = keyScaleOf(keySize);
    const qreal keyWidth = keyPicture.width() * keyScale.width() * unit;
    const qreal keyHeight = keyPicture.height() * keyScale.height() * unit;
    const auto [width, columnGap] = spread(columns * keyWidth + (columns - 1) * keyGap * unit, columns, keyWidth,
                                           keyGap * unit, fingertip);
    const auto [height, lineGap] = spread(rows * keyHeight + (rows - 1) * rowGap * unit, rows, keyHeight, rowGap * unit,
                                          fingertip);
    return {QSizeF(width, height), QSizeF(columnGap, lineGap)};
}

std::pair<QSizeF, QSizeF> BoardLayout::keysAt(qreal unit, QSizeF keyScale) const
{
    // The size class's key at this unit, each side at least a fingertip; the design's gaps,
    // at least what a finger can aim between.
    const QSizeF key(std::max(fingertip, keyPicture.width() * keyScale.width() * unit),
                     std::max(fingertip, keyPicture.height() * keyScale.height() * unit));
    return {key, QSizeF(std::max(minKeyGap, keyGap * unit), std::max(minKeyGap, rowGap * unit))};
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
    // the box, and the look shrinks a long text to fit it, then elides it.
    const auto label = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(x, y, std::clamp(columnWidth - labelMargin * s - x, qreal(0), w * s), h * s);
    };
    categoryLabel = label(300 * s, backButton.center().y() - 45 * s + 22 * s, 500, 90);
    categoryFontSize = 65 * s;
    labelFontSize = 60 * s;

    // The gallows takes what it can of the spare height, the rest lies evenly above
    // and below it, so the back button stays at the top and the word row at the bottom.
    // Beside the round and record labels it can grow a little, and the heading comes
    // down and along with the labels, so the three read as one group; with more height to spare
    // the gallows goes under them and grows as wide as the board.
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
        categoryLabel = label(besideGallows, categoryLabel.top() + around, 500, 90);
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
}

void BoardLayout::placeWordRow(qreal left, qreal top, qreal pitch, qreal height)
{
    // Dashes side by side from `left`, stretched sideways only (their height stays in
    // pixels), each slot's letter over its dash; a row taller than the design's at this
    // pitch stands its letters on the same dashes.
    const qreal u = pitch / 64;
    const qreal below = std::max(10 * u, 5 * u + dashPicture.height());
    const qreal rowHeight = std::max(height, naturalRowHeight(pitch));
    letterLine = top + rowHeight - below;
    dashTop = letterLine + 5 * u;
    dashes.clear();
    letterSlots.clear();
    for (int i = 0; i < maxLetters; ++i)
        dashes.append(QRectF(left + i * pitch, dashTop, pitch, dashPicture.height()));
    for (int n = 1; n <= slotCount; ++n)
        letterSlots.append(QRectF(left + 8 * u + (n - 1) * pitch, top, pitch, letterLine + 10 * u - top));
    slotFontSize = 70 * u;
    slotRightPadding = 2 * 8 * u;
    wordRow = letterSlots.first().united(letterSlots.at(maxLetters - 1)).united(dashes.first());
}

void BoardLayout::placeKeys(QPointF topLeft, QSizeF key, QSizeF gap)
{
    keyScaleX = key.width() / keyPicture.width();
    keyScaleY = key.height() / keyPicture.height();
    keys.clear();
    qreal rowTop = topLeft.y();
    for (const QStringList &row : keyRows()) {
        qreal x = topLeft.x() + keyInsetPixels;
        for (qsizetype i = 0; i < row.size(); ++i) {
            keys.append(QRectF(QPointF(x, rowTop), key));
            x += key.width() + gap.width();
        }
        rowTop += key.height() + gap.height();
    }
    keyboard = QRectF(topLeft, QPointF(keys.at(int(columns) - 1).right(), keys.last().bottom()));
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
