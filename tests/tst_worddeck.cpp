#include "ScriptedRandom.h"
#include "StoreContents.h"
#include "rules/WordDeck.h"
#include "store/PropertyStore.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString usedKey = QStringLiteral("succeededTiere");

using Outcome = WordDeck::Outcome;

// The used-word list as it reaches the disk: a second store opened on the same file.
std::optional<QStringList> savedUsedWords(PropertyStore &live)
{
    const PropertyStore reopened = storeOnDisk(live);
    if (const TextList list = reopened.read(usedKey).list())
        return *list;
    return std::nullopt;
}

// count distinct words the board can show: "ordaa", "ordba", …
QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("ord") + QChar(u'a' + i % 26) + QChar(u'a' + i / 26));
    return words;
}

// A second draw, among the words a deal can end on, that reads the one whose shares of the
// draws (½ for the list's first word, 1½ for its last, 1 for the others) start at
// sharesBefore, out of total.
double secondDrawFor(double sharesBefore, double total)
{
    return (sharesBefore + 0.5) / total;
}

// A draw r that reads as index i of count words.
double drawFor(int index, int count)
{
    return double(index) / count;
}

// Counts the draws a deal takes.
class CountingRandom final : public RandomSource
{
public:
    explicit CountingRandom(quint32 seed) : m_generator(seed) {}
    int draws = 0;
    double next() override
    {
        ++draws;
        return m_generator.generateDouble();
    }

private:
    QRandomGenerator m_generator;
};

} // namespace

Q_DECLARE_METATYPE(WordDeck::Outcome)

