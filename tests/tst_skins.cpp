#include "TestGame.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

// The flat skins' geometry, and the rating dialog as the player sees it.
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

private slots:
    void initTestCase() { engine.addImportPath(QStringLiteral("qrc:/")); }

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
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(120, height);
        auto button = create("SolidButtonSkin { width: 120; height: " + QByteArray::number(height)
                             + "; chromeColor: \"#ff0000\"; backgroundOpacity: 1 }");
        QVERIFY(button);
        QVERIFY(button->childItems().isEmpty()); // no highlight, no shadow
        button->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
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
        button.reset();
    }

    void opacityZeroHidesTheBackgroundsOnly()
    {
        auto bar = create("SolidActionBarSkin { width: 300; height: 56; backgroundOpacity: 0 }");
        QCOMPARE(bar->childItems().first()->opacity(), 0.0);
        auto button = create("SolidButtonSkin { width: 120; height: 40; backgroundOpacity: 0 }");
        QCOMPARE(button->opacity(), 0.0);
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
