#include "ScreenHarness.h"
#include "models/GameKeys.h"
#include "models/WordLists.h"
#include "store/PropertyStore.h"
#include "views/ScreenNames.h"
#include "views/editor/addNewCategory.h"
#include "views/editor/addNewWord.h"
#include "views/editor/editKategorien.h"
#include "views/home/quibbet_esHomeView.h"
#include "views/play/VerlorenView.h"
#include "views/play/gameView.h"
#include "views/settings/Einstellungen.h"
#include "views/twoplayer/ErgebnisMultiplayerView.h"
#include "views/twoplayer/MultiplayerView.h"
#include "views/twoplayer/zweispielerView.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A store as an earlier version of the game left it: every built-in list edited down to a
// few words (so seeding adds none), counters as digits in texts, a record, used words, a
// match under way, the editor's selection sharing its list, and a key the game does not
// know. No sound setting and no list of own names: the first screen seeds those.
const QByteArray writtenBefore = R"({
    "format": "quibbet-store",
    "version": 1,
    "values": {
        "WoerterChemie": ["Jod"],
        "WoerterComics": ["Asterix"],
        "WoerterLaender": ["Norge", "Chile"],
        "WoerterMarken": ["Lego"],
        "WoerterMusiker": ["Aha"],
        "WoerterNahrung": ["Brød"],
        "WoerterPromis": ["Ibsen"],
        "WoerterSportler": ["Bjørgen"],
        "WoerterStaedte": ["Oslo"],
        "WoerterTiere": ["Elg", "Hund", "Katt"],
        "aktuellerRekordTiere": "0",
        "ausgewaehlteEditKategorie": {"sameListAs": "WoerterLaender"},
        "ausgewaehlteEditKategorieName": "WoerterLaender",
        "fremdNøkkel": {"noe": [1, 2]},
        "gespielteRundenInsgesamt": "7",
        "gewonneneRundenInsgesamt": "4 runder",
        "gewonneneSpieler1": 3,
        "gewonneneSpieler2": "2",
        "insgesamteRundenMultiplayer": 5,
        "SpieleranderReihe": "1",
        "succeededTiere": ["nix", "elg"],
        "verloreneRundenInsgesamt": 3
    }
}
)";

// The same file after the actions below, byte for byte as the game wrote it before its
// screens reached the store through the models.
const QByteArray writtenAfter = R"({"format":"quibbet-store",)"
                                R"("values":{"Båter":["Eksempel"],)"
                                R"("SpieleranderReihe":2,)"
                                R"("WoerterChemie":["Jod"],)"
                                R"("WoerterComics":["Asterix"],)"
                                R"("WoerterLaender":["Norge","Chile"],)"
                                R"("WoerterMarken":["Lego"],)"
                                R"("WoerterMusiker":["Aha"],)"
                                R"("WoerterNahrung":["Brød"],)"
                                R"("WoerterPromis":["Ibsen"],)"
                                R"("WoerterSportler":["Bjørgen"],)"
                                R"("WoerterStaedte":["Oslo"],)"
                                R"("WoerterTiere":["Elg","Hund","Katt","Rev"],)"
                                R"("aktuellerRekordTiere":1,)"
                                R"("ausgewaehlteEditKategorie":{"sameListAs":"WoerterTiere"},)"
                                R"("ausgewaehlteEditKategorieName":"WoerterTiere",)"
                                R"("fremdNøkkel":{"noe":[1,2]},)"
                                R"("gespielteRundenInsgesamt":9,)"
                                R"("gewonneneRundenInsgesamt":5,)"
                                R"("gewonneneSpieler1":0,)"
                                R"("gewonneneSpieler2":1,)"
                                R"("insgesamteRundenMultiplayer":2,)"
                                R"("ownCategoryNames":["Båter"],)"
                                R"("soundAn":"nein",)"
                                R"("succeededTiere":["nix","elg"],)"
                                R"("verloreneRundenInsgesamt":4},)"
                                R"("version":1})";

// Letters of every word in the fixture's animal list, so any of them is solved, and ten
// that are in none of them, so any of them is lost.
const QString animalLetters = QStringLiteral("ELGHUNDKAT");
const QString noAnimalLetters = QStringLiteral("BCFIJMOPRS");

} // namespace

// The stored file keeps its keys, values and forms: a store written before reads the same,
// and the same actions write it byte for byte as before.
class StoreFormTest : public QObject
{
    Q_OBJECT

    template<typename ScreenClass>
    static ScreenClass *top(ScreenHarness &h)
    {
        return qobject_cast<ScreenClass *>(h.navigator.currentScreen());
    }
    static void press(ScreenHarness &h, const QString &letters)
    {
        for (const QChar letter : letters)
            if (auto *round = qobject_cast<GameScreenBase *>(h.navigator.currentScreen()))
                round->pressKey(QString(letter));
        h.settle();
    }

