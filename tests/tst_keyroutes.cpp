/*
 * Checks two pure functions of KeyRoutes against fixed input: toward(), which picks the control an
 * arrow leads to from a list of rectangles, and rowFor(), which picks the list row a key leads to.
 * Both take and return plain indices, with -1 meaning that the key leads nowhere. Most cases sit
 * in tables: a slot ending in _data fills the rows, and Qt Test runs the slot of the same name
 * once for each. The layouts and the category list are shared constants, so moving an entry in
 * them changes the indices the tables expect.
 */
#include "skins/KeyRoutes.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Frames = QList<QRectF>;

// A column of three buttons over a small one, as the home screen stands upright.
const Frames column{{100, 0, 200, 50}, {100, 60, 200, 50}, {100, 120, 200, 50}, {175, 200, 50, 50}};
// The same buttons in a row, turned, with the small one under the row's middle; the second
// button is hidden.
const Frames row{{0, 0, 100, 50}, {}, {220, 0, 100, 50}, {330, 0, 100, 50}, {190, 80, 50, 50}};
// A bar's back button over a list that fills the screen below it.
const Frames barOverList{{0, 0, 50, 50}, {0, 60, 400, 600}};
// A dialog's three answers side by side.
const Frames answers{{0, 0, 80, 40}, {90, 0, 80, 40}, {180, 0, 80, 40}};

// Eleven rows, 0 to 10. The order matters: M begins rows 3, 4 and 9, D begins only row 1, Ø only
// the last, and Q none.
const QStringList categories{u"Land"_s,  u"Dyr"_s,        u"Kjendiser"_s,   u"Merker"_s,   u"Mat"_s,  u"Byer"_s,
                             u"Kjemi"_s, u"Sportsmann"_s, u"Tegneserier"_s, u"Musikere"_s, u"Ørret"_s};
} // namespace

