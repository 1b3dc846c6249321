#pragma once

#include <QList>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <utility>

// The shapes players hold the game in, in device-independent pixels: phones upright
// (9:16, 9:19.5, 9:20) and turned, tablets both ways, a desktop window.
namespace WindowShapes {
inline const QList<QSize> &all()
{
    static const QList<QSize> sizes{{360, 640},  {360, 780},   {412, 915},   {640, 360},  {800, 1280},
                                    {1280, 800}, {1536, 2048}, {2048, 1536}, {1920, 1080}};
    return sizes;
}

inline bool landscape(QSizeF size)
{
    return size.width() > size.height();
}

// The widest strip across the window, edge to edge, that none of the boxes reaches
// into: the widest gap between the boxes' spans along one side of the window, the
// window's edges counted. First down the height, then along the width.
inline std::pair<qreal, qreal> widestEmptyBands(const QList<QRectF> &boxes, QSizeF window)
{
    const auto widestGap = [](QList<std::pair<qreal, qreal>> spans, qreal length) {
        std::sort(spans.begin(), spans.end());
        qreal reached = 0, widest = 0;
        for (const auto &[from, to] : std::as_const(spans)) {
            widest = std::max(widest, from - reached);
            reached = std::max(reached, to);
        }
        return std::max(widest, length - reached);
    };
    QList<std::pair<qreal, qreal>> down, across;
    for (const QRectF &box : boxes) {
        down.append({box.top(), box.bottom()});
        across.append({box.left(), box.right()});
    }
    return {widestGap(down, window.height()), widestGap(across, window.width())};
}
} // namespace WindowShapes
