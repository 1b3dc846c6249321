#include "VerlorenView.h"

#include "app/ScreenMetrics.h"
#include "app/ScreenNames.h"
#include "store/PropertyStore.h"

#include <QVariantList>

#include <cmath>

namespace {
// Sizes in units of the scale factor: the screen is designed 1300 units high.
constexpr qreal designHeight = 1300;
constexpr qreal labelWidth = 700;
constexpr qreal labelHeight = 140;
constexpr qreal labelMargin = 30;
constexpr qreal lbl2Bottom = 200;
constexpr qreal labelGap = 50;
constexpr qreal buttonWidth = 560;
constexpr qreal buttonHeight = 150;
constexpr qreal buttonsBelowLabels = 50;
constexpr qreal buttonGap = 30;
constexpr qreal panelPadding = 25;

// Element `index` of the result record as a whole number; anything else counts as 0.
qint64 wholeNumberAt(const QVariantList &record, qsizetype index)
{
    if (index >= record.size())
        return 0;
    const QVariant &value = record.at(index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return std::isfinite(number) && number > 0 && number < 1e15 ? qint64(number) : 0;
    }
    default:
        return 0;
    }
}

QString textAt(const QVariantList &record, qsizetype index)
{
    return index < record.size() && record.at(index).typeId() == QMetaType::QString ? record.at(index).toString()
                                                                                    : QString();
}
} // namespace

VerlorenView::VerlorenView(Services &services, const QVariant &dataValue) : Screen(services, dataValue)
{
    connect(&services.metrics, &ScreenMetrics::changed, this, &VerlorenView::placeBgContainer);
}

void VerlorenView::setUp()
{
    placeBgContainer();
    setTexts();
}

void VerlorenView::checkCorrect2()
{
    if (acceptsInput())
        replaceWith(ScreenName::chooseGame);
}

void VerlorenView::checkCorrect3()
{
    if (acceptsInput())
        replaceWith(ScreenName::home);
}

qreal VerlorenView::buttonPictureSize() const
{
    return 100 * _scaleFaktor;
}

qreal VerlorenView::buttonFontSize() const
{
    return 58 * _scaleFaktor;
}

QRectF VerlorenView::resultPanelRect() const
{
    const qreal padding = panelPadding * _scaleFaktor;
    return m_lbl2Rect.united(m_lbl4Rect).adjusted(0, -padding, 0, padding);
}

void VerlorenView::placeBgContainer()
{
    const ScreenMetrics &metrics = services().metrics;
    SWF_HALF_WIDTH = metrics.width() / 2;
    SWF_HEIGHT = metrics.height();
    const qreal s = SWF_HEIGHT / designHeight;
    _scaleFaktor = s;

    // The labels are centred and keep at least their margin from both edges, which
    // on a phone of the design's shape puts them exactly 30 units from the left.
    const qreal width = qMax(0.0, qMin(labelWidth * s, 2 * SWF_HALF_WIDTH - 2 * labelMargin * s));
    const qreal x = SWF_HALF_WIDTH - width / 2;
    m_lbl2Rect = QRectF(x, (lbl2Bottom - labelHeight) * s, width, labelHeight * s);
    m_lbl3Rect = m_lbl2Rect.translated(0, (labelHeight + labelGap) * s);
    m_lbl4Rect = m_lbl3Rect.translated(0, (labelHeight + labelGap) * s);

    // On a phone narrower than the design the buttons stay inside the labels' panel.
    const QSizeF button(qMin(buttonWidth * s, width * 0.85), buttonHeight * s);
    m_btnNeueRundeRect = QRectF(QPointF(SWF_HALF_WIDTH - button.width() / 2, m_lbl4Rect.bottom() + buttonsBelowLabels * s),
                                button);
    m_btnMenueRect = m_btnNeueRundeRect.translated(0, button.height() + buttonGap * s);
    emit layoutChanged();
}

void VerlorenView::setTexts()
{
    // A record that is not a list of the expected shape shows as nothing done.
    const QVariant data = dataValue();
    const QVariantList record = data.typeId() == QMetaType::QVariantList ? data.toList() : QVariantList();
    const qint64 seconds = wholeNumberAt(record, 0);
    const qint64 wordsSolved = wholeNumberAt(record, 1);
    const QString recordKey = textAt(record, 2);
    const qint64 stored = recordKey.isEmpty() ? 0 : store().read(recordKey).positiveOrZero();

    m_lbl2 = QStringLiteral("Tiden som kreves: \n%1 sekunder").arg(seconds);
    m_lbl3 = QStringLiteral("Spill vunnet: \n%1").arg(wordsSolved);
    m_lbl4 = QStringLiteral("Record: \n%1").arg(stored > 0 ? stored : rekord);
}