// Where the arrows and a list's paging keys lead, without a window.
class KeyRoutesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this table by its name, so it must be renamed together with the test slot.
    void arrowsLeadToTheNearestControlThatWay_data()
    {
        // Values are streamed in the order of these columns and must match their types exactly,
        // hence the int() around each Qt::Key.
        QTest::addColumn<Frames>("frames");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("to");
        QTest::newRow("column: down") << column << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("column: up") << column << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("column: down from the last button to the small one") << column << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("column: up from the small one") << column << 3 << int(Qt::Key_Up) << 2;
        // Nothing lies to the right in a column, so the arrow falls back to stepping along it.
        QTest::newRow("column: right goes down the column") << column << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("column: left goes up the column") << column << 1 << int(Qt::Key_Left) << 0;
        QTest::newRow("column: up from the top stays") << column << 0 << int(Qt::Key_Up) << -1;
        QTest::newRow("column: down from the bottom stays") << column << 3 << int(Qt::Key_Down) << -1;
        // The hidden button keeps its place as an empty rectangle, so the answer is 2 and not 1.
        QTest::newRow("row: right past the hidden button") << row << 0 << int(Qt::Key_Right) << 2;
        QTest::newRow("row: left past the hidden button") << row << 2 << int(Qt::Key_Left) << 0;
        QTest::newRow("row: down from any button to the small one") << row << 3 << int(Qt::Key_Down) << 4;
        // The small button spans x 190 to 240 and button 2 spans 220 to 320, so they share 20
        // units; buttons 0 and 3 share none with it.
        QTest::newRow("row: up from the small one to the button over it") << row << 4 << int(Qt::Key_Up) << 2;
        QTest::newRow("row: up goes back along the row") << row << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("row: right from the last stays") << row << 3 << int(Qt::Key_Right) << -1;
        QTest::newRow("bar: down into the list") << barOverList << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("bar: up from the list") << barOverList << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("bar: down past the list's end stays") << barOverList << 1 << int(Qt::Key_Down) << -1;
        QTest::newRow("bar: up from the bar stays") << barOverList << 0 << int(Qt::Key_Up) << -1;
        QTest::newRow("answers: right") << answers << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("answers: down goes along the row") << answers << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("answers: up goes back along it") << answers << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("answers: down from the last stays") << answers << 2 << int(Qt::Key_Down) << -1;
        QTest::newRow("one answer stays") << Frames{{0, 0, 80, 40}} << 0 << int(Qt::Key_Down) << -1;
        QTest::newRow("a key that is no arrow") << column << 0 << int(Qt::Key_Tab) << -1;
        // An empty starting rectangle gives -1 even though visible buttons remain in the row.
        QTest::newRow("from a hidden control") << row << 1 << int(Qt::Key_Right) << -1;
        QTest::newRow("from nothing") << column << -1 << int(Qt::Key_Down) << -1;
    }
    void arrowsLeadToTheNearestControlThatWay()
    {
        QFETCH(Frames, frames);
        QFETCH(int, from);
        QFETCH(int, arrow);
        QFETCH(int, to);
        QCOMPARE(KeyRoutes::toward(frames, from, arrow), to);
    }

    // Of two controls that way, the one in line wins over a nearer one off to the side.
    void aControlInLineWinsOverANearerOneAside()
    {
        // Control 1 starts only 5 below the first but spans x 150 to 250, clear of its 0 to 100;
        // control 2 is 160 below and straight in line.
        const Frames frames{{0, 0, 100, 40}, {150, 45, 100, 40}, {0, 200, 100, 40}};
        QCOMPARE(KeyRoutes::toward(frames, 0, Qt::Key_Down), 2);
    }

    void listKeysLeadToTheirRow_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("to");
        QTest::newRow("Home") << 5 << int(Qt::Key_Home) << u""_s << 0;
        QTest::newRow("End") << 2 << int(Qt::Key_End) << u""_s << 10;
        QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << u""_s << 6;
        // With a page of four rows, 8 + 4 = 12 is held to the last row, 10; likewise 2 - 4 = -2 is
        // held to 0 below.
        QTest::newRow("Page Down near the end stops at the last") << 8 << int(Qt::Key_PageDown) << u""_s << 10;
        QTest::newRow("Page Up") << 9 << int(Qt::Key_PageUp) << u""_s << 5;
        QTest::newRow("Page Up near the top stops at the first") << 2 << int(Qt::Key_PageUp) << u""_s << 0;
        QTest::newRow("a letter: the next row with it") << 0 << int(Qt::Key_M) << u"m"_s << 3;
        QTest::newRow("the same letter again: the one after") << 3 << int(Qt::Key_M) << u"m"_s << 4;
        // The search starts after the current row and wraps: from 9 it passes 10, then 0 to 2, and
        // stops at 3. Case is ignored.
        QTest::newRow("a capital, past the end and round") << 9 << int(Qt::Key_M) << u"M"_s << 3;
        // The key code is 0 here, so the match has to come from the typed text alone.
        QTest::newRow("Ø") << 0 << 0 << u"ø"_s << 10;
        // The wrapped search ends on the current row itself, which counts as a match and gives 1,
        // not -1.
        QTest::newRow("only row with the letter: itself") << 1 << int(Qt::Key_D) << u"d"_s << 1;
        QTest::newRow("a letter no row starts with") << 1 << int(Qt::Key_Q) << u"q"_s << -1;
        QTest::newRow("a sign") << 1 << int(Qt::Key_Minus) << u"-"_s << -1;
        // Return carries the text "\r", so having text isn't enough to make a key a letter search.
        QTest::newRow("Enter is the row's") << 1 << int(Qt::Key_Return) << u"\r"_s << -1;
    }
    void listKeysLeadToTheirRow()
    {
        QFETCH(int, current);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, to);
        // The 4 is the number of rows a page key moves by.
        QCOMPARE(KeyRoutes::rowFor(categories, current, 4, key, text), to);
    }

    // End has no last row to go to and a letter has nothing to wrap round, so both must give -1
    // rather than an index.
    void anEmptyListLeadsNowhere()
    {
        QCOMPARE(KeyRoutes::rowFor({}, 0, 4, Qt::Key_End, QString()), -1);
        QCOMPARE(KeyRoutes::rowFor({}, 0, 4, Qt::Key_A, u"a"_s), -1);
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(KeyRoutesTest)
#include "tst_keyroutes.moc"
