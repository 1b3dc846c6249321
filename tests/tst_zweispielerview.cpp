/*
 * Tests the entry screen at three levels: its handlers called directly, the input filter and the
 * layout as plain calculations, and the real window driven by taps and keys. A probe registered
 * under the round screen's name receives the word, so its data value shows what was handed over.
 * Screen changes wait until the navigator processes them; tests that call handlers directly have
 * to trigger that before they look at the stack. The turn travels through the store: the entry
 * derives the typist from the stored value and writes the new one when a word is played.
 */
#include "GameKeyNames.h"
#include "ProbeScreen.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "rules/InputRestriction.h"
#include "views/ScreenNames.h"
#include "views/twoplayer/zweispielerView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The two-player word entry: whose turn it is, what the input keeps, and the
// hand-over of the word to the round screen.
class ZweispielerViewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir looks;

    // The game up to the home screen, with a probe in the round screen's place.
    std::unique_ptr<TestGame> newGame()
    {
        auto game = std::make_unique<TestGame>();
        // The probe is registered before the game is initialized or started. A null result tells
        // the caller that this failed, which is why each test checks the game before using it.
        if (!registerProbe(game->navigator(), ScreenName::MultiplayerView, looks))
            return nullptr;
        return game;
    }

    // The entry opened on top of the home screen with this turn value stored.
    static zweispielerView *openEntry(TestGame &game, const StoreValue &turnValue)
    {
        // The order matters: the turn value is written after the app is initialized and before the
        // entry is pushed, so it is in place when the screen opens. The push takes effect in
        // processPending().
        game.app().initialize();
        game.store().write(StoreKey::twoPlayerTypist, turnValue);
        game.navigator().push(ScreenName::zweispielerView);
        game.navigator().processPending();
        // Gives null when some other screen ended up on top, so callers check the result first.
        return qobject_cast<zweispielerView *>(game.navigator().currentScreen());
    }

    // For the tests in the real window, where a tap opens the entry and no pointer to it is at
    // hand.
    static zweispielerView *entryOnTop(TestGame &game)
    {
        return qobject_cast<zweispielerView *>(game.navigator().currentScreen());
    }

