#include "views/play/VerlorenView.h"

#include "framework/ScreenMetrics.h"
#include "framework/ScreenNames.h"
#include "store/PropertyStore.h"

#include <QVariantList>

#include <cmath>

namespace {
// Sizes in units of the scale factor, beside the column both result screens share.
constexpr qreal labelHeight = 140;
constexpr qreal labelMargin = 30;
constexpr qreal lbl2Bottom = 200;
constexpr qreal labelGap = 50;
constexpr qreal buttonsBelowLabels = 50;
constexpr qreal panelPadding = 25;
constexpr qreal panelRadius = 16;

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

VerlorenView::VerlorenView(Services &services, const QVariant &dataValue) : Screen(services, dataValue) {}

void VerlorenView::setUp()
{
    setTexts();
}

void VerlorenView::checkCorrect2()
{
    replaceWith(ScreenName::chooseGame);
}

void VerlorenView::checkCorrect3()
{
    replaceWith(ScreenName::home);
}

void VerlorenView::layOut()
{
    setLayout(m_layout, layoutFor(*metrics()));
}

ResultLayout VerlorenView::layoutFor(const ScreenMetrics &metrics)
{
    using namespace ResultColumn;
    const qreal s = metrics.scale(DesignCanvas::ofHeight(designHeight));
    ResultLayout l = ResultLayout::sized(s, metrics.width(), metrics.height());
    const qreal SWF_HALF_WIDTH = l.SWF_HALF_WIDTH;

    // The labels are centred and keep at least their margin from both edges, which
    // on a phone of the design's shape puts them exactly 30 units from the left.
    const qreal width = qMax(0.0, qMin(labelWidth * s, 2 * SWF_HALF_WIDTH - 2 * labelMargin * s));
    const qreal x = SWF_HALF_WIDTH - width / 2;
    l.lbl2 = QRectF(x, (lbl2Bottom - labelHeight) * s, width, labelHeight * s);
    l.lbl3 = l.lbl2.translated(0, (labelHeight + labelGap) * s);
    l.lbl4 = l.lbl3.translated(0, (labelHeight + labelGap) * s);
    // One panel behind the three labels.
    const qreal padding = panelPadding * s;
    l.panels = {l.lbl2.united(l.lbl4).adjusted(0, -padding, 0, padding)};
    l.panelRadius = panelRadius * s;

    // On a phone narrower than the design the buttons stay inside the labels' panel;
    // on a low one (a phone on its side) they stay a fingertip high.
    const QSizeF button(qMin(buttonWidth * s, width * 0.85), qMax(buttonHeight * s, ScreenMetrics::fingertip));
    l.btnNeueRunde = QRectF(QPointF(SWF_HALF_WIDTH - button.width() / 2, l.lbl4.bottom() + buttonsBelowLabels * s),
                            button);
    l.btnMenue = l.btnNeueRunde.translated(0, button.height() + buttonGap * s);
    return l;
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
