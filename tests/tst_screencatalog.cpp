#include "TestGame.h"
#include "app/ScreenCatalog.h"
#include "framework/ScreenNames.h"
#include "framework/ScreenNavigator.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

#include <QAccessible>
#include <QProcess>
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

    // Every control a finger can press under this item, shown and with its accessible
    // role, with its size, named for a failure message.
    static void pressable(QQuickItem *item, QList<std::pair<QString, QSizeF>> &found)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item)) {
            static const QList<QAccessible::Role> pressed{QAccessible::Button,   QAccessible::ListItem,
                                                          QAccessible::CheckBox, QAccessible::RadioButton,
                                                          QAccessible::Link,     QAccessible::EditableText};
            if (pressed.contains(iface->role()) && !iface->state().invisible)
                found.append({iface->text(QAccessible::Name) + QStringLiteral(" (") + item->metaObject()->className()
                                  + QLatin1Char(')'),
                              item->size()});
        }
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            pressable(child, found);
    }

    static QStringList screenNames()
    {
        ScreenNavigator navigator;
        registerScreens(navigator);
        QStringList names = navigator.screenNames();
        names.sort();
        return names;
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

    // On every screen, at every size a player holds it, each control's touch area is
    // at least a fingertip (48 device-independent pixels) both ways; its picture may
    // be smaller.
    void everyControlIsAFingertipAtEverySize_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        const QSize sizes[] = {{360, 640}, {360, 780}, {768, 1024}, {640, 360}, {2048, 1536}, {1920, 1080}};
        for (const QString &name : screenNames())
            for (const QSize size : sizes)
                QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << name << size;
    }
    void everyControlIsAFingertipAtEverySize()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        TestGame game;
        QVERIFY(game.start(size));
        const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        QCOMPARE(game.window()->devicePixelRatio(), ratio);
        QCOMPARE(game.app().metrics().devicePixelRatio(), ratio);
        game.store().write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
        game.store().write(QStringLiteral("Biler"), makeTextList({QStringLiteral("volvo")}));
        game.navigator().push(screen, sampleData(screen));
        QVERIFY(game.settle());
        QList<std::pair<QString, QSizeF>> controls;
        pressable(game.window()->contentItem(), controls);
        QVERIFY(!controls.isEmpty());
        QStringList small;
        for (const auto &[name, area] : std::as_const(controls))
            if (area.width() < 48 - 1e-6 || area.height() < 48 - 1e-6)
                small.append(QStringLiteral("%1: %2x%3").arg(name).arg(area.width()).arg(area.height()));
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral("; "))));
    }

    // The same on a phone of device pixel ratio 3, upright and on its side, for the
    // game screens: their keys' size class follows the real pixels (the other screens
    // lay out in device-independent pixels alone). The walk above, in a run of its own
    // at that ratio, as a window's ratio is the process's.
    void everyControlIsAFingertipAtRatio3()
    {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("run from the test at ratio 1");
        QStringList rows;
        for (const QString &name : {ScreenName::gameView, ScreenName::ownCategoryView, ScreenName::twoPlayerRound})
            for (const QString size : {"360x780", "640x360"})
                rows.append(QStringLiteral("everyControlIsAFingertipAtEverySize:%1 %2").arg(name, size));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("3"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), rows);
        QVERIFY(child.waitForFinished(240000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QCOMPARE(output.count("PASS   : ScreenCatalogTest::everyControlIsAFingertipAtEverySize("), rows.size());
    }
};

QTEST_MAIN(ScreenCatalogTest)
#include "tst_screencatalog.moc"