    // Every screen that writes, each step as a player takes it.
    static bool playThrough(ScreenHarness &h)
    {
        // The first screen seeds the store.
        auto *home = h.openAs<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        if (!home)
            return false;

        // The sound off, on and off again.
        home->goEinstellungen_clickHandler();
        h.settle();
        auto *settings = top<Einstellungen>(h);
        if (!settings)
            return false;
        for (int tap = 0; tap < 3; ++tap)
            settings->soundAnAus_clickHandler();
        settings->backHanlder();
        h.settle();

        // A new match: player 1 types, player 2 solves, then player 2 types and player 1 loses.
        top<quibbet_esHomeView>(h)->button6_clickHandler();
        h.settle();
        for (const QString &round : {QStringLiteral("Hund:HUND"), QStringLiteral("Elg:") + noAnimalLetters}) {
            auto *entry = top<zweispielerView>(h);
            if (!entry)
                return false;
            entry->txti1_changeHandler(round.section(u':', 0, 0));
            entry->button1_clickHandler();
            h.settle();
            press(h, round.section(u':', 1));
            h.scheduler.advance(GameScreenBase::revealPause);
            h.settle();
            auto *result = top<ErgebnisMultiplayerView>(h);
            if (!result)
                return false;
            result->checkCorrect2();
            h.settle();
        }

        // The animals: a word solved (a record passed), then one lost.
        h.random.fallback = 0.0;
        if (!h.openAs<gameView>(ScreenName::gameView, QStringLiteral("Tiere")))
            return false;
        // Two of the three words dealt before: the list starts again, after its pause.
        h.scheduler.advance(1s);
        h.settle();
        press(h, animalLetters);
        h.scheduler.advance(GameScreenBase::revealPause);
        h.settle();
        press(h, noAnimalLetters);
        h.scheduler.advance(GameScreenBase::revealPause);
        h.settle();
        if (!top<VerlorenView>(h))
            return false;

        // The editor: the animals selected, a word added to them, and a category of one's own.
        auto *editor = h.openAs<editKategorien>(ScreenName::editKategorien);
        if (!editor)
            return false;
        editor->myList_changeHandler(1);
        h.settle();
        for (const auto &[screen, text] : {std::pair(ScreenName::addNewWord, QStringLiteral("Rev")),
                                           std::pair(ScreenName::addNewCategory, QStringLiteral("Båter"))}) {
            auto *input = h.openAs<InputScreen>(screen);
            if (!input)
                return false;
            input->input_changeHandler(text);
            input->saveButton_clickHandler();
            h.settle();
        }
        return h.store.flush();
    }

    static QByteArray fileOf(const PropertyStore &store)
    {
        QFile file(store.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void theSameActionsWriteTheSameFile()
    {
        ScreenHarness h(true, QSizeF(1080, 1920), &writtenBefore);
        h.registerScreen<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        h.registerScreen<Einstellungen>(ScreenName::Einstellungen);
        h.registerScreen<zweispielerView>(ScreenName::zweispielerView);
        h.registerScreen<MultiplayerView>(ScreenName::MultiplayerView);
        h.registerScreen<ErgebnisMultiplayerView>(ScreenName::ErgebnisMultiplayerView);
        h.registerScreen<gameView>(ScreenName::gameView);
        h.registerScreen<VerlorenView>(ScreenName::VerlorenView);
        h.registerScreen<editKategorien>(ScreenName::editKategorien);
        h.registerScreen<addNewWord>(ScreenName::addNewWord);
        h.registerScreen<addNewCategory>(ScreenName::addNewCategory);
        h.registerProbes({ScreenName::chooseGame, ScreenName::editWords});
        QVERIFY(h.store.damagedFileKeptAt().isEmpty());

        QVERIFY(playThrough(h));
        const QByteArray written = fileOf(h.store);
        // To see what a change writes: QUIBBET_STORE_WRITTEN=<file> keeps a copy.
        if (const QString keep = qEnvironmentVariable("QUIBBET_STORE_WRITTEN"); !keep.isEmpty()) {
            QFile copy(keep);
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(written) == written.size());
        }
        QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(writtenAfter));

        // Nothing the game wrote lies beside the keys its models declare, but for the own
        // categories' lists: a key a screen or a model wrote undeclared would be open to an own
        // category of that name.
        const QStringList own = WordLists::ownNames(h.store);
        for (const QString &key : h.store.keys())
            QVERIFY2(GameKeys::isGameKey(key) || own.contains(key), qPrintable(key));
    }
};

QTEST_MAIN(StoreFormTest)
#include "tst_storeform.moc"
