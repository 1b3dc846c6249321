#include "views/play/ownCategoryView.h"

#include "models/GameKeys.h"
#include "store/StoreKeys.h"

#include <QHash>

QString ownCategoryView::headingFor(const QString &name)
{
    static const QHash<QString, QString> renamed{
        {QStringLiteral("Laender"), QStringLiteral("Land")},     {QStringLiteral("Tiere"), QStringLiteral("Dyr")},
        {QStringLiteral("Promis"), QStringLiteral("Kjendiser")}, {QStringLiteral("Marken"), QStringLiteral("Merker")},
        {QStringLiteral("Nahrung"), QStringLiteral("Mat")},      {QStringLiteral("Staedte"), QStringLiteral("Byer")},
    };
    // The name is its own fallback: "Tiere" gives "Dyr", while a name outside the table comes back
    // as it is.
    return renamed.value(name, name);
}

QString ownCategoryView::wordListKey() const
{
    return GameKeys::ownWordList(uebersetzungDataPrevView);
}

QString ownCategoryView::keySuffix() const
{
    return uebersetzungDataPrevView;
}

QString ownCategoryView::heading() const
{
    return headingFor(uebersetzungDataPrevView);
}
