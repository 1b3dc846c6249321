#pragma once

#include "rules/WordRules.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <utility>

class ScreenMetrics;

// Where everything on the game board stands, in pixels of the window. The board
// is designed 1300 units high and 9:16 wide; a unit is the scale factor s. On a
// 9:16 portrait screen it stands as designed, but for keys that give up a little
// width where the gaps between them would be too narrow to aim between. A taller
// screen keeps the back button at the top and the keyboard at the bottom, gives the
// height between to the gallows and keeps the heading with the labels. A wider
// upright one (a tablet) shows the header and gallows of the 9:16 board in its middle,
// the word row as wide as that board and keys no taller than the row. A screen wider
// than tall gets two columns clear of the window's edges: the header, gallows and word
// row in one, the keyboard at the bottom of the other, its keys as large as leaves the
// word row at least a key's height and never smaller than a fingertip where the
// window has room. The rectangles are in window coordinates, so a look places each
// item straight from them. The game screens keep it as their layout value.
struct BoardLayout
{
    Q_GADGET
    QML_VALUE_TYPE(boardLayout)
    Q_PROPERTY(qreal scale MEMBER scale CONSTANT)
    Q_PROPERTY(KeySize keySize MEMBER keySize CONSTANT)
    Q_PROPERTY(qreal gallowsTop MEMBER gallowsTop CONSTANT)
    Q_PROPERTY(qreal letterLine MEMBER letterLine CONSTANT)
    Q_PROPERTY(qreal dashTop MEMBER dashTop CONSTANT)
    Q_PROPERTY(QRectF backButton MEMBER backButton CONSTANT)
    Q_PROPERTY(QRectF backTouchArea MEMBER backTouchArea CONSTANT)
    Q_PROPERTY(qreal fingertip MEMBER fingertip CONSTANT)
    Q_PROPERTY(QRectF categoryLabel MEMBER categoryLabel CONSTANT)
    Q_PROPERTY(qreal categoryFontSize MEMBER categoryFontSize CONSTANT)
    Q_PROPERTY(QRectF roundLabel MEMBER roundLabel CONSTANT)
    Q_PROPERTY(QRectF recordLabel MEMBER recordLabel CONSTANT)
    Q_PROPERTY(qreal labelFontSize MEMBER labelFontSize CONSTANT)
    Q_PROPERTY(qreal labelMinFontSize MEMBER labelMinFontSize CONSTANT)
    Q_PROPERTY(QRectF gallows MEMBER gallows CONSTANT)
    Q_PROPERTY(QList<QRectF> dashes MEMBER dashes CONSTANT)
    Q_PROPERTY(QList<QRectF> letterSlots MEMBER letterSlots CONSTANT)
    Q_PROPERTY(qreal slotFontSize MEMBER slotFontSize CONSTANT)
    Q_PROPERTY(qreal slotRightPadding MEMBER slotRightPadding CONSTANT)
    Q_PROPERTY(QRectF wordRow MEMBER wordRow CONSTANT)
    Q_PROPERTY(QList<QRectF> keys MEMBER keys CONSTANT)
    Q_PROPERTY(QRectF keyboard MEMBER keyboard CONSTANT)
public:
    // The keys' size classes, tried in this order; the first that fits applies to all keys.
    enum class KeySize { SmallScreen, TallLowDensity, Other };
    Q_ENUM(KeySize)

    static constexpr int keyCount = 29;
    static constexpr int maxLetters = int(WordRules::maxLetters); // the longest word ever dealt
    static constexpr int slotCount = maxLetters + 1;
    static constexpr qreal designHeight = 1300;
    // Screens narrower than 9:16 are laid out as the 9:16 board that fits their
    // width, so the keyboard and a ten-letter word stay on screen; wider ones show
    // the 9:16 board of their height.
    static constexpr qreal narrowestAspect = 9.0 / 16.0;
    // A taller screen's gallows grows by at most this much, so the labels beside it keep their room.
    static constexpr qreal maxGallowsGrowth = 1.4;
    // The least gap between two keys a finger aims between, in device-independent
    // pixels, wherever keys of a fingertip still fit with it.
    static constexpr qreal minKeyGap = 6;
    // How far the word row and, on a screen wider than tall, the keyboard stay from the
    // window's edges at least: cut-outs, rounded corners and the system's gesture areas.
    static constexpr qreal edgeMargin = 16;
    // No text of the board is drawn smaller, in device-independent pixels.
    static constexpr qreal minFontSize = 12;