class TestWordDeck : public QObject
{
    Q_OBJECT

private slots:
    void indexForDrawRoundsHalfUnitsUpwardAndStaysInRange_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("0") << 0.0 << 4 << 0;
        QTest::newRow("just below a half unit") << std::nextafter(0.125, 0.0) << 4 << 0;
        QTest::newRow("a half unit rounds up") << 0.125 << 4 << 1;
        QTest::newRow("the top half unit is N") << 0.875 << 4 << 4;
        QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 4 << 4;
        QTest::newRow("below 0") << -0.3 << 4 << 0;
        QTest::newRow("far above 1") << 7.5 << 4 << 4;
        QTest::newRow("NaN") << nan << 4 << 0;
        QTest::newRow("no words") << 0.7 << 0 << 0;
    }
    void indexForDrawRoundsHalfUnitsUpwardAndStaysInRange()
    {
        QFETCH(double, r);
        QFETCH(int, count);
        QFETCH(int, index);
        QCOMPARE(WordDeck::indexForDraw(r, count), index);
    }

    // One pick from a stored used-word list with the later draws lined up: what it
    // answers, and the used-word list it leaves in memory and on disk.
    void pick_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<QStringList>("used");

        const QStringList four{u"Ape"_s, u"Bie"_s, u"Elg"_s, u"Rev"_s};
        const QStringList forty = numberedWords(40);

        QTest::newRow("first play: the marker, then the word, folded")
            << four << StoreValue() << 1 << QList<double>{} << Outcome::Dealt << "bie" << 1
            << QStringList{u"nix"_s, u"bie"_s};
        QTest::newRow("index N reads as the last word")
            << four << StoreValue() << 4 << QList<double>{} << Outcome::Dealt << u"rev"_s << 4
            << QStringList{u"nix"_s, u"rev"_s};
        QTest::newRow("a list that lost its marker keeps its words")
            << four << StoreValue(makeTextList({u"elg"_s})) << 0 << QList<double>{} << Outcome::Dealt << u"ape"_s << 0
            << QStringList{u"nix"_s, u"elg"_s, u"ape"_s};
        QTest::newRow("not a list starts afresh") << four << StoreValue("tull") << 0 << QList<double>{}
                                                  << Outcome::Dealt << u"ape"_s << 0 << QStringList{u"nix"_s, u"ape"_s};
        QTest::newRow("used, far from the reset point: drawn again in the same pick")
            << forty << StoreValue(makeTextList({u"nix"_s, forty.at(3).toLower()})) << 3
            << QList<double>{secondDrawFor(5.5, 39)} // ½ + 5 shares before word 7 of 39 fresh
            << Outcome::Dealt << forty.at(7).toLower() << 7
            << QStringList{u"nix"_s, forty.at(3).toLower(), forty.at(7).toLower()};
        QTest::newRow("a word edited out of the list stays in the used list")
            << forty << StoreValue(makeTextList({u"nix"_s, u"borte"_s, forty.at(3).toLower()})) << 3
            << QList<double>{secondDrawFor(5.5, 39)} << Outcome::Dealt << forty.at(7).toLower() << 7
            << QStringList{u"nix"_s, u"borte"_s, forty.at(3).toLower(), forty.at(7).toLower()};
        QTest::newRow("a list that lost its marker keeps every word it held")
            << four << StoreValue(makeTextList({u"borte"_s, u"elg"_s})) << 0 << QList<double>{} << Outcome::Dealt
            << u"ape"_s << 0 << QStringList{u"nix"_s, u"borte"_s, u"elg"_s, u"ape"_s};
        // 40 words, 26 of them used and one edited away: the marker and 27 words are 12 short
        // of 40, so a used hit is the reset point; without the edited word it would draw again.
        QTest::newRow("a word edited away counts towards the reset point") << forty << StoreValue(makeTextList([&] {
            QStringList used{u"nix"_s, u"borte"_s};
            for (const QString &w : forty.mid(0, 26))
                used.append(w.toLower());
            return used;
        }())) << 3 << QList<double>{} << Outcome::DealAfterPause << forty.at(3).toLower()
                                                                           << 3 << QStringList{u"nix"_s};
        QTest::newRow("one fewer used word: drawn again") << forty << StoreValue(makeTextList([&] {
            QStringList used{u"nix"_s, u"borte"_s};
            for (const QString &w : forty.mid(0, 25))
                used.append(w.toLower());
            return used;
        }())) << 3 << QList<double>{secondDrawFor(0, 15.5)}
                                                          << Outcome::Dealt << forty.at(25).toLower() << 25 << [&] {
                                                                 QStringList used{u"nix"_s, u"borte"_s};
                                                                 for (const QString &w : forty.mid(0, 26))
                                                                     used.append(w.toLower());
                                                                 return used;
                                                             }();
        QTest::newRow("used, near the reset point: emptied, dealt after the pause")
            << four << StoreValue(makeTextList({u"nix"_s, u"ape"_s})) << 0 << QList<double>{} << Outcome::DealAfterPause
            << u"ape"_s << 0 << QStringList{u"nix"_s};
        QTest::newRow("same word in another case counts as used")
            << QStringList{u"APE"_s, u"Bie"_s, u"Elg"_s, u"Rev"_s} << StoreValue(makeTextList({u"nix"_s, u"ape"_s}))
            << 0 << QList<double>{} << Outcome::DealAfterPause << u"ape"_s << 0 << QStringList{u"nix"_s};
        QTest::newRow("too long and not on the keyboard: drawn again")
            << QStringList{u"Elefantunge"_s, u"Kat-t"_s, u"Rev"_s} << StoreValue() << 0 << QList<double>{0.1}
            << Outcome::Dealt << u"rev"_s << 2 << QStringList{u"nix"_s, u"rev"_s};
        QTest::newRow("a word reading nix is never dealt")
            << (QStringList{u"Nix"_s} + forty.mid(1)) << StoreValue() << 0
            << QList<double>{secondDrawFor(0, 39.5)} // 38 shares and 1½ for the last, "nix" not among them
            << Outcome::Dealt << forty.at(1).toLower() << 1 << QStringList{u"nix"_s, forty.at(1).toLower()};
        QTest::newRow("nothing the board can show")
            << QStringList{u"Elefantunge"_s, u"nix"_s} << StoreValue() << 0 << QList<double>{} << Outcome::NoWord
            << u""_s << 0 << QStringList{u"nix"_s};
        QTest::newRow("no words at all") << QStringList{} << StoreValue() << 0 << QList<double>{} << Outcome::NoWord
                                         << u""_s << 0 << QStringList{u"nix"_s};
        QTest::newRow("only used words left, far from the reset point: emptied")
            << (forty.mid(0, 20) + QStringList(20, u"Elefantunge"_s)) << StoreValue(makeTextList([&] {
                   QStringList used{u"nix"_s};
                   for (const QString &w : forty.mid(0, 20))
                       used.append(w.toLower());
                   return used;
               }()))
            << 5 << QList<double>{} << Outcome::DealAfterPause << forty.at(5).toLower() << 5 << QStringList{u"nix"_s};
    }
    void pick()
    {
        QFETCH(QStringList, words);
        QFETCH(StoreValue, stored);
        QFETCH(int, index);
        QFETCH(QList<double>, draws);
        QFETCH(Outcome, outcome);
        QFETCH(QString, word);
        QFETCH(int, lastIndex);
        QFETCH(QStringList, used);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("store.json"));
        PropertyStore store(file);
        if (stored.hasValue())
            store.write(usedKey, stored);
        ScriptedRandom random;
        random.upcoming.assign(draws.begin(), draws.end());
        random.fallback = -1; // any draw beyond the lined-up ones reads as index 0

        WordDeck deck(store, random);
        deck.useWords(words, usedKey);
        const WordDeck::Pick pick = deck.pick(index);

        QCOMPARE(pick.outcome, outcome);
        QCOMPARE(pick.word, word);
        QCOMPARE(pick.index, lastIndex);
        QCOMPARE(deck.succeededWords(), used);
        QCOMPARE(savedUsedWords(store), std::optional<QStringList>(used));
        QVERIFY2(random.upcoming.empty(), "every lined-up draw is used");
    }

    void aStuckSourceStillDeals()
    {
        QTemporaryDir dir;
        PropertyStore store(dir.filePath(QStringLiteral("store.json")));
        const QStringList words = numberedWords(40);
        store.write(usedKey, makeTextList({u"nix"_s, words.at(9).toLower(), words.at(10).toLower()}));
        ScriptedRandom random;
        random.fallback = drawFor(9, 40); // always the same used word

        WordDeck deck(store, random);
        deck.useWords(words, usedKey);
        const WordDeck::Pick pick = deck.pick(9);
        QCOMPARE(pick.outcome, Outcome::Dealt);
        QCOMPARE(pick.word, words.at(11).toLower());
        QCOMPARE(deck.succeededWords().size(), 4);
    }

    // A deal late in the cycle of a large own category takes a bounded number of draws,
    // whatever the list's size: the draw that reads a used word is followed by one draw
    // among the words the deal can end on, never by a search that grows with the list.
    void aLateDealOnTenThousandWordsTakesAtMostTwoDraws_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fresh"); // words not dealt yet when the deals begin
        QTest::newRow("10 words, 4 fresh") << 10 << 4;
        QTest::newRow("10,000 words, 14 fresh (one above the reset point)") << 10000 << WordDeck::resetMargin + 2;
        QTest::newRow("10,000 words, 100 fresh") << 10000 << 100;
        QTest::newRow("10,000 words, half fresh") << 10000 << 5000;
    }
    void aLateDealOnTenThousandWordsTakesAtMostTwoDraws()
    {
        QFETCH(int, count);
        QFETCH(int, fresh);
        QTemporaryDir dir;
        PropertyStore store(dir.filePath(QStringLiteral("store.json")));
        QStringList words;
        for (int i = 0; i < count; ++i) // "ordaaa", "ordaab", …: up to 17,576 words
            words.append(QStringLiteral("ord") + QChar(u'a' + i / 676) + QChar(u'a' + i / 26 % 26)
                         + QChar(u'a' + i % 26));
        QStringList used{WordDeck::sentinel};
        for (int i = 0; i < count - fresh; ++i)
            used.append(words.at(i));
        store.write(usedKey, makeTextList(used));
        CountingRandom random(7);
        WordDeck deck(store, random);
        deck.useWords(words, usedKey);

        QSet<QString> dealt(used.begin(), used.end());
        for (int deal = 0; deal < 20; ++deal) {
            random.draws = 0;
            const WordDeck::Pick pick = deck.pick(deck.drawIndex());
            QVERIFY2(random.draws <= 2, qPrintable(QStringLiteral("%1 draws").arg(random.draws)));
            if (pick.outcome == Outcome::DealAfterPause) {
                dealt.clear(); // the cycle starts again: the next deal comes after the pause
                continue;
            }
            QCOMPARE(pick.outcome, Outcome::Dealt);
            QVERIFY2(!dealt.contains(pick.word), qPrintable(pick.word));
            dealt.insert(pick.word);
        }
    }

    // Drawing again after a used word gives each fresh word the chance the index's rounding
    // gives it: the first word of the list half a share, the last one and a half. Second
    // draws spread evenly over [0, 1) count each word's share.
    void aDrawAfterAUsedWordKeepsTheIndexBias()
    {
        QTemporaryDir dir;
        PropertyStore store(dir.filePath(QStringLiteral("store.json")));
        const QStringList words = numberedWords(40);
        const int steps = 78; // 39 fresh words, shares of ½, 1 … 1, 1½: two steps per whole share
        QHash<QString, int> dealtTimes;
        for (int k = 0; k < steps; ++k) {
            store.write(usedKey, makeTextList({u"nix"_s, words.at(3).toLower()}));
            ScriptedRandom random;
            random.upcoming = {(k + 0.5) / steps};
            random.fallback = -1;
            WordDeck deck(store, random);
            deck.useWords(words, usedKey);
            const WordDeck::Pick pick = deck.pick(3);
            QCOMPARE(pick.outcome, Outcome::Dealt);
            QVERIFY(random.upcoming.empty());
            ++dealtTimes[pick.word];
        }
        QCOMPARE(dealtTimes.value(words.at(3).toLower()), 0);
        QCOMPARE(dealtTimes.value(words.at(0).toLower()), 1);
        QCOMPARE(dealtTimes.value(words.at(39).toLower()), 3);
        for (int i = 1; i < 39; ++i)
            if (i != 3)
                QCOMPARE(dealtTimes.value(words.at(i).toLower()), 2);
    }

    void everyWordOnceBeforeAnyComesAgain()
    {
        QTemporaryDir dir;
        PropertyStore store(dir.filePath(QStringLiteral("store.json")));
        const QStringList words = numberedWords(30);
        ScriptedRandom random;
        WordDeck deck(store, random);
        deck.useWords(words, usedKey);

        // Until the reset point every pick deals a word not dealt before.
        QSet<QString> dealt;
        for (int n = 0; n < words.size() - WordDeck::resetMargin; ++n) {
            random.fallback = double((n * 7) % 30) / 30; // hits used words often
            const WordDeck::Pick pick = deck.pick(deck.drawIndex());
            QCOMPARE(pick.outcome, Outcome::Dealt);
            QVERIFY2(!dealt.contains(pick.word), qPrintable(pick.word));
            dealt.insert(pick.word);
        }
    }
};

QTEST_GUILESS_MAIN(TestWordDeck)
#include "tst_worddeck.moc"
