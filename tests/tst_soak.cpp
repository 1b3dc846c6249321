#include "CheckedBuild.h"
#include "EditorStore.h"
#include "Fakes.h"
#include "GameKeyNames.h"
#include "ManualScheduler.h"
#include "ProbeScreen.h"
#include "framework/RatingPrompt.h"
#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "framework/Services.h"
#include "rules/WordRules.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/editor/addNewCategory.h"
#include "views/editor/addNewWord.h"
#include "views/editor/editTheWord.h"
#include "views/play/gameView.h"
#include "views/play/ownCategoryView.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

using namespace std::chrono_literals;

// The checked build (sanitizers) runs the game many times slower: a tenth of the
// visits there keeps the soak inside the test's time limit on a small machine.
#ifdef QUIBBET_CHECKED_BUILD
constexpr int soakVisits = 300;
#else
constexpr int soakVisits = 3000;
#endif

namespace {

// The deals' chance drawn from the soak's own seeded generator: a visit deals as many
// words as its play happens to need.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::mt19937_64 &chance) : m_chance(chance) {}
    double next() override { return std::uniform_real_distribution<double>(0, 1)(m_chance); }

private:
    std::mt19937_64 &m_chance;
};

// One visit's worth of the game around a store: the navigator with the screens a visit
// meets, a hand-driven clock and seeded chance. Built afresh for every visit.
struct Session
{
    Session(PropertyStore &store, const QString &ratingFile, std::mt19937_64 &chance)
        : random(chance),
          rating(ratingFile, QUrl(QStringLiteral("https://example.org/quibbet")), browser),
          metrics(1080, 1920, 160),
          models(store),
          services{store, navigator, scheduler, random, sounds, browser, rating, metrics, models}
    {
        navigator.setServices(&services);
        navigator.registerScreen<gameView>(ScreenName::gameView, QUrl());
        navigator.registerScreen<ownCategoryView>(ScreenName::ownCategoryView, QUrl());
        navigator.registerScreen<addNewWord>(ScreenName::addNewWord, QUrl());
        navigator.registerScreen<editTheWord>(ScreenName::editTheWord, QUrl());
        navigator.registerScreen<addNewCategory>(ScreenName::addNewCategory, QUrl());
        for (const QString &name : {ScreenName::quibbet_esHomeView, ScreenName::chooseGame, ScreenName::VerlorenView,
                                    ScreenName::editWords, ScreenName::editKategorien})
            navigator.registerScreen<ProbeScreen>(name, QUrl());
    }
    Screen *open(const QString &name, const QVariant &data)
    {
        navigator.push(name, data);
        navigator.processPending();
        return navigator.currentScreen();
    }

    ManualScheduler scheduler;
    SeededRandom random;
    RecordingSounds sounds;
    RecordingBrowser browser;
    RatingPrompt rating;
    ScreenMetrics metrics;
    ScreenNavigator navigator;
    Models models;
    Services services;
};

// What the soak expects of the store, kept beside it: every word list as edited, the own
// categories made, and the longest streak each category was played to.
struct Expected
{
    QHash<QString, QStringList> lists; // list key → words
    QStringList ownNames;
    QHash<QString, qint64> longestStreak;     // record key → wins in one visit
    QHash<QString, QSet<QString>> everPlayed; // used-word key → every word, folded, the list held when played
};

} // namespace

// Thousands of visits played through the real round and editor screens against one store
// file, restarted at random between them; after every visit the file must read back whole,
// with counters that add up, records that were played, used-word lists of words the list
// held when played, and every word list as the editor left it.
class SoakTest : public QObject
{
    Q_OBJECT

    static constexpr int visits = soakVisits;

    QTemporaryDir dir;
    std::unique_ptr<PropertyStore> store;
    std::mt19937_64 chance;
    Expected expected;