    // Native sizes of the pictures, before scaling.
    static constexpr QSizeF keyPicture{55, 55};
    static constexpr QSizeF dashPicture{64, 10};
    static constexpr QSizeF backPicture{140, 140};
    static constexpr QSizeF gallowsPicture{250, 230};

    // The five rows of the keyboard, left to right.
    static const std::array<QStringList, 5> &keyRows();

    // The whole board for a window of this size (device-independent pixels) and
    // density (dots per inch in the same pixels) on a screen with this pixel ratio.
    static BoardLayout compute(qreal width, qreal height, qreal dpi, qreal devicePixelRatio = 1);
    // The board for the window these metrics describe.
    static BoardLayout forScreen(const ScreenMetrics &metrics);
    // The keys' size class of a screen with this many real pixels and real dots per inch.
    static KeySize keySizeFor(qreal physicalHeight, qreal physicalDpi);

    // The unit of the header, the gallows and the word row.
    qreal scale = 0;
    // The keyboard's unit: the scale on a portrait screen, its own in two columns.
    qreal keyUnit = 0;
    // Where the board's design point (0, 0) stands in the window.
    QPointF origin;
    KeySize keySize = KeySize::Other;
    qreal keyScaleX = 0;
    qreal keyScaleY = 0;
    qreal gallowsTop = 0;
    qreal letterLine = 0;
    qreal dashTop = 0;
    QRectF backButton;
    // Where a tap goes back: the picture, grown to a fingertip where it is smaller, in the window.
    QRectF backTouchArea;
    // The smallest touch area a finger hits reliably, in device-independent pixels.
    qreal fingertip = 0;
    QRectF categoryLabel;
    qreal categoryFontSize = 0;
    QRectF roundLabel;
    QRectF recordLabel;
    qreal labelFontSize = 0;
    // The smallest size a label's text shrinks to before it is elided: never under
    // minFontSize, nor more than a quarter under the labels beside it.
    qreal labelMinFontSize = 0;
    QRectF gallows;
    QList<QRectF> dashes;      // one per possible letter, left to right
    QList<QRectF> letterSlots; // wort1 … wort11
    qreal slotFontSize = 0;
    // A slot starts 8 units right of its dash; this padding centres its letter on the dash.
    qreal slotRightPadding = 0;
    QRectF wordRow;     // the slots of the longest word over their dashes
    QList<QRectF> keys; // in keyboard order, A … Z, Å, Æ, Ø
    QRectF keyboard;

    friend bool operator==(const BoardLayout &, const BoardLayout &) = default;

private:
    // The three shapes: upright up to 9:16, upright and wider, wider than tall.
    void layOutPhone(qreal width, qreal height);
    void layOutUprightWide(qreal width, qreal height);
    void layOutSideBySide(qreal width, qreal height);
    // The design's keys and gaps at this unit, the keys narrowed for gaps a finger can aim between.
    std::pair<QSizeF, QSizeF> designedKeys(qreal unit) const;
    // The keys and gaps of this unit and key scale, no side smaller than a fingertip and no gap under minKeyGap.
    std::pair<QSizeF, QSizeF> keysAt(qreal unit, QSizeF keyScale) const;
    // The header and the gallows with its labels, from the design point (0, 0) at unit
    // `unit`, in a column `columnWidth` wide; `spare` is the height beyond the design's,
    // given to the gallows. The letter line it sets is the designed word row's.
    void placeHead(qreal unit, qreal columnWidth, qreal spare);
    // The word row: its first dash at `left`, its top at `top`, one letter every `pitch`
    // pixels, at least `height` high.
    void placeWordRow(qreal left, qreal top, qreal pitch, qreal height);
    // The 29 keys from the keyboard's top left corner.
    void placeKeys(QPointF topLeft, QSizeF key, QSizeF gap);
    void translate(QPointF by);
};
