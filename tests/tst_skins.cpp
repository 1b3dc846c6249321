#include "TestGame.h"

#include "skins/KeyboardFocus.h"
#include "skins/Pictures.h"
#include "skins/TextEcho.h"

#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

// The flat skins' geometry, and the rating dialog as the player sees it.
using namespace Qt::StringLiterals;

class SkinsTest : public QObject
{
    Q_OBJECT

    QQmlEngine engine;

    std::unique_ptr<QQuickItem> create(const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quibbet\n" + qml, QUrl(QStringLiteral("qrc:/skin-test.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning() << component.errors();
        return std::unique_ptr<QQuickItem>(item);
    }

    // The contrast of two colours as the web's accessibility guidelines measure it: from
    // 1 (the same) to 21 (black on white).
    static qreal contrast(const QColor &a, const QColor &b)
    {
        const auto luminance = [](const QColor &c) {
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const qreal la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    QColor themeColour(const QByteArray &name)
    {
        auto item = create("import Quibbet.Style\nItem { property color c: Theme." + name + " }");
        return item ? item->property("c").value<QColor>() : QColor();
    }

private slots:
    void initTestCase() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // The focus ring's outer band stands out from the background and the chrome of the
    // flat buttons; its inner band from the light keys and the amber switch; each band from
    // the other. At least 3:1 everywhere, so the ring shows on every control.
    // What a screen reader is told of a change in an input: the one stretch that differs,
    // where it starts, what went and what came.
    void aTextChangeIsTheStretchThatDiffers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("a letter typed at the end") << u"Ug"_s << u"Ugl"_s << qsizetype(2) << QString() << u"l"_s;
        QTest::newRow("Backspace at the end") << u"Ugle"_s << u"Ugl"_s << qsizetype(3) << u"e"_s << QString();
        QTest::newRow("a letter typed in the middle") << u"Ule"_s << u"Ugle"_s << qsizetype(1) << QString() << u"g"_s;
        QTest::newRow("a letter typed beside its twin") << u"aa"_s << u"aaa"_s << qsizetype(2) << QString() << u"a"_s;
        QTest::newRow("a letter replaced") << u"Ugle"_s << u"Ugla"_s << qsizetype(3) << u"e"_s << u"a"_s;
        QTest::newRow("all of it replaced") << u"Ugle"_s << u"Katt"_s << qsizetype(0) << u"Ugle"_s << u"Katt"_s;
        QTest::newRow("the first text") << QString() << u"Norge"_s << qsizetype(0) << QString() << u"Norge"_s;
        QTest::newRow("emptied") << u"Å"_s << QString() << qsizetype(0) << u"Å"_s << QString();
    }
    void aTextChangeIsTheStretchThatDiffers()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(qsizetype, position);
        QFETCH(QString, removed);
        QFETCH(QString, inserted);
        QCOMPARE(TextEcho::between(before, after), (TextEcho::Change{position, removed, inserted}));
    }

    void focusRingStandsOutFromTheBackgroundAndEveryControl_data()
    {
        QTest::addColumn<QByteArray>("band");
        QTest::addColumn<QByteArray>("beside");
        QTest::newRow("outer on the background") << QByteArray("focusRing") << QByteArray("background");
        QTest::newRow("outer on a flat button") << QByteArray("focusRing") << QByteArray("chrome");
        QTest::newRow("outer on the action bar") << QByteArray("focusRing") << QByteArray("actionBarChrome");
        QTest::newRow("outer on a dialog") << QByteArray("focusRing") << QByteArray("dialog");
        QTest::newRow("outer on an input") << QByteArray("focusRing") << QByteArray("inputBackground");
        QTest::newRow("inner on the outer") << QByteArray("focusRingInner") << QByteArray("focusRing");
        // The keys' pictures are drawn in the gallows' cream.
        QTest::newRow("inner on a letter key") << QByteArray("focusRingInner") << QByteArray("gallowsWood");
        QTest::newRow("inner on the switch's track") << QByteArray("focusRingInner") << QByteArray("switchOnTrack");
        QTest::newRow("inner on a light picture") << QByteArray("focusRingInner") << QByteArray("hill");
    }
    void focusRingStandsOutFromTheBackgroundAndEveryControl()
    {
        QFETCH(QByteArray, band);
        QFETCH(QByteArray, beside);
        const QColor a = themeColour(band), b = themeColour(beside);
        QVERIFY(a.isValid() && b.isValid());
        QVERIFY2(contrast(a, b) >= 3.0, qPrintable(QStringLiteral("%1 : 1").arg(contrast(a, b), 0, 'f', 2)));
    }

