#include "views/home/quibbet_esHomeView.h"

#include "framework/Platform.h"
#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "framework/ScreenTitles.h"
#include "models/GameKeys.h"
#include "models/Models.h"
#include "skins/Pictures.h"
#include "views/ScreenNames.h"

#include <algorithm>

namespace {
// The least room beside a row of buttons, in design units.
constexpr qreal rowMargin = 40;

// Where Qt Quick's anchors put the middle of an item this wide: a whole number of
// pixels in from its left where they can (anchors.alignWhenCentered). The looks
// centred the home screen's controls this way, and they stay where they were.
qreal anchorMiddle(qreal width)
{
    return int(width) % 2 ? (width + 1) / 2 : width / 2;
}

qreal centredLeft(qreal outerWidth, qreal width)
{
    return anchorMiddle(outerWidth) - anchorMiddle(width);
}
} // namespace

HomeLayout HomeLayout::forScreen(const ScreenMetrics &metrics, const QList<bool> &shown)
{
    HomeLayout l;
    l.landscape = metrics.landscape();
    const bool turned = l.landscape;
    const qreal s = metrics.scale(turned ? DesignCanvas{1920, 1080} : DesignCanvas{1080, 1920});
    const qreal width = metrics.width();
    const qreal topPadding = s * (turned ? 40 : 110);
    const qreal bottomPadding = s * 60;
    const qreal spacing = s * (turned ? 50 : 90);

    const qreal artWidth = s * (turned ? 900 : 960);
    const QSizeF art(artWidth, artWidth * 0.4);
    // Turned, a button is upright: its picture over a label of two lines.
    QSizeF button = turned ? QSizeF(s * 360, s * 340) : QSizeF(s * 760, s * 170);
    qreal buttonGap = s * (turned ? 36 : 40);
    l.buttonPictureSize = s * (turned ? 124 : 110);
    l.buttonFont = s * 62;
    l.buttonLabelLines = turned ? 2 : 1;
    const qreal socialSize = s * 150;

    // Five buttons in a row are wider than the design: then the row shrinks, so
    // that it keeps a margin inside the window.
    const auto count = std::count(shown.begin(), shown.begin() + std::min<qsizetype>(shown.size(), buttonCount), true);
    const qreal rowRoom = width - 2 * s * rowMargin;
    const qreal rowWidth = button.width() * qreal(count) + buttonGap * qreal(count - 1);
    if (turned && count > 0 && rowWidth > rowRoom && rowRoom > 0) {
        const qreal shrink = rowRoom / rowWidth;
        button *= shrink;
        buttonGap *= shrink;
        l.buttonPictureSize *= shrink;
        l.buttonFont *= shrink;
    }

    // The shown buttons as one block: a column, or a row. Sums are taken in the
    // order the positioners took them, so every control stays exactly where it was.
    QSizeF block;
    for (int i = 0; i < buttonCount; ++i) {
        if (!shown.value(i))
            continue;
        if (block.isEmpty()) {
            block = button;
            continue;
        }
        if (turned)
            block.rwidth() = block.width() + buttonGap + button.width();
        else
            block.rheight() = block.height() + buttonGap + button.height();
    }

    // Art, buttons and picture one under the other; an empty block takes no room or gap.
    qreal y = topPadding;
    const auto stack = [&](QSizeF size) {
        const QRectF box(QPointF(centredLeft(width, size.width()), y), size);
        y += size.height();
        y += spacing;
        return box;
    };
    l.titleArt = stack(art);
    const QRectF buttons = block.isEmpty() ? QRectF() : stack(block);
    l.social = stack(QSizeF(socialSize, socialSize));
    const qreal contentHeight = y - spacing + bottomPadding;

    // Centred in the window when everything fits; from the top, scrolling, when not.
    const qreal top = std::max(0.0, (metrics.height() - contentHeight) / 2);
    l.contentHeight = std::max(metrics.height(), contentHeight);
    l.titleArt.translate(0, top);
    l.social.translate(0, top);
    QPointF at = buttons.topLeft() + QPointF(0, top);
    for (int i = 0; i < buttonCount; ++i) {
        if (!shown.value(i)) {
            l.buttons.append(QRectF());
            continue;
        }
        l.buttons.append(QRectF(at, button));
        if (turned)
            at.rx() += button.width() + buttonGap;
        else
            at.ry() += button.height() + buttonGap;
    }
    return l;
}

const QUrl quibbet_esHomeView::socialPage(QStringLiteral("https://www.facebook.com/quibbetspill"));

quibbet_esHomeView::quibbet_esHomeView(Services &services, const QVariant &dataValue) : Screen(services, dataValue)
{
    // The notice tells what the player must know of the store (a damaged file kept aside,
    // saves that fail); its OK marks it told, and the next one, if any, shows.
    StoreNotices &notices = services.models.notices;
    noticeDialog()->show(notices.text());
    noticeDialog()->setAcceptHandler([&notices] { notices.accept(); });
    connect(&notices, &StoreNotices::textChanged, this, [this, &notices] { noticeDialog()->show(notices.text()); });
}

void quibbet_esHomeView::setUp()
{
    setWords();
}

void quibbet_esHomeView::setWords()
{
    GameKeys::seed(store());
}

void quibbet_esHomeView::button2_clickHandler()
{
    go(ScreenName::chooseGame);
}

void quibbet_esHomeView::button6_clickHandler()
{
    // A screen already on its way elsewhere (a quick tap on another button) writes nothing.
    // The change is carried out after this handler, so the reset still comes first.
    if (!replaceWith(ScreenName::zweispielerView))
        return;
    models().match.startNew();
}

void quibbet_esHomeView::button5_clickHandler()
{
    go(ScreenName::StatistikView);
}

void quibbet_esHomeView::button7_clickHandler()
{
    go(ScreenName::editKategorien);
}

void quibbet_esHomeView::goEinstellungen_clickHandler()
{
    go(ScreenName::Einstellungen);
}

void quibbet_esHomeView::fbClickHandler()
{
    if (acceptsInput())
        services().browser.open(socialPage);
}

void quibbet_esHomeView::layOut()
{
    setLayout(m_layout, HomeLayout::forScreen(*metrics(), QList<bool>(HomeLayout::buttonCount, true)));
    // The largest picture of the first screen is drawn on another thread while the window
    // and this screen's look are made; the look asks for it at this very size.
    const qreal ratio = metrics()->devicePixelRatio();
    Pictures::drawAhead(titlePicture,
                        QSize(qRound(m_layout.titleArt.width() * ratio), qRound(m_layout.titleArt.height() * ratio)));
}

void quibbet_esHomeView::go(const QString &screen)
{
    replaceWith(screen);
}

QString quibbet_esHomeView::windowTitle() const
{
    return ScreenTitle::gameName;
}
