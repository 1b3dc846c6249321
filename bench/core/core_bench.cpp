#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "framework/Platform.h"
#include "rules/RandomSource.h"
#include "rules/WordDeck.h"
#include "rules/WordFile.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/editor/editKategorien.h"
#include "views/play/chooseGame.h"
#include "views/play/gameView.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Spread-out draws from a fixed seed, so every run picks alike.
class SteadyRandom final : public RandomSource
{
public:
    double next() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53);
    }

private:
    quint64 m_state = 42;
};

const BuiltInCategory &largestBuiltInList()
{
    const auto &all = Categories::builtIn();
    return *std::max_element(all.begin(), all.end(), [](const BuiltInCategory &a, const BuiltInCategory &b) {
        return Categories::seedWords(a.key).size() < Categories::seedWords(b.key).size();
    });
}

// A store file holding what the first start leaves: the defaults and all ten lists.
QString seededStoreIn(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("store.json"));
    PropertyStore store(path);
    GameKeys::seed(store);
    store.save();
    return path;
}

// Every letter check of a word, solved as a player who knows it would: each key once,
// the last one solving it (counters, record, the next word's pick and its save request).
void letterCheckSolvingAWord(benchmark::State &state)
{
    ScreenHarness h;
    h.registerScreen<gameView>(ScreenName::gameView);
    h.registerProbes({ScreenName::quibbet_esHomeView, ScreenName::chooseGame, ScreenName::VerlorenView});
    GameKeys::seed(h.store);
    h.store.save();
    SteadyRandom draws;
    const auto lineUpDraws = [&] {
        while (h.random.upcoming.size() < 2000)
            h.random.upcoming.push_back(draws.next());
    };
    lineUpDraws();
    auto *game = h.openAs<gameView>(ScreenName::gameView, largestBuiltInList().key);
    if (!game) {
        state.SkipWithError("the game screen did not open");
        return;
    }
    qint64 letters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.scheduler.advance(1300ms); // past the board's pauses, as a player waits for them
        QCoreApplication::processEvents();
        lineUpDraws();
        const GameBoard &board = game->gameBoard();
        QStringList keys;
        for (const QString &slot : board.slotTexts().mid(0, board.dashCount()))
            if (!keys.contains(slot.toUpper()))
                keys.append(slot.toUpper());
        state.ResumeTiming();
        for (const QString &key : keys)
            game->pressKey(key);
        letters += keys.size();
    }
    h.store.flush();
    h.random.upcoming.clear(); // lined up ahead of the deals, so some are left
    state.SetItemsProcessed(letters);
}
BENCHMARK(letterCheckSolvingAWord);

// The pick on the largest built-in list with its used-word list the given number of
// entries short of the word count: one more than the reset margin, the pick draws
// again past used words; at the margin a hit on a used word empties the list.
void pickNearTheResetPoint(benchmark::State &state)
{
    QTemporaryDir dir;
    PropertyStore store(dir.filePath(QStringLiteral("store.json")));
    GameKeys::seed(store);
    const BuiltInCategory &category = largestBuiltInList();
    const QStringList words = *store.read(category.wordListKey()).list();
    const QString usedKey = StoreKey::usedWords(category.key);
    const qsizetype shortBy = state.range(0);
    QStringList used{WordDeck::sentinel};
    for (qsizetype i = 0; used.size() < words.size() - shortBy; ++i)
        used.append(WordRules::foldCase(words.at(i)));
    SteadyRandom random;
    WordDeck deck(store, random);
    for (auto _ : state) {
        state.PauseTiming();
        store.write(usedKey, makeTextList(used));
        deck.useWords(words, usedKey);
        state.ResumeTiming();
        benchmark::DoNotOptimize(deck.pick(deck.drawIndex()));
    }
    state.counters["words"] = double(words.size());
}
BENCHMARK(pickNearTheResetPoint)->Arg(WordDeck::resetMargin + 1)->Arg(WordDeck::resetMargin);

