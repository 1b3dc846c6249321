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
        const QRectF upperHalf(0, 0, size.width(), size.height() / 2 - bar);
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
