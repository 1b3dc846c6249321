#include "Pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

const QString Pictures::providerName = QStringLiteral("pictures");

namespace {
// Shared by the address builders and by draw, which tells the kinds of picture apart by them.
const QString stretchedPrefix = QStringLiteral("stretched/");
const QString fittedPrefix = QStringLiteral("fitted/");
const QString panelPrefix = QStringLiteral("panel/");
const QString labelPrefix = QStringLiteral("label/");

// The URL-safe alphabet has no "/", which drawLabel splits on, and no "+"; the padding "=" goes
// too. "Å", for one, becomes "w4U".
QString encoded(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
} // namespace

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

namespace {

struct Drawn
{
    QImage image;
    // Reported to the Image as the picture's original size: for an SVG its own default size, even
    // when the image is drawn larger or smaller.
    QSize natural;
};

// A transparent picture of this size, to draw on.
QImage clear(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill old bytes would show wherever
    // nothing is painted.
    image.fill(Qt::transparent);
    return image;
}

// "panel/WxH/RADIUS/AARRGGBB": drawn whole at its size, whatever the Image asks for.
Drawn drawPanel(const QString &id)
{
    // Matches what Pictures::panel writes: a radius with two decimals and the colour as eight
    // lower-case hex digits. Anything else, such as a side of six digits, draws nothing.
    static const QRegularExpression form(
        QStringLiteral("^panel/(\\d{1,5})x(\\d{1,5})/(\\d{1,5}(?:\\.\\d{1,3})?)/([0-9a-f]{8})$"));
    const QRegularExpressionMatch m = form.match(id);
    if (!m.hasMatch())
        return {};
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    if (size.isEmpty())
        return {QImage(), size};
    // Half the shorter side is the most a corner can take: a 20x10 panel asked for a radius of 8
    // gets 5.
    const qreal radius = std::min({m.captured(3).toDouble(), size.width() / 2.0, size.height() / 2.0});
    QImage image = clear(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // fromRgba keeps the alpha byte; a QColor constructed straight from the number would be
    // opaque.
    painter.setBrush(QColor::fromRgba(m.captured(4).toUInt(nullptr, 16)));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return {image, size};
}

// A label's text broken between its words into at most `lines` rows no wider than
// `widest` where it can be; what does not fit on the rows before stays on the last.
QStringList labelRows(const QString &text, const QFontMetricsF &metrics, qreal widest, int lines)
{
    if (lines <= 1 || widest <= 0 || metrics.horizontalAdvance(text) <= widest)
        return {text};
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QStringList rows;
    for (const QString &word : words) {
        if (rows.isEmpty()) {
            rows.append(word);
            continue;
        }
        const QString longer = rows.last() + u' ' + word;
        if (metrics.horizontalAdvance(longer) <= widest || rows.size() == lines)
            rows.last() = longer;
        else
            rows.append(word);
    }
    return rows.isEmpty() ? QStringList{text} : rows;
}

// A label's address read: what to draw, the font already at the size it is drawn at
// and the text broken into its rows.
struct LabelText
{
    QFont font;
    QStringList rows;
    qreal line = 0;
    int lines = 1;
    QRgb rgba = 0;
};

// "label/SIZE/MIN/MAXWIDTH/LINE/LINES/BOLD/AARRGGBB/FAMILY/TEXT": sizes in hundredths of a
// pixel, the family and the text in base64url, so no character of theirs can change the address.
std::optional<LabelText> readLabel(const QString &id)
{
    const QStringList parts = id.split(u'/');
    if (parts.size() != 10)
        return {};
    bool ok = true;
    const auto number = [&ok](const QString &part) {
        bool good = false;
        const qint64 n = part.toLongLong(&good);
        ok = ok && good && n >= 0 && n <= 10'000'000;
        return double(n) / 100.0;
    };
    const qreal size = number(parts.at(1)), least = number(parts.at(2)), widest = number(parts.at(3));
    LabelText label;
    label.line = number(parts.at(4));
    bool counted = false;
    label.lines = parts.at(5).toInt(&counted);
    bool coloured = false;
    label.rgba = parts.at(7).toUInt(&coloured, 16);
    const auto decoded = [](const QString &part) {
        return QString::fromUtf8(QByteArray::fromBase64(part.toLatin1(), QByteArray::Base64UrlEncoding));
    };
    const QString family = decoded(parts.at(8));
    const QString text = decoded(parts.at(9));
    if (!ok || !counted || label.lines < 1 || label.lines > Pictures::maxLabelLines || !coloured || text.isEmpty()
        || size < 1 || parts.at(7).size() != 8)
        return {};
    QFont font(family);
    font.setBold(parts.at(6) == QLatin1String("1"));
    font.setPixelSize(qRound(size));
    // Broken between words where it may take more than one line, then, as a Text with
    // HorizontalFit, smaller until its widest row fits, never below the least size.
    label.rows = labelRows(text, QFontMetricsF(font), widest, label.lines);
    const auto widestRow = [&label](const QFont &drawn) {
        qreal full = 0;
        for (const QString &row : std::as_const(label.rows))
            full = std::max(full, QFontMetricsF(drawn).horizontalAdvance(row));
        return full;
    };
    if (widest > 0) {
        const qreal full = widestRow(font);
        if (full > widest) {
            const int smallest = std::max(1, int(std::ceil(least)));
            font.setPixelSize(std::max(smallest, int(std::floor(size * widest / full))));
            // Hinting keeps a text's width from shrinking quite in step with its size.
            while (font.pixelSize() > smallest && widestRow(font) > widest)
                font.setPixelSize(font.pixelSize() - 1);
        }
    }
    label.font = font;
    return label;
}

Drawn drawLabel(const QString &id)
{
    const std::optional<LabelText> label = readLabel(id);
    if (!label)
        return {};
    const QFontMetricsF metrics(label->font);
    qreal width = 0;
    for (const QString &row : label->rows)
        width = std::max(width, metrics.horizontalAdvance(row));
    // A label of a given line height takes all its lines, so labels side by side sit
    // alike however many they fill; the rows from the top, each in the middle of its line.
    const qreal rowHeight = label->line > 0 ? label->line : metrics.height();
    const qsizetype height = label->line > 0 ? label->lines : label->rows.size();
    const QSize pixels(std::max(1, int(std::ceil(width))), std::max(1, int(std::ceil(rowHeight * qreal(height)))));
    if (pixels.width() > 16384 || pixels.height() > 16384)
        return {};
    QImage image = clear(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(label->font);
    painter.setPen(QColor::fromRgba(label->rgba));
    // The lines in the middle of the whole pixels, each row in the middle of its line.
    const qreal firstLine = (pixels.height() - rowHeight * qreal(height)) / 2;
    for (qsizetype i = 0; i < label->rows.size(); ++i) {
        const qreal left = (width - metrics.horizontalAdvance(label->rows.at(i))) / 2;
        const qreal top = firstLine + rowHeight * qreal(i) + (rowHeight - metrics.height()) / 2;
        painter.drawText(QPointF(left, top + metrics.ascent()), label->rows.at(i));
    }
    return {image, pixels};
}

// Works from its arguments alone, so a pool thread and a request get the same picture for the same
// address. An id with no known prefix is read as the name of a fitted picture.
Drawn draw(const QString &id, const QSize &requestedSize)
{
    if (id.startsWith(panelPrefix))
        return drawPanel(id);
    if (id.startsWith(labelPrefix))
        return drawLabel(id);
    // "stretched/NAME", "fitted/NAME" or "fitted/WxH/NAME".
    const bool stretch = id.startsWith(stretchedPrefix);
    QString name = id.mid(stretch ? stretchedPrefix.size() : id.startsWith(fittedPrefix) ? fittedPrefix.size() : 0);
    QSize asked = requestedSize;
    static const QRegularExpression sized(QStringLiteral("^(\\d{1,5})x(\\d{1,5})/"));
    // A size in the address wins over the one the Image requests, and is cut off so that only the
    // file's name remains.
    if (const QRegularExpressionMatch m = sized.match(name); m.hasMatch() && !stretch) {
        asked = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        name = name.mid(m.capturedLength());
    }
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    const QSize natural = renderer.defaultSize();
    // As Qt's SVG plugin does it: one side asked for scales the other in proportion, both
    // stretch or fit, none leaves the picture at its own size.
    QSize target = natural;
    // An unset side is 0 or less. For a 200x100 picture, 50 wide alone gives 50x25; 50x50 gives
    // 50x25 fitted and 50x50 stretched.
    const int w = asked.width(), h = asked.height();
    if (w > 0 && h > 0)
        target = stretch ? asked : natural.scaled(asked, Qt::KeepAspectRatio);
    else if (w > 0 && natural.width() > 0)
        target = QSize(w, qMax(1, qRound(double(natural.height()) * w / natural.width())));
    else if (h > 0 && natural.height() > 0)
        target = QSize(qMax(1, qRound(double(natural.width()) * h / natural.height())), h);
    if (target.isEmpty())
        return {QImage(), natural};
    QImage image = clear(target);
    QPainter painter(&image);
    renderer.render(&painter);
    return {image, natural};
}

// Pictures being drawn ahead on another thread, at most one per picture (a newer size
// replaces an older one), each taken by the request for its address.
struct Ahead
{
    std::mutex mutex;
    // From a picture's name to the full address being drawn and its future result; reach it only
    // with the mutex held.
    QHash<QString, std::pair<QString, std::shared_future<Drawn>>> byName;
};

Ahead &ahead()
{
    static Ahead drawings;
    return drawings;
}

} // namespace

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    std::shared_future<Drawn> early;
    {
        Ahead &a = ahead();
        const std::lock_guard lock(a.mutex);
        // The table is keyed by name but a request brings an address, hence the search. Drawings
        // made ahead had no requested size, so a request that carries one is drawn afresh.
        for (auto it = a.byName.begin(); it != a.byName.end(); ++it)
            if (it->first == id && !requestedSize.isValid()) {
                early = it->second;
                a.byName.erase(it);
                break;
            }
    }
    // Waits, if need be, for the early drawing to finish. The lock is already released here, so
    // other requests and drawAhead are not held up meanwhile.
    const Drawn drawn = early.valid() ? early.get() : draw(id, requestedSize);
    if (size)
        *size = drawn.natural;
    return drawn.image;
}

void Pictures::drawAhead(const QString &name, QSize pixels)
{
    if (pixels.isEmpty())
        return;
    const QString id = fittedId(name, pixels);
    // Held by a shared pointer because the pool takes a copyable function and a packaged_task can
    // only be moved.
    auto task = std::make_shared<std::packaged_task<Drawn()>>([id] { return draw(id, QSize()); });
    {
        Ahead &a = ahead();
        const std::lock_guard lock(a.mutex);
        const auto known = a.byName.constFind(name);
        // The same drawing is already waiting to be taken, so the new task is dropped without
        // being run.
        if (known != a.byName.constEnd() && known->first == id)
            return;
        // Entered before the task starts, so a request arriving in between finds the future and
        // waits for it. A replaced drawing still runs to its end, but its result is discarded.
        a.byName.insert(name, {id, task->get_future().share()});
    }
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

Pictures *Pictures::create(QQmlEngine *engine, QJSEngine *)
{
    // A second provider under the same name would replace the first. The engine owns the one it is
    // given.
    if (!engine->imageProvider(providerName))
        engine->addImageProvider(providerName, new PictureProvider);
    return new Pictures;
}

QUrl Pictures::fitted(const QString &name) const
{
    return QUrl(QStringLiteral("image://%1/%2%3").arg(providerName, fittedPrefix, name));
}

// Used for both the early drawing and the address a look gets, because requestImage pairs them by
// exact comparison. The name goes in last, so a "%" in it is not taken for a place marker.
QString Pictures::fittedId(const QString &name, QSize pixels)
{
    return QStringLiteral("%1%2x%3/%4").arg(fittedPrefix).arg(pixels.width()).arg(pixels.height()).arg(name);
}

QUrl Pictures::fitted(const QString &name, QSize pixels) const
{
    return QUrl(QStringLiteral("image://%1/%2").arg(providerName, fittedId(name, pixels)));
}

QUrl Pictures::stretched(const QString &name) const
{
    // Carries no size: draw takes it from the Image's sourceSize, and without one the picture
    // keeps its natural size.
    return QUrl(QStringLiteral("image://%1/%2%3").arg(providerName, stretchedPrefix, name));
}

QUrl Pictures::label(const QString &text, const QString &family, qreal pixelSize, bool bold, const QColor &color,
                     qreal maxWidth, qreal minPixelSize, qreal lineHeight, int lines) const
{
    const auto hundredths = [](qreal pixels) {
        return QString::number(qRound64(std::clamp(pixels, 0.0, 100'000.0) * 100));
    };
    return QUrl(QStringLiteral("image://%1/%2%3/%4/%5/%6/%7/%8/%9/%10/")
                    .arg(providerName, labelPrefix, hundredths(pixelSize), hundredths(minPixelSize),
                         hundredths(maxWidth), hundredths(lineHeight),
                         QString::number(std::clamp(lines, 1, maxLabelLines)))
                    .arg(bold ? QStringLiteral("1") : QStringLiteral("0"))
                    .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                    .arg(encoded(family))
                + encoded(text));
}

int Pictures::labelPixelSize(const QUrl &label)
{
    const QString prefix = QStringLiteral("image://%1/%2").arg(providerName, labelPrefix);
    const QString address = label.toString();
    if (!address.startsWith(prefix))
        return 0;
    const std::optional<LabelText> read = readLabel(address.mid(prefix.size() - labelPrefix.size()));
    return read ? read->font.pixelSize() : 0;
}

QUrl Pictures::panel(QSize pixels, qreal radius, const QColor &color, qreal opacity) const
{
    QColor fill = color;
    // The two multiply: a half-transparent colour at opacity 0.5 ends at a quarter.
    fill.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return QUrl(QStringLiteral("image://%1/%2%3x%4/%5/%6")
                    .arg(providerName, panelPrefix)
                    .arg(std::max(0, pixels.width()))
                    .arg(std::max(0, pixels.height()))
                    .arg(QString::number(std::clamp(radius, 0.0, 99999.0), 'f', 2))
                    .arg(fill.rgba(), 8, 16, QLatin1Char('0')));
}