private slots:
    // Qt Test calls this before each test and before each row of a table, so the data folder is
    // set by the time a game is made.
    void init() { TestGame::useTemporaryDataFolder(dir); }

    // The stored number is the player who typed last. The asked column is the label for the other
    // one, and written is the number stored once that player's word is played.
    void turnValueNamesTheOtherPlayerAsTypist_data()
    {
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("written");
        QTest::newRow("player 2 typed last") << StoreValue(2) << "Spiller 1" << 1;
        QTest::newRow("player 1 typed last") << StoreValue(1) << "Spiller 2" << 2;
        // Anything that cannot be read as 1 or 2 counts as if player 2 had typed last, so player 1
        // begins.
        QTest::newRow("absent") << StoreValue() << "Spiller 1" << 1;
        // A number stored as text counts like the number itself.
        QTest::newRow("text 1") << StoreValue("1") << "Spiller 2" << 2;
        QTest::newRow("text 2") << StoreValue("2") << "Spiller 1" << 1;
        QTest::newRow("garbage text") << StoreValue("zwei") << "Spiller 1" << 1;
        QTest::newRow("zero") << StoreValue(0) << "Spiller 1" << 1;
        QTest::newRow("out of range") << StoreValue(7) << "Spiller 1" << 1;
        // The list is not unwrapped: its "1" would otherwise make it player 2's turn.
        QTest::newRow("a list") << StoreValue(makeTextList({u"1"_s})) << u"Spiller 1"_s << 1;
    }
    void turnValueNamesTheOtherPlayerAsTypist()
    {
        QFETCH(StoreValue, stored);
        QFETCH(QString, asked);
        QFETCH(int, written);
        auto game = newGame();
        QVERIFY(game);
        zweispielerView *entry = openEntry(*game, stored);
        QVERIFY(entry);
        QCOMPARE(entry->lbl1Text(), asked);
        QCOMPARE(entry->lbl2Text(), QStringLiteral("Ordet skrive"));
        QCOMPARE(entry->lbl3Text(), QStringLiteral("maksimalt 10 tegn"));
        // Until a word is played the screen holds no new turn, shown as 0.
        QCOMPARE(entry->reiheSpieler(), 0);

        entry->txti1_changeHandler(QStringLiteral("Hund"));
        entry->button1_clickHandler();
        QCOMPARE(entry->reiheSpieler(), written);
        const StoreValue turn = game->store().read(StoreKey::twoPlayerTypist);
        // The turn is written back as a number even where text, a list or nothing was stored
        // before.
        QVERIFY(turn.isNumber());
        QCOMPARE(turn, StoreValue(written));
        game->navigator().processPending();
        // The round screen takes the entry's place, so going back from it leads home and not to
        // the word.
        QCOMPARE(game->navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::MultiplayerView}));
        QCOMPARE(game->navigator().currentScreen()->dataValue().toString(), QStringLiteral("Hund"));
        QVERIFY(!QFile::exists(game->store().filePath())); // written, not saved
    }

    void tooShortAWordDoesNothingHoweverOftenPlayed()
    {
        auto game = newGame();
        QVERIFY(game);
        zweispielerView *entry = openEntry(*game, 2);
        QVERIFY(entry);
        for (const QString &word : {QString(), QStringLiteral("a")}) {
            entry->txti1_changeHandler(word);
            // Pressing repeatedly, and processing after each press, would reveal a change that had
            // merely been delayed.
            for (int i = 0; i < 5; ++i) {
                entry->button1_clickHandler();
                game->navigator().processPending();
            }
            // Compares the pointers, so a fresh copy of the same screen would fail too.
            QCOMPARE(entryOnTop(*game), entry);
            QCOMPARE(game->store().read(StoreKey::twoPlayerTypist), StoreValue(2));
            QCOMPARE(entry->reiheSpieler(), 0);
            QCOMPARE(entry->word(), word);
            QVERIFY(!entry->playable());
        }
        // Two letters are a word, played with the typist the screen shows.
        entry->txti1_changeHandler(QStringLiteral("ål"));
        QVERIFY(entry->playable());
        entry->button1_clickHandler();
        game->navigator().processPending();
        QCOMPARE(game->navigator().currentScreen()->dataValue().toString(), QStringLiteral("ål"));
        // The stored 2 made player 1 the typist, and that number is written although refused
        // presses came first.
        QCOMPARE(game->store().read(StoreKey::twoPlayerTypist), StoreValue(1));
    }

    // The screen stays as it was, but a player who cannot see it hears why: a changed
    // reason as a new text, the same one again as a repeat.
    void tooShortAWordIsAnsweredWithItsReason()
    {
        auto game = newGame();
        QVERIFY(game);
        zweispielerView *entry = openEntry(*game, 2);
        QVERIFY(entry);
        QSignalSpy changed(entry, &zweispielerView::refusalChanged);
        QSignalSpy again(entry, &zweispielerView::refusedAgain);
        // Each row holds the word, the expected reason and the running totals of both signals, not
        // the number per press. For example, the third press brings a new reason and lifts the
        // first total from 1 to 2, while the repeats stay at 1.
        const QList<std::tuple<QString, QString, int, int>> presses = {
            {QString(), u"Skriv et ord først."_s, 1, 0},
            {QString(), u"Skriv et ord først."_s, 1, 1},
            {u"a"_s, u"Ordet må ha minst 2 bokstaver."_s, 2, 1},
            {u"a"_s, u"Ordet må ha minst 2 bokstaver."_s, 2, 2},
        };
        for (const auto &[word, reason, changes, repeats] : presses) {
            // Typing alone must leave the old reason in place: if it cleared the reason, the first
            // total would be higher than the table says.
            entry->txti1_changeHandler(word);
            entry->button1_clickHandler();
            QCOMPARE(entry->refusal(), reason);
            QCOMPARE(changed.count(), changes);
            QCOMPARE(again.count(), repeats);
        }
        // The last press left "a" in the field, hence one of ten characters.
        QCOMPARE(entry->wordDescription(), u"Spiller 1. 1 av 10 tegn"_s);
        QCOMPARE(entry->pageName(), u"Ordet skrive, Spiller 1"_s);
        // A word that is played is no refusal.
        entry->txti1_changeHandler(u"ål"_s);
        entry->button1_clickHandler();
        // Both totals are as the last refused press left them.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(again.count(), 2);
    }

    void aSecondTapBeforeTheChangeStartsNoSecondRound()
    {
        auto game = newGame();
        QVERIFY(game);
        zweispielerView *entry = openEntry(*game, 2);
        QVERIFY(entry);
        entry->txti1_changeHandler(QStringLiteral("Elg"));
        entry->button1_clickHandler();
        entry->button1_clickHandler(); // a double tap, or Enter and a tap
        // Going back is ignored as well once the word has been played, although the screen change
        // is still pending.
        entry->backHanlder();
        game->navigator().processPending();
        QCOMPARE(game->navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::MultiplayerView}));
        // Had the second click counted, the turn would have moved on from 1 to 2.
        QCOMPARE(game->store().read(StoreKey::twoPlayerTypist), StoreValue(1));
    }

    void wordKeepsOnlyTheKeyboardsLettersAndAtMostTen_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::newRow("capitals as typed") << "HuNdÆØÅ"
                                           << "HuNdÆØÅ";
        QTest::newRow("ten letters") << "abcdefghij"
                                     << "abcdefghij";
        // The surplus is cut at the end; the word is not refused as a whole.
        QTest::newRow("eleventh refused") << "abcdefghijk"
                                          << "abcdefghij";
        QTest::newRow("space digit hyphen") << "ab c1-d"
                                            << "abcd";
        QTest::newRow("other accents") << "éüßñhus"
                                       << "hus";
        // The a and the combining ring are two characters that are joined into å before the
        // letters are checked.
        QTest::newRow("decomposed å kept") << QStringLiteral("a\u030Ale") << "åle";
        // Joined first, the letter is é and goes as one. Checked character by character, the e
        // would stay behind without its accent.
        QTest::newRow("decomposed é dropped whole") << QStringLiteral("e\u0301ple") << "ple";
        // The emoji is a pair of two UTF-16 units, and neither half may remain.
        QTest::newRow("emoji and tab") << QStringLiteral("\U0001F600ost\t") << "ost";
    }
    void wordKeepsOnlyTheKeyboardsLettersAndAtMostTen()
    {
        QFETCH(QString, input);
        QFETCH(QString, kept);
        auto game = newGame();
        QVERIFY(game);
        zweispielerView *entry = openEntry(*game, 2);
        QVERIFY(entry);
        entry->txti1_changeHandler(input);
        QCOMPARE(entry->word(), kept);
        QCOMPARE(entry->fillText(), QStringLiteral("%1 / 10").arg(kept.size()));
        QCOMPARE(entry->full(), kept.size() == 10);
        // All rows keep at least two letters, so the word can be played and arrives as it was
        // kept.
        entry->button1_clickHandler();
        game->navigator().processPending();
        QCOMPARE(game->navigator().currentScreen()->dataValue().toString(), kept);
    }

    void restrictionDropsWhatWentInAtTheCursor_data()
    {
        // The cursor stands right after what was just typed or pasted, so the text before it is
        // where the excess is taken from.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");
        QTest::newRow("letter typed") << "hund" << 4 << "hund" << 4;
        // The blank stood before the cursor, which therefore moves back from 3 to 2 and stays
        // between u and n.
        QTest::newRow("space typed inside") << "hu nd" << 3 << "hund" << 2;
        QTest::newRow("eleventh typed at the end") << "abcdefghijk" << 11 << "abcdefghij" << 10;
        // With eleven letters one has to go. It is the X just before the cursor, not the j at the
        // end, so a full word is not changed by typing inside it.
        QTest::newRow("eleventh typed inside") << "abcXdefghij" << 4 << "abcdefghij" << 3;
        QTest::newRow("paste with space digit é") << "ab 1é" << 5 << "ab" << 2;
        QTest::newRow("long paste cut at its end") << "Konstantinopel" << 14 << "Konstantin" << 10;
        // Of 18 letters 8 are too many. The 8 before the cursor at 16 are dropped, which leaves
        // abKonsta, the untouched cd, and the cursor at 8.
        QTest::newRow("long paste inside") << "abKonstantinopelcd" << 16 << "abKonstacd" << 8;
        // A cursor beyond the text is taken as its end.
        QTest::newRow("cursor out of range") << "hund" << 99 << "hund" << 4;
        // The lone half is added as a QChar because a string literal cannot contain it.
        QTest::newRow("paste with a lone half of a pair")
            << QStringLiteral("ab1") + QChar(0xD800) + u'c' << 5 << "abc" << 3;
        // The emoji counts as two units, so the cursor at 5 is the end of the text and moves to 3
        // when both are gone.
        QTest::newRow("paste with an emoji") << QStringLiteral("ab\U0001F600c") << 5 << "abc" << 3;
    }
    void restrictionDropsWhatWentInAtTheCursor()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        const InputRestriction restriction(zweispielerView::allowedCharacters, zweispielerView::maximumLength);
        const InputRestriction::Edit edit = restriction.applied(text, cursor);
        QCOMPARE(edit.text, kept);
        QCOMPARE(edit.cursor, keptCursor);
    }

    void contentKeepsToTheUpperHalfAndInsideTheScreen_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("small phone") << QSizeF(360, 640);
        QTest::newRow("phone") << QSizeF(1080, 1920);
        QTest::newRow("tall phone") << QSizeF(1080, 2400);
        QTest::newRow("tablet") << QSizeF(1200, 1600);
        QTest::newRow("phone turned") << QSizeF(640, 360);
        QTest::newRow("tablet turned") << QSizeF(2048, 1536);
    }
    void contentKeepsToTheUpperHalfAndInsideTheScreen()
    {
        QFETCH(QSizeF, size);
        // The layout is calculated from the size alone, so no window is needed here.
        const auto layout = ZweispielerLayout::forScreen(size.width(), size.height());
        const bool portrait = size.height() > size.width();
        // The boxes are measured from below the bar, so its height is taken off both the half and
        // the whole screen.
        const QRectF upperHalf(0, 0, size.width(), size.height() / 2 - layout.barHeight);
        const QRectF screen(0, 0, size.width(), size.height() - layout.barHeight);
        for (const QRectF &box : {layout.lbl1, layout.lbl2, layout.txti1, layout.lbl3, layout.playButton})
            QVERIFY(screen.contains(box));
        // The field and the play button above the keyboard either way; upright the
        // labels too, in one column.
        QVERIFY(upperHalf.contains(layout.txti1));
        QVERIFY(upperHalf.contains(layout.playButton));
        if (portrait) {
            QVERIFY(upperHalf.contains(layout.lbl3));
            const QRectF column[] = {layout.lbl1, layout.lbl2, layout.txti1, layout.lbl3, layout.playButton};
            // The small allowance absorbs rounding in the sums, so boxes that touch still pass.
            for (std::size_t i = 1; i < std::size(column); ++i)
                QVERIFY(column[i - 1].bottom() <= column[i].top() + 1e-9); // one below the other
            QCOMPARE(layout.txti1.center().x(), size.width() / 2);
            QCOMPARE(layout.playButton.center().x(), size.width() / 2);
        } else {
            // Turned: the labels over the field, the play button beside it, the limit under it.
            QVERIFY(layout.lbl1.bottom() <= layout.lbl2.top() + 1e-9);
            QVERIFY(layout.lbl2.bottom() <= layout.txti1.top() + 1e-9);
            QCOMPARE(layout.playButton.top(), layout.txti1.top());
            QVERIFY(layout.playButton.left() > layout.txti1.right());
            QVERIFY(layout.txti1.bottom() <= layout.lbl3.top() + 1e-9);
            // Turned, it is the field and the button together that are centred, not the field
            // alone.
            QCOMPARE(layout.txti1.united(layout.playButton).center().x(), size.width() / 2);
        }
        QVERIFY(layout.inputFont >= 14);
    }

    void layoutFollowsTheScreen()
    {
        auto game = newGame();
        QVERIFY(game);
        game->app().metrics().setSize(360, 640);
        zweispielerView *entry = openEntry(*game, 2);
        QVERIFY(entry);
        QSignalSpy changed(entry, &zweispielerView::layoutChanged);
        game->app().metrics().setSize(1200, 1600);
        // Width and height both change, yet the screen announces a single new layout.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(entry->layout(), ZweispielerLayout::forScreen(1200, 1600));
    }

    // In the real window, as players use it.

    void twoPlayerButtonOpensTheEntryForPlayer1()
    {
        // Starts the app in a real window and goes through the home button, so the button's own
        // effect on the turn is tested too.
        auto game = newGame();
        QVERIFY(game);
        QVERIFY(game->start({360, 640}));
        // Opened directly, a stored 1 would ask for player 2, as the table above shows. Through
        // the button a new match has to begin with player 1 regardless.
        game->store().write(StoreKey::twoPlayerTypist, 1); // left over from an earlier match
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        // Opened this way, the entry takes the place of the home screen and does not lie on top of
        // it.
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::zweispielerView}));
        QVERIFY(game->findAccessible(QStringLiteral("Spiller 1")));
        QVERIFY(game->findAccessible(QStringLiteral("maksimalt 10 tegn")));
        QVERIFY(game->findAccessible(QStringLiteral("0 av 10 tegn")));
        QQuickItem *input = game->findAccessible(QStringLiteral("Ord"));
        QVERIFY(input);
        QVERIFY(input->hasActiveFocus()); // ready to type at once
    }

    void typedWordGoesToTheRoundScreenAsTyped()
    {
        auto game = newGame();
        QVERIFY(game);
        QVERIFY(game->start({360, 640}));
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QQuickItem *input = game->findAccessible(QStringLiteral("Ord"));
        QVERIFY(input && input->hasActiveFocus());
        // Keys outside the keyboard's letters do nothing; the twelfth letter neither.
        game->type(QStringLiteral("Bj 1ø-rné"));
        // The blank, the digit, the hyphen and the é are gone, which leaves five letters in the
        // field and in the screen's own word.
        QCOMPARE(input->property("text").toString(), QStringLiteral("Bjørn"));
        QCOMPARE(entryOnTop(*game)->word(), QStringLiteral("Bjørn"));
        QVERIFY(game->findAccessible(QStringLiteral("5 av 10 tegn")));
        game->type(QStringLiteral("ABCDEFG"));
        // Seven letters are typed but five places are free, so F and G have no effect.
        QCOMPARE(input->property("text").toString(), QStringLiteral("BjørnABCDE"));
        QVERIFY(game->findAccessible(QStringLiteral("10 av 10 tegn")));
        // Five times for the five letters ABCDE, which brings back Bjørn before it is played.
        QTest::keyClick(game->window(), Qt::Key_Backspace);
        QTest::keyClick(game->window(), Qt::Key_Backspace);
        QTest::keyClick(game->window(), Qt::Key_Backspace);
        QTest::keyClick(game->window(), Qt::Key_Backspace);
        QTest::keyClick(game->window(), Qt::Key_Backspace);

        QVERIFY(game->tap(QStringLiteral("Spill ordet")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::MultiplayerView}));
        QCOMPARE(game->navigator().currentScreen()->dataValue().toString(), QStringLiteral("Bjørn"));
        QCOMPARE(game->store().read(StoreKey::twoPlayerTypist), StoreValue(1));
    }

    void pastedTextKeepsItsLetters()
    {
        auto game = newGame();
        QVERIFY(game);
        QVERIFY(game->start({360, 640}));
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QQuickItem *input = game->findAccessible(QStringLiteral("Ord"));
        QVERIFY(input && input->hasActiveFocus());
        game->type(QStringLiteral("Hus"));
        QGuiApplication::clipboard()->setText(QStringLiteral("ab 1é"));
        // Confirms that the platform's clipboard holds the text, so that a failure further down
        // points to the field and not to the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab 1é"));
        QTest::keyClick(game->window(), Qt::Key_V, Qt::ControlModifier);
        // Of the five pasted characters a and b remain, placed after Hus.
        QCOMPARE(input->property("text").toString(), QStringLiteral("Husab"));
        QCOMPARE(entryOnTop(*game)->word(), QStringLiteral("Husab"));
        // Pasted at the start, the cursor stays right after what was kept.
        QTest::keyClick(game->window(), Qt::Key_Home);
        // The field now holds five letters. Two more go in at the front, and the cursor has to be
        // at 2 and not at the end of the text.
        QTest::keyClick(game->window(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->property("text").toString(), QStringLiteral("abHusab"));
        QCOMPARE(input->property("cursorPosition").toInt(), 2);
        // Typing shows where the cursor really is: the x lands between the pasted letters and the
        // old word, which makes eight letters.
        game->type(QStringLiteral("x"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("abxHusab"));
        // A paste that would overflow keeps what fits.
        QTest::keyClick(game->window(), Qt::Key_End);
        // The blanks are dropped and two places are free, so sm is all that remains of the eight
        // letters.
        QGuiApplication::clipboard()->setText(QStringLiteral(" smørbrød "));
        QTest::keyClick(game->window(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->property("text").toString(), QStringLiteral("abxHusabsm"));
        QCOMPARE(entryOnTop(*game)->word(), QStringLiteral("abxHusabsm"));
    }

    void wordIsHiddenUntilTheTypistAsksToSeeIt()
    {
        auto game = newGame();
        QVERIFY(game);
        QVERIFY(game->start({360, 640}));
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QQuickItem *input = game->findAccessible(QStringLiteral("Ord"));
        QVERIFY(input);
        game->type(QStringLiteral("Elg"));
        const int password = 2; // TextInput.Password
        QCOMPARE(input->property("echoMode").toInt(), password);
        // What is drawn must not contain the word, whatever sign is shown instead of its letters.
        QCOMPARE(input->property("displayText").toString().contains(QStringLiteral("Elg")), false);
        QVERIFY(game->tap(QStringLiteral("Vis ordet")));
        // 0 is TextInput.Normal, which shows the text as it is.
        QCOMPARE(input->property("echoMode").toInt(), 0);
        QCOMPARE(input->property("displayText").toString(), QStringLiteral("Elg"));
        QVERIFY(input->hasActiveFocus()); // the eye leaves the keyboard up
        // The button keeps its accessible name in both states, so the same tap hides the word
        // again.
        QVERIFY(game->tap(QStringLiteral("Vis ordet")));
        QCOMPARE(input->property("echoMode").toInt(), password);
        // Showing and hiding change the display alone; the word stays as typed.
        QCOMPARE(entryOnTop(*game)->word(), QStringLiteral("Elg"));
    }

    void backButtonGoesHomeWritingNothing()
    {
        auto game = newGame();
        QVERIFY(game);
        QVERIFY(game->start({360, 640}));
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        game->type(QStringLiteral("Ugle"));
        // Taken after the word is typed, so the comparison at the end covers what going back does
        // to the store.
        const auto before = storeContents(game->store());
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
        // The change is shown as a way back, not as a step forward to another screen.
        QVERIFY(game->navigator().slidingBack());
        QCOMPARE(storeContents(game->store()), before);
    }

    void enterKeyPlaysTheWord()
    {
        auto game = newGame();
        QVERIFY(game);
        QVERIFY(game->start({360, 640}));
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        game->type(QStringLiteral("x"));
        QTest::keyClick(game->window(), Qt::Key_Return);
        // The key is sent straight to the window, so any screen change it causes has to finish
        // before the stack is checked.
        QVERIFY(game->settle());
        QVERIFY(entryOnTop(*game)); // one letter is not a word
        // The refused x is still in the field and the field still takes keys, so one more letter
        // makes it a word of two.
        game->type(QStringLiteral("y"));
        QTest::keyClick(game->window(), Qt::Key_Return);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::MultiplayerView}));
        QCOMPARE(game->navigator().currentScreen()->dataValue().toString(), QStringLiteral("xy"));
    }
};

// The tests open windows and use the clipboard, so they need a GUI application, unlike tests of
// the rules alone.
QTEST_MAIN(ZweispielerViewTest)
#include "tst_zweispielerview.moc"
