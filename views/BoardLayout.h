#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>

class ScreenMetrics;

// Where everything on the game board stands, in pixels of the window. The board
// is designed 1300 units high and, at most, 9:16 wide; a unit is the scale factor
// s. The board stands in the middle of the window; its rectangles are in window
// coordinates, so a look places each item straight from them.
class BoardLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game board")
    Q_PROPERTY(qreal scale READ scale NOTIFY changed)
    Q_PROPERTY(KeySize keySize READ keySize NOTIFY changed)
    Q_PROPERTY(qreal gallowsTop READ gallowsTop NOTIFY changed)
    Q_PROPERTY(qreal letterLine READ letterLine NOTIFY changed)
    Q_PROPERTY(qreal dashTop READ dashTop NOTIFY changed)
    Q_PROPERTY(QRectF backButton READ backButton NOTIFY changed)
    Q_PROPERTY(QRectF categoryLabel READ categoryLabel NOTIFY changed)
    Q_PROPERTY(qreal categoryFontSize READ categoryFontSize NOTIFY changed)
    Q_PROPERTY(QRectF roundLabel READ roundLabel NOTIFY changed)
    Q_PROPERTY(QRectF recordLabel READ recordLabel NOTIFY changed)
    Q_PROPERTY(qreal labelFontSize READ labelFontSize NOTIFY changed)
    Q_PROPERTY(QRectF gallows READ gallows NOTIFY changed)
    Q_PROPERTY(QList<QRectF> dashes READ dashes NOTIFY changed)
    Q_PROPERTY(QList<QRectF> letterSlots READ letterSlots NOTIFY changed)
    Q_PROPERTY(qreal slotFontSize READ slotFontSize NOTIFY changed)
    Q_PROPERTY(qreal slotRightPadding READ slotRightPadding NOTIFY changed)
    Q_PROPERTY(QRectF wordRow READ wordRow NOTIFY changed)
    Q_PROPERTY(QList<QRectF> keys READ keys NOTIFY changed)
    Q_PROPERTY(QRectF keyboard READ keyboard NOTIFY changed)
public:
    // The keys' size classes, tried in this order; the first that fits applies to all keys.
    enum class KeySize { SmallScreen, TallLowDensity, Other };
    Q_ENUM(KeySize)

    static constexpr int keyCount = 29;
    static constexpr int maxLetters = 10; // the longest word ever dealt
    static constexpr int slotCount = maxLetters + 1;
    static constexpr qreal designHeight = 1300;
    // Screens narrower than 9:16 are laid out as the 9:16 board that fits their
    // width, so the keyboard and a ten-letter word stay on screen; wider ones show
    // the 9:16 board of their height.
    static constexpr qreal narrowestAspect = 9.0 / 16.0;

    // Native sizes of the pictures, before scaling.
    static constexpr QSizeF keyPicture{55, 55};
    static constexpr QSizeF dashPicture{64, 10};
    static constexpr QSizeF backPicture{140, 140};
    static constexpr QSizeF gallowsPicture{250, 230};

    // The five rows of the keyboard, left to right.
    static const std::array<QStringList, 5> &keyRows();

    struct Geometry
    {
        qreal scale = 0;
        // Where the board's design point (0, 0) stands in the window.
        QPointF origin;
        KeySize keySize = KeySize::Other;
        qreal keyScaleX = 0;
        qreal keyScaleY = 0;
        qreal gallowsTop = 0;
        qreal letterLine = 0;
        qreal dashTop = 0;
        QRectF backButton;
        QRectF categoryLabel;
        qreal categoryFontSize = 0;
        QRectF roundLabel;
        QRectF recordLabel;
        qreal labelFontSize = 0;
        QRectF gallows;
        QList<QRectF> dashes;      // one per possible letter, left to right
        QList<QRectF> letterSlots; // wort1 … wort11
        qreal slotFontSize = 0;
        // A slot starts 8 units right of its dash; this padding centres its letter on the dash.
        qreal slotRightPadding = 0;
        QRectF wordRow;            // the slots of the longest word over their dashes
        QList<QRectF> keys;        // in keyboard order, A … Z, Å, Æ, Ø
        QRectF keyboard;

        bool operator==(const Geometry &) const = default;
    };

    // The whole board for a window of this size (device-independent pixels) and
    // density (dots per inch in the same pixels) on a screen with this pixel ratio.
    static Geometry compute(qreal width, qreal height, qreal dpi, qreal devicePixelRatio = 1);
    // The keys' size class of a screen with this many real pixels and real dots per inch.
    static KeySize keySizeFor(qreal physicalHeight, qreal physicalDpi);

    explicit BoardLayout(ScreenMetrics &metrics, QObject *parent = nullptr);

    const Geometry &geometry() const { return m_geometry; }
    qreal scale() const { return m_geometry.scale; }
    KeySize keySize() const { return m_geometry.keySize; }
    qreal gallowsTop() const { return m_geometry.gallowsTop; }
    qreal letterLine() const { return m_geometry.letterLine; }
    qreal dashTop() const { return m_geometry.dashTop; }
    QRectF backButton() const { return m_geometry.backButton; }
    QRectF categoryLabel() const { return m_geometry.categoryLabel; }
    qreal categoryFontSize() const { return m_geometry.categoryFontSize; }
    QRectF roundLabel() const { return m_geometry.roundLabel; }
    QRectF recordLabel() const { return m_geometry.recordLabel; }
    qreal labelFontSize() const { return m_geometry.labelFontSize; }
    QRectF gallows() const { return m_geometry.gallows; }
    QList<QRectF> dashes() const { return m_geometry.dashes; }
    QList<QRectF> letterSlots() const { return m_geometry.letterSlots; }
    qreal slotFontSize() const { return m_geometry.slotFontSize; }
    qreal slotRightPadding() const { return m_geometry.slotRightPadding; }
    QRectF wordRow() const { return m_geometry.wordRow; }
    QList<QRectF> keys() const { return m_geometry.keys; }
    QRectF keyboard() const { return m_geometry.keyboard; }

signals:
    void changed();

private:
    static void translate(Geometry &g, QPointF by);
    void recompute();

    ScreenMetrics &m_metrics;
    Geometry m_geometry;
};