    QString storePath() const { return dir.filePath(QStringLiteral("store.json")); }
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(chance)); }
    bool oneIn(int n) { return below(n) == 0; }

    void restart() { store = std::make_unique<PropertyStore>(storePath()); }

    // A word of the keyboard's letters; now and then too long for the board.
    QString randomWord()
    {
        static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzæøå");
        const int length = 1 + below(oneIn(8) ? 13 : 10);
        QString word;
        for (int i = 0; i < length; ++i)
            word += letters.at(below(int(letters.size())));
        if (oneIn(2))
            word[0] = word.at(0).toUpper();
        return word;
    }

    // A name for a new category: a fresh one, one the game keeps for itself, or one made already.
    QString randomName()
    {
        static const QStringList reserved{QStringLiteral("tiere"),    QStringLiteral("SoundAn"),
                                          QStringLiteral("WoerterX"), QStringLiteral("succeeded"),
                                          QStringLiteral("Chemie"),   QStringLiteral("aktuellerRekordBiler")};
        switch (below(4)) {
        case 0:
            return reserved.at(below(int(reserved.size())));
        case 1:
            if (!expected.ownNames.isEmpty())
                return expected.ownNames.at(below(int(expected.ownNames.size()))).toUpper();
            break;
        default:
            break;
        }
        QString name = randomWord();
        if (oneIn(3))
            name += u' ' + randomWord();
        return name;
    }

    // The word on the board, as dealt (lower case).
    static QString dealtWord(const ListGameScreen &game)
    {
        const GameBoard &board = game.gameBoard();
        return board.slotTexts().mid(0, board.dashCount()).join(QString()).toLower();
    }

    // Up to `count` keys the word does not hold, pressed in a random order.
    void pressWrong(ListGameScreen &game, const QString &word, int count)
    {
        QStringList wrong;
        for (const QString &key : GameBoard::letters())
            if (!word.contains(key.toLower()))
                wrong.append(key);
        std::shuffle(wrong.begin(), wrong.end(), chance);
        for (int i = 0; i < count && i < wrong.size(); ++i)
            game.pressKey(wrong.at(i));
    }

    // One visit to a category: words won until one is lost or the player leaves.
    void playVisit(Session &session, const QString &screen, const QString &category)
    {
        auto *game = qobject_cast<ListGameScreen *>(session.open(screen, category));
        QVERIFY(game);
        QVERIFY2(!game->noWordToDeal(), qPrintable(category));
        // Words the board cannot hold leave the list for good when it is played.
        const QString listKey = screen == ScreenName::gameView ? StoreKey::wordList(category) : category;
        // The round plays the words the board can hold; the stored list keeps them all.
        QStringList playable = expected.lists.value(listKey);
        playable.removeIf([](const QString &w) { return w.size() > GameScreenBase::maxWordLength; });
        QSet<QString> &played = expected.everPlayed[StoreKey::usedWords(category)];
        for (const QString &w : std::as_const(playable))
            played.insert(WordRules::foldCase(w));
        int wins = 0;
        const QString recordKey = StoreKey::record(category);
        while (session.navigator.currentScreen() == game) {
            // The next word may wait for the short pause after the used words start again.
            session.scheduler.advance(WordDeck::retryPause);
            const QString word = dealtWord(*game);
            QVERIFY2(!word.isEmpty(), qPrintable(category));
            const int way = below(10);
            if (way < 6) { // win, after a few wrong letters
                pressWrong(*game, word, below(GameScreenBase::mistakesToLose));
                QSet<QChar> pressed;
                for (const QChar letter : word)
                    if (!pressed.contains(letter)) {
                        pressed.insert(letter);
                        game->pressKey(QString(letter).toUpper());
                    }
                ++wins;
                QCOMPARE(game->gameBoard().roundText(), QStringLiteral("Rund: %1").arg(wins));
                expected.longestStreak[recordKey] = std::max(expected.longestStreak.value(recordKey), qint64(wins));
            } else if (way < 8) { // lose, and perhaps leave while the word is shown
                pressWrong(*game, word, GameScreenBase::mistakesToLose);
                if (oneIn(3))
                    game->backHanlder();
                else
                    session.scheduler.advance(GameScreenBase::revealPause);
            } else { // leave in the middle of the word
                pressWrong(*game, word, below(GameScreenBase::mistakesToLose));
                if (oneIn(2))
                    game->backHanlder();
                else
                    session.navigator.backKey();
            }
            session.navigator.processPending();
        }
    }

    // The list that editing words changes: a built-in category's or an own one's.
    QString randomListKey()
    {
        const QStringList keys = expected.lists.keys();
        return keys.at(below(int(keys.size())));
    }

    void editVisit(Session &session)
    {
        const int what = below(3);
        if (what == 0) {
            auto *screen = qobject_cast<addNewCategory *>(session.open(ScreenName::addNewCategory, {}));
            QVERIFY(screen);
            const QString name = randomName();
            screen->input_changeHandler(name);
            if (oneIn(6)) {
                screen->backHanlder();
                session.navigator.processPending();
                return;
            }
            screen->saveButton_clickHandler();
            session.navigator.processPending();
            if (session.navigator.stackNames().last() == ScreenName::editKategorien) {
                QVERIFY2(!GameKeys::isReservedName(name), qPrintable(name));
                expected.ownNames.append(name);
                expected.lists.insert(name, {addNewCategory::exampleWord});
            }
            return;
        }
        const QString listKey = randomListKey();
        selectForEditing(*store, listKey); // as the category editor leaves the selection
        QStringList &words = expected.lists[listKey];
        const QString word = randomWord();
        InputScreen *screen = nullptr;
        int position = -1;
        if (what == 1) {
            screen = qobject_cast<InputScreen *>(session.open(ScreenName::addNewWord, {}));
        } else {
            position = below(int(words.size()));
            screen = qobject_cast<InputScreen *>(session.open(ScreenName::editTheWord, words.at(position)));
        }
        QVERIFY(screen);
        // Now and then a word of the list again, in another case: it is refused.
        const QString typed = oneIn(5) && !words.isEmpty() ? words.at(below(int(words.size()))).toUpper() : word;
        screen->input_changeHandler(typed);
        if (oneIn(6)) {
            if (oneIn(2))
                screen->backHanlder();
            else
                session.navigator.backKey();
            session.navigator.processPending();
            return;
        }
        screen->saveButton_clickHandler();
        session.navigator.processPending();
        if (session.navigator.stackNames().last() != ScreenName::editWords)
            return; // refused; the checks below see that nothing changed
        QVERIFY2(typed.size() <= WordRules::maxLetters, qPrintable(typed));
        if (position < 0)
            words.append(screen->text());
        else
            words[position] = screen->text();
    }

    // The store as a fresh start reads it, against what the soak expects.
    void verifyStore(int visit)
    {
        // What the visit asked to save reaches the file when the event loop's turn ends;
        // the soak has no event loop, so it waits for the write itself.
        store->flush();
        const PropertyStore fresh(storePath());
        QVERIFY2(fresh.damagedFileKeptAt().isEmpty() && !fresh.keepsFileUntouched(),
                 qPrintable(QString::number(visit)));
        const qint64 played = fresh.read(StoreKey::roundsPlayed).positiveOrZero();
        const qint64 won = fresh.read(StoreKey::roundsWon).positiveOrZero();
        const qint64 lost = fresh.read(StoreKey::roundsLost).positiveOrZero();
        QCOMPARE(played, won + lost);
        QCOMPARE(WordLists::ownNames(fresh), expected.ownNames);
        for (auto it = expected.lists.cbegin(); it != expected.lists.cend(); ++it) {
            const TextList list = fresh.read(it.key()).list();
            QVERIFY2(list, qPrintable(it.key()));
            QCOMPARE(*list, it.value());
        }
        for (const QString &key : fresh.keys()) {
            if (key.startsWith(StoreKey::recordPrefix)) {
                const qint64 record = fresh.read(key).positiveOrZero();
                QVERIFY2(record <= expected.longestStreak.value(key), qPrintable(key));
                QCOMPARE(record, expected.longestStreak.value(key));
            }
            if (key.startsWith(StoreKey::usedWordsPrefix)) {
                const TextList used = fresh.read(key).list();
                QVERIFY2(used && !used->isEmpty(), qPrintable(key));
                QCOMPARE(used->first(), WordRules::usedWordsMarker);
                // A word edited away since stays as it was dealt: one the list held when played.
                const QSet<QString> held = expected.everPlayed.value(key);
                for (const QString &w : used->mid(1))
                    QVERIFY2(held.contains(w), qPrintable(key + u' ' + w));
            }
        }
    }