// A deal late in the cycle of an own category of the given number of words: all but 14
// dealt (one above the reset point), and the first draw reads a used word, so the deal
// draws again. It costs alike on 10 and on 10,000 words.
void pickLateInTheCycle(benchmark::State &state)
{
    QTemporaryDir dir;
    PropertyStore store(dir.filePath(QStringLiteral("store.json")));
    const int count = int(state.range(0));
    const int fresh = std::min(count - 1, int(WordDeck::resetMargin) + 2);
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("ord") + QChar(u'a' + i / 676) + QChar(u'a' + i / 26 % 26) + QChar(u'a' + i % 26));
    QStringList used{WordDeck::sentinel};
    for (int i = 0; i < count - fresh; ++i)
        used.append(words.at(i));
    const QString usedKey = QStringLiteral("succeededEgne");
    SteadyRandom random;
    WordDeck deck(store, random);
    for (auto _ : state) {
        state.PauseTiming();
        store.write(usedKey, makeTextList(used));
        deck.useWords(words, usedKey);
        state.ResumeTiming();
        benchmark::DoNotOptimize(deck.pick(0));
    }
    state.counters["words"] = double(count);
}
BENCHMARK(pickLateInTheCycle)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void storeLoadWithAllTenLists(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = seededStoreIn(dir);
    for (auto _ : state) {
        const PropertyStore store(path);
        benchmark::DoNotOptimize(store.keys().size());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(storeLoadWithAllTenLists);

// A save that waits until the file holds it: written, synced and renamed.
void storeSaveWithAllTenLists(benchmark::State &state)
{
    QTemporaryDir dir;
    PropertyStore store(seededStoreIn(dir));
    qint64 n = 0;
    for (auto _ : state) {
        store.write(StoreKey::roundsPlayed, ++n);
        benchmark::DoNotOptimize(store.save());
    }
}
BENCHMARK(storeSaveWithAllTenLists)->UseRealTime();

// What a solved word costs the UI thread: four values, four save requests, and the
// snapshot handed to the writer at the end of the turn. The write itself is waited for
// outside the timing.
void storeSaveRequestsOfASolvedWord(benchmark::State &state)
{
    QTemporaryDir dir;
    PropertyStore store(seededStoreIn(dir));
    qint64 n = 0;
    for (auto _ : state) {
        for (const QString &key :
             {StoreKey::roundsPlayed, StoreKey::roundsWon, StoreKey::roundsLost, StoreKey::twoPlayerRounds}) {
            store.write(key, ++n);
            store.requestSave();
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        store.flush();
        state.ResumeTiming();
    }
}
BENCHMARK(storeSaveRequestsOfASolvedWord);

// A store with the given number of own categories, each holding a word, on a harness
// where the chooser and the editor's category list open over the home screen.
void seedOwnCategories(ScreenHarness &h, int count)
{
    h.registerScreen<chooseGame>(ScreenName::chooseGame);
    h.registerScreen<editKategorien>(ScreenName::editKategorien);
    h.registerProbes({ScreenName::quibbet_esHomeView, ScreenName::ownCategoryView, ScreenName::editWords});
    GameKeys::seed(h.store);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("Egen %1").arg(i));
    const TextList words = makeTextList({QStringLiteral("Eksempel")});
    for (const QString &name : std::as_const(names))
        h.store.write(name, words);
    h.store.write(StoreKey::ownCategoryNames, makeTextList(std::move(names)));
    h.open(ScreenName::quibbet_esHomeView);
}

// Opening a list screen with that many own categories: the screen built, its rows read
// from the store. Its leaving is outside the timing.
void openListScreen(benchmark::State &state, const QString &screen)
{
    ScreenHarness h;
    seedOwnCategories(h, int(state.range(0)));
    for (auto _ : state) {
        h.open(screen);
        state.PauseTiming();
        h.navigator.pop();
        h.settle();
        h.navigator.releaseRetired();
        state.ResumeTiming();
    }
    state.counters["own"] = double(state.range(0));
}

void openTheChooserWithOwnCategories(benchmark::State &state)
{
    openListScreen(state, ScreenName::chooseGame);
}
BENCHMARK(openTheChooserWithOwnCategories)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void openTheCategoryEditorWithOwnCategories(benchmark::State &state)
{
    openListScreen(state, ScreenName::editKategorien);
}
BENCHMARK(openTheCategoryEditorWithOwnCategories)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A tap on the last own category of the chooser, up to the game screen's push.
void tapTheLastOwnCategory(benchmark::State &state)
{
    ScreenHarness h;
    seedOwnCategories(h, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto *chooser = h.openAs<chooseGame>(ScreenName::chooseGame);
        state.ResumeTiming();
        chooser->myList_changeHandler(chooser->myList()->count() - 1);
        state.PauseTiming();
        h.settle();
        h.navigator.pop();
        h.navigator.pop();
        h.settle();
        h.navigator.releaseRetired();
        state.ResumeTiming();
    }
    state.counters["own"] = double(state.range(0));
}
BENCHMARK(tapTheLastOwnCategory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The editor's question before it adds a word, on a store with one own category of the
// given number of words: one encoding of the store, as a save takes.
void roomForAWordOnALargeStore(benchmark::State &state)
{
    QTemporaryDir dir;
    PropertyStore store(dir.filePath(QStringLiteral("store.json")));
    GameKeys::seed(store);
    QStringList words;
    words.reserve(state.range(0));
    for (qint64 i = 0; i < state.range(0); ++i)
        words.append(QStringLiteral("ord%1").arg(i));
    const TextList list = makeTextList(words);
    store.write(QStringLiteral("Egne"), list);
    store.write(StoreKey::editSelectedList, list);
    const TextList changed = makeTextList(words + QStringList{QStringLiteral("nyttord")});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            store.hasRoomFor({{QStringLiteral("Egne"), changed}, {StoreKey::editSelectedList, changed}}));
    state.counters["words"] = double(state.range(0));
}
BENCHMARK(roomForAWordOnALargeStore)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void seeding(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.json"));
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<PropertyStore>(path);
        state.ResumeTiming();
        GameKeys::seed(*store);
        state.PauseTiming();
        store.reset(); // nothing was asked to be saved: the file stays absent
        state.ResumeTiming();
    }
}
BENCHMARK(seeding);

// The largest word list a file may hold: 1 MiB, 174,762 words of five letters, in Latin-1 so
// that the UTF-8 check fails and the file is decoded again.
QByteArray largestList()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < WordFile::largestFile - 6; ++i) {
        for (int n = i, letters = 0; letters < 5; n /= 26, ++letters)
            bytes.append(char('a' + n % 26));
        bytes.append('\n');
    }
    bytes[0] = char(0xe6); // æ
    return bytes;
}

// That file read from disk, sorted against a category holding every other of its words and
// summed up with the words left out, as the import screen does when the file comes (and
// again for each change of the name).
void importTheLargestFile(benchmark::State &state)
{
    const QByteArray bytes = largestList();
    const WordFile::Lines all = WordFile::parse(bytes);
    QStringList existing;
    for (qsizetype i = 0; i < all.words.size(); i += 2)
        existing.append(all.words.at(i));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ord.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        state.SkipWithError("cannot write the file");
    file.close();
    for (auto _ : state) {
        const WordFile::Sorted sorted = WordFile::sort(WordFile::load(path).words, existing);
        benchmark::DoNotOptimize(WordFile::summary(sorted));
        benchmark::DoNotOptimize(WordFile::leftOutDetails(sorted));
    }
    state.counters["words"] = double(all.words.size());
}
BENCHMARK(importTheLargestFile)->Unit(benchmark::kMillisecond);

// The same list written out, as the export does.
void exportTheLargestList(benchmark::State &state)
{
    const WordFile::Lines lines = WordFile::parse(largestList());
    for (auto _ : state)
        benchmark::DoNotOptimize(WordFile::write(QStringLiteral("Ord"), lines.words));
}
BENCHMARK(exportTheLargestList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
