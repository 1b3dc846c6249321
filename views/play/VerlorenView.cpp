#include "views/play/VerlorenView.h"

#include "models/Models.h"
#include "views/ScreenNames.h"

#include <QVariantList>

#include <cmath>

namespace {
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
    replaceWith(ScreenName::quibbet_esHomeView);
}

void VerlorenView::layOut()
{
    setLayout(m_layout, ResultLayout::forScreen(*metrics()));
}

void VerlorenView::setTexts()
{
    // A record that is not a list of the expected shape shows as nothing done.
    const QVariant data = dataValue();
    const QVariantList record = data.typeId() == QMetaType::QVariantList ? data.toList() : QVariantList();
    const qint64 seconds = wholeNumberAt(record, 0);
    const qint64 wordsSolved = wholeNumberAt(record, 1);
    const QString recordKey = textAt(record, 2);
    const qint64 stored = models().stats.recordAt(recordKey);

    m_lbl2 = QStringLiteral("Tiden som kreves: \n%1 sekunder").arg(seconds);
    m_lbl3 = QStringLiteral("Spill vunnet: \n%1").arg(wordsSolved);
    m_lbl4 = QStringLiteral("Record: \n%1").arg(stored > 0 ? stored : rekord);
}
