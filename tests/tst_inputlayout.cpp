#include "WindowShapes.h"
#include "framework/ScreenMetrics.h"
#include "views/editor/InputScreen.h"
#include "views/twoplayer/zweispielerView.h"

#include <QTest>

namespace {
QByteArray shown(const QRectF &box)
{
    return QByteArray::number(box.x()) + ',' + QByteArray::number(box.y()) + ' ' + QByteArray::number(box.width()) + 'x'
           + QByteArray::number(box.height());
}
} // namespace

// The input screens side by side: the editor's (InputLayout) and the two-player word
// entry (ZweispielerLayout), at every shape of the size table. Each screen's own test
// has the arrangement of its controls.
class InputLayoutTest : public QObject
{
    Q_OBJECT

    static void addShapes()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : WindowShapes::all())
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

private slots:
    // On the 9:16 phone the rectangles stay as designed: the editor's input 350 units of
    // the width / 800 wide with the save picture beside it, the word entry's column of
    // 800 units, both at the width / 800.
    void onTheDesignPhoneTheRectanglesAreAsDesigned()
    {
        const ScreenMetrics metrics(360, 640, 160);
        const qreal s = 360.0 / 800;
        const auto units = [s](qreal x, qreal y, qreal w, qreal h) { return QRectF(x * s, y * s, w * s, h * s); };
        const InputLayout word = InputLayout::forScreen(metrics, true);
        QCOMPARE(word.scaleFaktor, s);
        QCOMPARE(word.scale, s);
        QCOMPARE(word.input, units(155, 60, 350, 110));
        QCOMPARE(word.saveButton, units(535, 60, 110, 110));
        QCOMPARE(word.limit, units(155, 180, 490, 50));
        QCOMPARE(word.notice, units(155, 250, 490, 200));
        QCOMPARE(InputLayout::forScreen(metrics, false).notice, units(155, 190, 490, 200));
        const ZweispielerLayout entry = ZweispielerLayout::forScreen(360, 640);
        QCOMPARE(entry.scaleFaktor, s);
        QCOMPARE(entry.lbl1, units(0, 30, 800, 110));
        QCOMPARE(entry.lbl2, units(0, 140, 800, 70));
        QCOMPARE(entry.txti1, units(60, 230, 680, 120));
        QCOMPARE(entry.lbl3, units(60, 360, 680, 50));
        QCOMPARE(entry.playButton, units(140, 450, 520, 120));
    }

    // One scale: a field's text, its limit line and the row's height are as large on
    // the editor's screens as on the word entry.
    void inputScreensShareOneScale_data() { addShapes(); }
    void inputScreensShareOneScale()
    {
        QFETCH(QSize, size);
        const ScreenMetrics metrics(size.width(), size.height(), 160);
        const InputLayout word = InputLayout::forScreen(metrics, true);
        const ZweispielerLayout entry = ZweispielerLayout::forScreen(size.width(), size.height());
        QCOMPARE(word.scale, entry.scaleFaktor);
        QCOMPARE(word.noteFont, entry.noteFont);
        QCOMPARE(word.limit.height(), entry.lbl3.height());
        QVERIFY(qAbs(word.input.height() / entry.txti1.height() - 110.0 / 120) < 1e-9);
    }

    // The field and the main button stand above where an on-screen keyboard comes up
    // (the window's lower half), upright or turned; both a fingertip high; every text
    // at least 12 pixels and no more than a quarter smaller than the screen's body text.
    void fieldAndMainButtonStayAboveTheKeyboard_data() { addShapes(); }
    void fieldAndMainButtonStayAboveTheKeyboard()
    {
        QFETCH(QSize, size);
        const ScreenMetrics metrics(size.width(), size.height(), 160);
        const qreal bar = metrics.actionBarHeight();
        const QRectF upperHalf(0, 0, size.width(), size.height() / 2.0 - bar);
        const QRectF screen(0, 0, size.width(), size.height() - bar);
        for (const bool withLimit : {false, true}) {
            const InputLayout l = InputLayout::forScreen(metrics, withLimit);
            for (const QRectF &box : {l.input, l.saveButton})
                QVERIFY2(upperHalf.contains(box) && box.height() >= ScreenMetrics::fingertip, shown(box));
            for (const QRectF &box : {l.limit, l.notice})
                QVERIFY2(box.isEmpty() || screen.contains(box), shown(box));
            for (const qreal font : {l.inputFont, l.noteFont, l.noticeFont}) {
                QVERIFY(font >= 12);
                QVERIFY(font >= 0.75 * l.inputFont - 1e-9);
            }
        }
        const ZweispielerLayout e = ZweispielerLayout::forScreen(size.width(), size.height());
        QCOMPARE(e.barHeight, bar);
        for (const QRectF &box : {e.txti1, e.playButton})
            QVERIFY2(upperHalf.contains(box) && box.height() >= ScreenMetrics::fingertip, shown(box));
        for (const QRectF &box : {e.lbl1, e.lbl2, e.lbl3})
            QVERIFY2(screen.contains(box), shown(box));
        QVERIFY(e.playerFont >= e.instructionFont);
        for (const qreal font : {e.instructionFont, e.noteFont, e.buttonFont}) {
            QVERIFY(font >= 12);
            QVERIFY(font >= 0.75 * e.instructionFont - 1e-9);
        }
    }
};

QTEST_APPLESS_MAIN(InputLayoutTest)
#include "tst_inputlayout.moc"