    // The ring is 3 + 2 pixels on a phone and grows with the window's shorter side on a
    // tablet; it lies around its control, or within it when asked to (a control at the
    // window's edge).
    void focusRingGrowsWithTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("width"); // of the outer band
        QTest::newRow("phone") << QSize(360, 640) << 3.0;
        QTest::newRow("phone on its side") << QSize(640, 360) << 3.0;
        QTest::newRow("10-inch tablet") << QSize(1280, 800) << 3.0 * 800 / 540;
        QTest::newRow("4:3 tablet") << QSize(1536, 2048) << 3.0 * 1536 / 540;
    }
    void focusRingGrowsWithTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, width);
        QQuickWindow window;
        window.resize(size);
        auto item = create("import Quibbet.Style\nItem { width: 100; height: 60; property alias around: a; "
                           "property alias within: w; FocusRing { id: a; control: a.parent } "
                           "FocusRing { id: w; control: w.parent; inside: true } }");
        QVERIFY(item);
        item->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *around = item->property("around").value<QQuickItem *>();
        auto *within = item->property("within").value<QQuickItem *>();
        QTRY_VERIFY(qAbs(around->property("line").toReal() - width) < 1e-6);
        QVERIFY(around->property("line").toReal() >= 2);
        const qreal outer = around->property("outer").toReal();
        QVERIFY(qAbs(outer - width * 5 / 3) < 1e-6);
        QCOMPARE(QRectF(around->position(), around->size()), QRectF(-outer, -outer, 100 + 2 * outer, 60 + 2 * outer));
        QCOMPARE(QRectF(within->position(), within->size()), QRectF(0, 0, 100, 60));
        item.reset();
    }

    // Enter, Return, the keypad's Enter and Space press the focused control; held down
    // they repeat nothing, and with a modifier they are a shortcut, not a press.
    void keysThatPressTheFocusedControl_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << false << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << false << true;
        QTest::newRow("held Space") << int(Qt::Key_Space) << 0 << true << false;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false << false;
        QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << false << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << false << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false << false;
    }
    void keysThatPressTheFocusedControl()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, presses);
        QCOMPARE(KeyboardFocus::presses(key, modifiers, autoRepeat), presses);
    }

    // Steering: the keys that move the focus turn it on, a press of the mouse or a
    // finger turns it off, and typing letters leaves it as it is.
    void steeringFollowsTheLastKindOfInput()
    {
        KeyboardFocus focus;
        QWindow window;
        const auto keyPress = [&](int key) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        };
        QVERIFY(!focus.steering());
        keyPress(Qt::Key_A);
        QVERIFY(!focus.steering());
        keyPress(Qt::Key_Tab);
        QVERIFY(focus.steering());
        keyPress(Qt::Key_B);
        QVERIFY(focus.steering());
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &click);
        QVERIFY(!focus.steering());
        for (int key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backtab}) {
            QCoreApplication::sendEvent(&window, &click);
            keyPress(key);
            QVERIFY2(focus.steering(), qPrintable(QString::number(key, 16)));
        }
    }

    void actionBarLeavesBorderStripsByDensityClass_data()
    {
        QTest::addColumn<int>("densityClass");
        QTest::addColumn<qreal>("hairline");
        QTest::addColumn<qreal>("strip");
        QTest::newRow("160") << 160 << 1.0 << 1.0;
        QTest::newRow("240") << 240 << 1.0 << 1.0;
        QTest::newRow("320") << 320 << 1.0 << 2.0;
        QTest::newRow("480") << 480 << 1.0 << 1.0;
        QTest::newRow("640") << 640 << 1.0 << 1.0;
        // Strips are real pixels: at a device pixel ratio of 2 one is half a unit.
        QTest::newRow("320 at ratio 2") << 320 << 0.5 << 1.0;
        QTest::newRow("480 at ratio 3") << 480 << 1.0 / 3 << 1.0 / 3;
    }
    void actionBarLeavesBorderStripsByDensityClass()
    {
        QFETCH(int, densityClass);
        QFETCH(qreal, hairline);
        QFETCH(qreal, strip);
        auto bar = create("SolidActionBarSkin { width: 300; height: 56; densityClass: "
                          + QByteArray::number(densityClass) + "; hairline: " + QByteArray::number(hairline, 'g', 17)
                          + " }");
        QVERIFY(bar);
        QCOMPARE(bar->childItems().size(), 1);
        const QQuickItem *fill = bar->childItems().first();
        QCOMPARE(fill->y(), strip);
        QCOMPARE(fill->width(), 300.0);
        QCOMPARE(fill->height(), 56.0 - 2 * strip);
        // The bar is laid out again when the window turns: the fill follows it.
        bar->setSize({500, 40});
        QCOMPARE(fill->y(), strip);
        QCOMPARE(fill->width(), 500.0);
        QCOMPARE(fill->height(), 40.0 - 2 * strip);
        // Lower than its two strips: no fill, never one of a negative height.
        bar->setHeight(strip);
        QCOMPARE(fill->height(), 0.0);
    }

    // The skin as drawn, alone on white in a window of its size.
    QImage drawnOnWhite(const QByteArray &skin, int width, int height)
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(width, height);
        auto item = create(skin);
        if (!item)
            return {};
        item->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        // A picture the skin asks for may come after the first frame.
        QImage image;
        for (int i = 0; i < 50; ++i) {
            image = window.grabWindow();
            if (image.pixelColor(width / 2, height / 2) != QColor(Qt::white))
                break;
            QTest::qWait(10);
        }
        item.reset();
        return image;
    }

    void buttonIsOneRoundedShapeOverItsWholeArea_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("ordinary") << 60;
        QTest::newRow("lower than its corners") << 10;
    }
    void buttonIsOneRoundedShapeOverItsWholeArea()
    {
        QFETCH(int, height);
        // Drawn opaque in pure red on white, in a window of the button's size.
        auto button = create("SolidButtonSkin { width: 120; height: 40 }");
        QVERIFY(button);
        QVERIFY(button->childItems().isEmpty()); // no highlight, no shadow
        const QImage image = drawnOnWhite("SolidButtonSkin { width: 120; height: " + QByteArray::number(height)
                                              + "; chromeColor: \"#ff0000\"; backgroundOpacity: 1 }",
                                          120, height);
        QCOMPARE(image.size(), QSize(120, height));

        const QColor chrome(Qt::red);
        const QColor paper(Qt::white);
        const int middle = height / 2;
        // Rounded: every corner is cut off; flat: one colour from edge to edge between them.
        for (const QPoint corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, height - 1), QPoint(119, height - 1)})
            QCOMPARE(image.pixelColor(corner), paper);
        for (const QPoint inside : {QPoint(60, middle), QPoint(1, middle), QPoint(118, middle), QPoint(60, 1),
                                    QPoint(60, height - 2), QPoint(10, middle), QPoint(110, middle)})
            QCOMPARE(image.pixelColor(inside), chrome);
    }

    void buttonOpacityIsTheChromesShare_data()
    {
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("opaque") << 1.0 << QColor(255, 0, 0);
        QTest::newRow("the chrome's share") << 0.85 << QColor(255, 38, 38);
        QTest::newRow("none") << 0.0 << QColor(Qt::white);
    }
    void buttonOpacityIsTheChromesShare()
    {
        QFETCH(qreal, opacity);
        QFETCH(QColor, drawn);
        const QImage image = drawnOnWhite("SolidButtonSkin { width: 120; height: 40; chromeColor: \"#ff0000\"; "
                                          "backgroundOpacity: "
                                              + QByteArray::number(opacity) + " }",
                                          120, 40);
        const QColor middle = image.pixelColor(60, 20);
        QVERIFY2(qAbs(middle.red() - drawn.red()) <= 2 && qAbs(middle.green() - drawn.green()) <= 2
                     && qAbs(middle.blue() - drawn.blue()) <= 2,
                 qPrintable(middle.name()));
    }

    // A button's label as its picture: drawn by the provider from the address the look asks for.
    QImage labelPicture(const QString &text, qreal size, qreal maxWidth, qreal least, qreal line = 0, int lines = 1)
    {
        const std::unique_ptr<Pictures> pictures(Pictures::create(&engine, nullptr));
        const QUrl address = pictures->label(text, QStringLiteral("Sans"), size, false, QColor(Qt::red), maxWidth,
                                             least, line, lines);
        PictureProvider provider;
        QSize natural;
        return provider.requestImage(address.toString().section(u'/', 3), &natural, QSize());
    }

    void labelIsItsTextInItsColour()
    {
        const QImage label = labelPicture(QStringLiteral("Spill"), 40, 0, 20);
        QVERIFY(!label.isNull());
        QVERIFY(label.height() >= 40);
        int red = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                red += label.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY2(red > 40, qPrintable(QString::number(red)));
        // A word with every letter of the alphabet's end in it: the same path, other glyphs.
        QVERIFY(labelPicture(QStringLiteral("Ikke nå, ÆØÅ"), 40, 0, 20).width() > label.width());
    }

    void aLongLabelIsDrawnSmallerToFitButNeverBelowItsLeastSize()
    {
        const QString text = QStringLiteral("Egne kategorier");
        const int full = labelPicture(text, 40, 0, 20).width();
        QVERIFY(full > 200);
        QVERIFY(labelPicture(text, 40, 1000, 20).width() == full); // room enough: as it is
        const QImage fitted = labelPicture(text, 40, 200, 10);
        QVERIFY2(fitted.width() <= 200 && fitted.width() > 150, qPrintable(QString::number(fitted.width())));
        QVERIFY(labelPicture(text, 40, 200, 36).width() > 200); // never below the least size
    }

    // Given a second line, a label too wide for one breaks between its words at its full
    // size, and takes both lines' height whether it needs them or not, so the labels of a
    // row sit alike; a word wider than the room still draws the label smaller.
    void aLongLabelBreaksOntoItsSecondLine()
    {
        const QString text = QStringLiteral("Egne kategorier");
        const int full = labelPicture(text, 40, 0, 20).width();
        const QImage broken = labelPicture(text, 40, full * 0.8, 10, 52, 2);
        QCOMPARE(broken.height(), 104);
        const int word = labelPicture(QStringLiteral("kategorier"), 40, 0, 20).width();
        QVERIFY2(qAbs(broken.width() - word) <= 1, qPrintable(QString::number(broken.width())));
        // Red in both lines: the second line is drawn.
        const auto redIn = [&broken](int from, int to) {
            int red = 0;
            for (int y = from; y < to; ++y)
                for (int x = 0; x < broken.width(); ++x)
                    red += broken.pixelColor(x, y).red() > 128 && broken.pixelColor(x, y).alpha() > 128;
            return red;
        };
        QVERIFY(redIn(0, 52) > 40 && redIn(52, 104) > 40);
        // A label that fits keeps one row but the two lines' height.
        const QImage fits = labelPicture(QStringLiteral("Spill"), 40, full, 10, 52, 2);
        QCOMPARE(fits.height(), 104);
        QCOMPARE(fits.width(), labelPicture(QStringLiteral("Spill"), 40, 0, 20).width());
        // Narrower than its longest word: both rows drawn smaller, the longest in the room.
        const int room = word * 4 / 5;
        const QImage narrow = labelPicture(text, 40, room, 10, 52, 2);
        QVERIFY2(narrow.width() <= room && narrow.width() > word * 0.7,
                 qPrintable(QStringLiteral("%1 of %2").arg(narrow.width()).arg(word)));
        // The size each is drawn at, as the walks over the screens read it.
        const std::unique_ptr<Pictures> pictures(Pictures::create(&engine, nullptr));
        const auto drawnAt = [&](qreal maxWidth) {
            return Pictures::labelPixelSize(
                pictures->label(text, QStringLiteral("Sans"), 40, false, QColor(Qt::red), maxWidth, 10, 52, 2));
        };
        QCOMPARE(drawnAt(full * 0.8), 40);
        QVERIFY(drawnAt(room) < 40 && drawnAt(room) >= 28);
        QCOMPARE(Pictures::labelPixelSize(QUrl(QStringLiteral("image://pictures/fitted/Play"))), 0);
    }

    void aLabelAddressOfTheWrongShapeDrawsNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("too few parts") << QStringLiteral("label/4000/2000/0/0/1/0/ffff0000/U2Fucw");
        QTest::newRow("no text") << QStringLiteral("label/4000/2000/0/0/1/0/ffff0000/U2Fucw/");
        QTest::newRow("a size that is no number") << QStringLiteral("label/4O00/2000/0/0/1/0/ffff0000/U2Fucw/U3BpbGw");
        QTest::newRow("a negative size") << QStringLiteral("label/-4000/2000/0/0/1/0/ffff0000/U2Fucw/U3BpbGw");
        QTest::newRow("a size far too large") << QStringLiteral("label/900000000/0/0/0/1/0/ffff0000/U2Fucw/U3BpbGw");
        QTest::newRow("a colour that is none") << QStringLiteral("label/4000/2000/0/0/1/0/red/U2Fucw/U3BpbGw");
        QTest::newRow("a line far too high") << QStringLiteral("label/4000/2000/0/9000000/1/0/ffff0000/U2Fucw/U3BpbGw");
        QTest::newRow("no lines") << QStringLiteral("label/4000/2000/0/4000/0/0/ffff0000/U2Fucw/U3BpbGw");
        QTest::newRow("lines far too many") << QStringLiteral("label/4000/2000/0/4000/99999/0/ffff0000/U2Fucw/U3BpbGw");
        QTest::newRow("lines that are no number")
            << QStringLiteral("label/4000/2000/0/4000/x/0/ffff0000/U2Fucw/U3BpbGw");
    }
    void aLabelAddressOfTheWrongShapeDrawsNothing()
    {
        QFETCH(QString, id);
        PictureProvider provider;
        QSize natural;
        QVERIFY(provider.requestImage(id, &natural, QSize()).isNull());
    }

    void opacityZeroHidesTheBarsBackground()
    {
        auto bar = create("SolidActionBarSkin { width: 300; height: 56; backgroundOpacity: 0 }");
        QCOMPARE(bar->childItems().first()->opacity(), 0.0);
    }

    void ratingDialogOffersItsThreeAnswers()
    {
        QTemporaryDir dir;
        TestGame::useTemporaryDataFolder(dir);
        TestGame game;
        QVERIFY(game.start());
        RatingPrompt &rating = game.app().rating();
        QVERIFY(rating.isSupported());
        rating.showDialog();
        QVERIFY(game.settle());
        for (const char *label : {"Ja", "Nei", "Ikke nå"})
            QVERIFY2(game.findAccessible(QString::fromUtf8(label)), label);
        QVERIFY(game.tap(QStringLiteral("Ja")));
        QVERIFY(!rating.dialogVisible());
        QCOMPARE(game.browser.opened.size(), 1);
        QCOMPARE(game.browser.opened.first().scheme(), QStringLiteral("https"));
        QVERIFY(!game.findAccessible(QStringLiteral("Ja")));
    }
};

QTEST_MAIN(SkinsTest)
#include "tst_skins.moc"