private slots:
    void visitsKeepTheStoreWhole()
    {
        bool ok = false;
        quint64 seed = qEnvironmentVariable("QUIBBET_SOAK_SEED").toULongLong(&ok);
        if (!ok)
            seed = std::random_device{}() ^ (quint64(std::random_device{}()) << 32);
        qInfo("soak seed %llu (replay with QUIBBET_SOAK_SEED=%llu)", seed, seed);
        chance.seed(seed);

        restart();
        GameKeys::seed(*store); // as the home screen leaves the store
        QVERIFY(store->save());
        for (const BuiltInCategory &category : Categories::builtIn())
            expected.lists.insert(category.wordListKey(), *store->read(category.wordListKey()).list());

        QElapsedTimer clock;
        clock.start();
        int played = 0;
        for (int visit = 0; visit < visits; ++visit) {
            if (oneIn(3))
                restart();
            {
                Session session(*store, dir.filePath(QStringLiteral("rating.json")), chance);
                if (oneIn(4)) {
                    editVisit(session);
                } else {
                    ++played;
                    const bool own = !expected.ownNames.isEmpty() && oneIn(2);
                    if (own) {
                        playVisit(session, ScreenName::ownCategoryView,
                                  expected.ownNames.at(below(int(expected.ownNames.size()))));
                    } else {
                        const auto &builtIn = Categories::builtIn();
                        playVisit(session, ScreenName::gameView, builtIn.at(below(int(builtIn.size()))).key);
                    }
                }
            }
            if (QTest::currentTestFailed())
                return qWarning("soak failed in visit %d, seed %llu", visit, seed);
            verifyStore(visit);
            if (QTest::currentTestFailed())
                return qWarning("store wrong after visit %d, seed %llu", visit, seed);
        }
        qInfo("%d visits (%d played) in %lld ms", visits, played, clock.elapsed());
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "tst_soak.moc"
