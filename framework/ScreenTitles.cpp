#include "framework/ScreenTitles.h"

#include "framework/ScreenNames.h"

#include <QHash>

namespace ScreenTitle {

QString of(const QString &screen)
{
    // The action bars' titles as the screens show them; those without a bar have titles
    // only a screen reader and the window tell.
    static const QHash<QString, QString> titles = {
        {ScreenName::home, QStringLiteral("Startsiden")},
        {ScreenName::chooseGame, QStringLiteral("Selecteer een categorie")},
        {ScreenName::lost, QStringLiteral("Ergebnis")},
        {ScreenName::twoPlayerEntry, QStringLiteral("Ordet skrive")},
        {ScreenName::twoPlayerRound, QStringLiteral("To spillere")},
        {ScreenName::twoPlayerResult, QStringLiteral("Resultat")},
        {ScreenName::statistics, QStringLiteral("Statistikk")},
        {ScreenName::settings, QStringLiteral("Innstillinger")},
        {ScreenName::categoryEditor, QStringLiteral("Kategorier")},
        {ScreenName::addNewCategory, QStringLiteral("Ny kategori")},
        {ScreenName::editWords, QStringLiteral("Ord")},
        {ScreenName::addNewWord, QStringLiteral("Legg ord")},
        {ScreenName::editTheWord, QStringLiteral("Redigere ord")},
        {ScreenName::importCategory, QStringLiteral("Importer liste")},
    };
    return titles.value(screen);
}

QString placeOf(const QString &screen)
{
    return screen == ScreenName::home ? QStringLiteral("startsiden") : of(screen);
}

QString windowTitle(const QString &title)
{
    if (title.isEmpty())
        return gameName;
    return title + QStringLiteral(" – ") + gameName;
}

} // namespace ScreenTitle
