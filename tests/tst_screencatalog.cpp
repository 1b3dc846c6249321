#include "TestGame.h"
#include "app/ScreenCatalog.h"
#include "framework/ScreenNames.h"
#include "framework/ScreenNavigator.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

#include <QQuickItem>
#include <QTest>

// Every screen the build declares: its name, its class and its look belong together,
// and every screen the code names is one of them.
class ScreenCatalogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A data value each screen can be opened with.
    static QVariant sampleData(const QString &screen)
    {
        if (screen == ScreenName::gameView)
            return QStringLiteral("Tiere");
        if (screen == ScreenName::ownCategoryView)
            return QStringLiteral("Biler");
        if (screen == ScreenName::lost)
            return QVariantList{12, 3, QStringLiteral("aktuellerRekordTiere")};
        if (screen == ScreenName::twoPlayerRound)
            return QStringLiteral("Hus");
        if (screen == ScreenName::editTheWord)
            return QStringLiteral("volvo");
        return {};
    }

private slots:
    void initTestCase() { TestGame::useTemporaryDataFolder(dir); }

    void everyNamedScreenIsAScreenOfTheGame()
    {
        ScreenNavigator navigator;
        registerScreens(navigator);
        for (const QString &name : ScreenName::all())
            QVERIFY2(navigator.hasScreen(name), qPrintable(name));
    }

    void everyScreenIsShownByItsOwnLook_data()
    {
        QTest::addColumn<QString>("screen");
        ScreenNavigator navigator;
        registerScreens(navigator);
        QStringList names = navigator.screenNames();
        names.sort();
        for (const QString &name : std::as_const(names))
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyScreenIsShownByItsOwnLook()
    {
        QFETCH(QString, screen);
        // A look that does not fit its screen (a wrong type for `view`, a missing file)
        // only warns; here it fails.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    warnings << text;
            });

        TestGame game;
        game.random.fallback = 0.5; // the game screens open in their looks: any word serves
        QVERIFY(game.start({540, 960}));
        game.store().write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
        game.store().write(QStringLiteral("Biler"), makeTextList({QStringLiteral("volvo")}));
        game.navigator().push(screen, sampleData(screen));
        QVERIFY(game.settle());
        qInstallMessageHandler(previous);

        Screen *shown = game.navigator().currentScreen();
        QVERIFY(shown);
        QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), screen);
        QCOMPARE(game.navigator().currentLook(), screenLook(screen));
        auto *stack = game.window()->findChild<QObject *>(QStringLiteral("screens"));
        QVERIFY(stack);
        auto *look = stack->property("currentItem").value<QQuickItem *>();
        QVERIFY(look);
        QCOMPARE(look->property("view").value<QObject *>(), shown);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ScreenCatalogTest)
#include "tst_screencatalog.moc"
