#include "GameKeyNames.h"
#include "TestGame.h"
#include "WindowShapes.h"
#include "app/ScreenCatalog.h"
#include "framework/ScreenNavigator.h"
#include "skins/Pictures.h"
#include "store/PropertyStore.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/shared/ListScreenLayout.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QJSValue>
#include <QProcess>
#include <QQuickItem>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// Every screen the build declares: its name, its class and its look belong together,
// and each one opens in its look and keeps its rules at every size.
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
        if (screen == ScreenName::VerlorenView)
            return QVariantList{12, 3, QStringLiteral("aktuellerRekordTiere")};
        if (screen == ScreenName::MultiplayerView)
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
                found.append({iface->text(QAccessible::Name) + QStringLiteral(" (")
                                  + QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(')'),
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

    // The shown items under this item a screen reader finds with one of these roles,
    // with their rectangles in the window.
    static void shownWithRole(QQuickItem *item, const QList<QAccessible::Role> &roles,
                              QList<std::pair<QQuickItem *, QRectF>> &found)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item))
            if (roles.contains(iface->role()) && !iface->state().invisible && item->width() > 0)
                found.append({item, item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))});
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            shownWithRole(child, roles, found);
    }

    // The size in pixels every shown text under this item is drawn at, named for a
    // failure message: a label's as it is fitted, an input's, a picture button's label.
    static void textSizes(QQuickItem *item, QList<std::pair<QString, qreal>> &found)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const QString name = QString::fromLatin1(item->metaObject()->className());
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) {
            if (item->inherits("QQuickText"))
                found.append({text, item->property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toNumber()});
            else if (item->inherits("QQuickTextInput"))
                found.append({text, qreal(item->property("font").value<QFont>().pixelSize())});
            else if (item->property("fontSize").isValid())
                found.append({text, item->property("fontSize").toReal()});
        }
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            textSizes(child, found);
    }

    // A game showing this screen at this size, or null.
    static std::unique_ptr<TestGame> showing(const QString &screen, QSize size)
    {
        auto game = std::make_unique<TestGame>();
        game->random.fallback = 0.5; // no deal is looked at
        if (!game->start(size))
            return {};
        game->store().write(StoreKey::twoPlayerWins1, 12);
        game->store().write(StoreKey::twoPlayerWins2, 9);
        game->store().write(StoreKey::twoPlayerRounds, 21);
        game->navigator().push(screen, sampleData(screen));
        if (!game->settle())
            return {};
        return game;
    }

    static void addShapes()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : WindowShapes::all())
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

    // Runs these rows of this test in a child at device pixel ratio 3, as a window's
    // ratio is the process's; empty when they all passed, else what the child said.
    static QByteArray failuresAtRatio3(const QStringList &rows)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("3"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), rows);
        if (!child.waitForFinished(240000))
            return "the child did not finish";
        const QByteArray output = child.readAll();
        const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                            && output.count("PASS   : ") == rows.size() + 2; // with initTestCase and cleanupTestCase
        return passed ? QByteArray() : output;
    }

    // The screens beside the game, whose texts and lists the size table walks.
    static QStringList screensBesideTheGame()
    {
        return {ScreenName::quibbet_esHomeView, ScreenName::chooseGame,    ScreenName::editKategorien,
                ScreenName::editWords,          ScreenName::StatistikView, ScreenName::Einstellungen};
    }

    // One text as drawn: what it says, its size in device-independent pixels, and the
    // siblings it belongs with (texts of one face at the same place in the item tree, as
    // the rows of a list or the labels of a row of buttons).
    struct DrawnText
    {
        QString text;
        qreal size = 0;
        QString siblings;
    };

    static void drawnTexts(QQuickItem *item, const QString &path, qreal ratio, QList<DrawnText> &found)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const QString here = path + u'/' + QString::fromLatin1(item->metaObject()->className());
        const QString text = item->property("text").toString();
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
            const QFont font = item->property("font").value<QFont>();
            // A text's as it is fitted (fontSizeMode), an input's as asked for.
            const qreal size = item->inherits("QQuickText")
                                   ? item->property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toNumber()
                                   : font.pixelSize();
            if (!text.trimmed().isEmpty())
                found.append({text, size, here + u' ' + font.family()});
        } else if (item->objectName() == QLatin1String("label")) {
            // A button's label, drawn as a picture of its text at the screen's real pixels.
            const int pixels = Pictures::labelPixelSize(item->property("source").toUrl());
            if (pixels > 0)
                found.append({item->parentItem()->parentItem()->property("text").toString(), pixels / ratio, here});
        }
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            drawnTexts(child, here, ratio, found);
    }

    // Opens the screen at this size on a store with an own category selected in the editor
    // and counts whose numbers take the most room on the statistics' axis.
    static bool openAt(TestGame &game, const QString &screen, QSize size)
    {
        if (!game.start(size))
            return false;
        game.store().write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
        game.store().write(QStringLiteral("Biler"), makeTextList({QStringLiteral("volvo")}));
        game.store().write(StoreKey::editSelectedListKey, QStringLiteral("WoerterTiere"));
        game.store().write(StoreKey::editSelectedList, game.store().read(QStringLiteral("WoerterTiere")));
        game.store().write(StoreKey::roundsPlayed, StoreValue(qint64(987654)));
        game.store().write(StoreKey::roundsWon, StoreValue(qint64(432109)));
        game.store().write(StoreKey::roundsLost, StoreValue(qint64(555545)));
        game.navigator().push(screen, sampleData(screen));
        return game.settle();
    }

    static void besideTheGameAtEverySize()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        for (const QString &name : screensBesideTheGame())
            for (const QSize size : WindowShapes::all())
                QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << name << size;
    }

    // The walks below at device pixel ratio 3, in a child of their own.
    static void runAtRatio3(const QString &function, const QStringList &screens, const QList<QSize> &sizes)
    {
        QStringList rows;
        for (const QString &name : screens)
            for (const QSize size : sizes)
                rows.append(QStringLiteral("%1:%2 %3x%4").arg(function, name).arg(size.width()).arg(size.height()));
        const QByteArray failures = failuresAtRatio3(rows);
        QVERIFY2(failures.isEmpty(), failures.constData());
    }

private slots:
    void initTestCase() { TestGame::useTemporaryDataFolder(dir); }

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
        game.random.fallback = 0.5; // the game screens are measured, not played: any word serves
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

    // Every focus ring lies inside the window wherever its control does, on every screen
    // at the sizes where controls come nearest the window's edges: no ring is cut off.
    void everyFocusRingStaysInsideTheWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        for (const QString &name : screenNames())
            for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(2048, 1536)})
                QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << name << size;
    }
    void everyFocusRingStaysInsideTheWindow()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        TestGame game;
        game.random.fallback = 0.5; // the game screens are measured, not played: any word serves
        QVERIFY(game.start(size));
        game.store().write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
        game.store().write(QStringLiteral("Biler"), makeTextList({QStringLiteral("volvo")}));
        game.navigator().push(screen, sampleData(screen));
        QVERIFY(game.settle());
        const QRectF window(QPointF(0, 0), QSizeF(size));
        const auto inScene = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QStringList cut;
        int rings = 0;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible() && !QByteArray(item->metaObject()->className()).startsWith("FocusRing"))
                return;
            if (QByteArray(item->metaObject()->className()).startsWith("FocusRing")) {
                const auto *control = item->property("control").value<QQuickItem *>();
                if (control && control->isVisible() && window.contains(inScene(control))) {
                    ++rings;
                    if (!window.contains(inScene(item)))
                        cut.append(control->property("objectName").toString() + QLatin1Char(' ')
                                   + QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(control))
                                         ->text(QAccessible::Name));
                }
            }
            const auto children = item->childItems();
            for (QQuickItem *child : children)
                walk(child);
        };
        walk(game.window()->contentItem());
        QVERIFY(rings > 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The game board as drawn, at every size of the size table: keys of a fingertip 6
    // pixels apart; beyond the designed phone the word row at least as tall as a key and
    // 16 pixels clear of every edge; on a screen wider than tall the keyboard 16 pixels
    // clear too; and no text of the board under 12 pixels.
    void theBoardKeepsItsRulesOnScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        const QSize sizes[] = {{360, 640},  {360, 780},   {412, 915},   {640, 360},  {800, 1280},
                               {1280, 800}, {1536, 2048}, {2048, 1536}, {1920, 1080}};
        for (const QString &name : {ScreenName::gameView, ScreenName::MultiplayerView})
            for (const QSize size : sizes)
                QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << name << size;
    }
    void theBoardKeepsItsRulesOnScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        TestGame game;
        game.random.fallback = 0.5; // measured, not played: any word serves
        QVERIFY(game.start(size));
        game.navigator().push(screen, sampleData(screen));
        QVERIFY(game.settle());
        const auto inScene = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QList<QRectF> keys;
        for (const QString &letter : GameBoard::letters()) {
            QQuickItem *key = game.findAccessible(letter);
            QVERIFY2(key, qPrintable(letter));
            keys.append(inScene(key));
        }
        for (int i = 0; i < keys.size(); ++i) {
            QVERIFY(keys.at(i).width() >= 48 - 1e-6 && keys.at(i).height() >= 48 - 1e-6);
            if (i % 6 < 5 && i + 1 < keys.size())
                QVERIFY2(keys.at(i + 1).left() - keys.at(i).right() >= 6 - 1e-6,
                         qPrintable(GameBoard::letters().at(i)));
            if (i + 6 < keys.size())
                QVERIFY2(keys.at(i + 6).top() - keys.at(i).bottom() >= 6 - 1e-6,
                         qPrintable(GameBoard::letters().at(i)));
        }
        const QRectF clear = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(16, 16, -16, -16);
        QRectF keyboard;
        for (const QRectF &key : std::as_const(keys))
            keyboard |= key;
        if (size.width() > size.height())
            QVERIFY(clear.contains(keyboard));
        QQuickItem *wordRow = game.findNamed(QStringLiteral("wordRow"));
        QVERIFY(wordRow);
        if (size.width() * 16 > size.height() * 9) {
            QVERIFY(clear.contains(inScene(wordRow)));
            QVERIFY(wordRow->height() >= keys.first().height() - 1e-6);
        }
        QList<std::pair<QString, qreal>> texts;
        textSizes(game.window()->contentItem(), texts);
        QStringList small;
        for (const auto &[text, pixels] : std::as_const(texts))
            if (pixels < 12)
                small.append(QStringLiteral("%1: %2").arg(text).arg(pixels));
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral("; "))));
    }

    // The same at device pixel ratio 3, where the keys' size class follows the real pixels.
    void theBoardKeepsItsRulesOnScreenAtRatio3()
    {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("run from the test at ratio 1");
        QStringList rows;
        for (const QString &size : {u"360x640"_s, u"360x780"_s, u"640x360"_s, u"1280x800"_s})
            rows.append(QStringLiteral("theBoardKeepsItsRulesOnScreen:%1 %2").arg(ScreenName::gameView, size));
        const QByteArray failures = failuresAtRatio3(rows);
        QVERIFY2(failures.isEmpty(), failures.constData());
    }

    // On the screens beside the game, at every size a player holds them, no text is
    // smaller than 12 device-independent pixels, and no text is drawn more than a quarter
    // smaller than its siblings (a long label shrunk alone to fit).
    void noTextIsSmallOrShrunkAlone_data() { besideTheGameAtEverySize(); }
    void noTextIsSmallOrShrunkAlone()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        TestGame game;
        QVERIFY(openAt(game, screen, size));
        QList<DrawnText> texts;
        drawnTexts(game.window()->contentItem(), QString(), game.window()->devicePixelRatio(), texts);
        QVERIFY(!texts.isEmpty());
        QStringList small;
        QHash<QString, QList<DrawnText>> groups;
        for (const DrawnText &text : std::as_const(texts)) {
            if (text.size < 12 - 1e-6)
                small.append(QStringLiteral("\"%1\" at %2").arg(text.text).arg(text.size));
            groups[text.siblings].append(text);
        }
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral("; "))));
        for (const QList<DrawnText> &group : std::as_const(groups)) {
            const auto [least,
                        most] = std::minmax_element(group.begin(), group.end(),
                                                    [](const auto &a, const auto &b) { return a.size < b.size; });
            QVERIFY2(least->size >= most->size * 0.75 - 1e-6,
                     qPrintable(QStringLiteral("\"%1\" at %2 beside \"%3\" at %4")
                                    .arg(least->text)
                                    .arg(least->size)
                                    .arg(most->text)
                                    .arg(most->size)));
        }
    }

    // The lists (the chooser and the editor's) at every size: the row at the list's
    // lower edge shows at least a third of itself, or every row shows; no row is wider
    // than it is designed (1080 units of its unit), so the chevron stays near the text.
    void everyListShowsThatMoreFollow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        for (const QString &name : {ScreenName::chooseGame, ScreenName::editKategorien, ScreenName::editWords})
            for (const QSize size : WindowShapes::all())
                QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << name << size;
    }
    void everyListShowsThatMoreFollow()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        TestGame game;
        QVERIFY(openAt(game, screen, size));
        QQuickItem *list = game.findNamed(QStringLiteral("myList"));
        QVERIFY(list);
        auto *content = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        const qreal unit = game.navigator().currentScreen()->property("layout").value<ListScreenLayout>().rowScale;
        const QRectF view(0, list->property("contentY").toReal(), list->width(), list->height());
        qreal lastBottom = 0;
        int rows = 0;
        QString edge;
        const auto children = content->childItems();
        for (QQuickItem *row : children) {
            if (!row->isVisible() || row->height() <= 0)
                continue;
            ++rows;
            QVERIFY2(row->width() <= std::min<qreal>(size.width(), 1080 * unit * 1.2) + 1e-6,
                     qPrintable(QString::number(row->width())));
            const QRectF at(row->x(), row->y(), row->width(), row->height());
            lastBottom = std::max(lastBottom, at.bottom());
            if (at.top() < view.bottom() && at.bottom() > view.bottom()) {
                const qreal share = (view.bottom() - at.top()) / at.height();
                if (share < 1.0 / 3 - 1e-6)
                    edge = QStringLiteral("%1 of the edge row shows").arg(share);
            }
        }
        QVERIFY(rows >= 2);
        QVERIFY2(edge.isEmpty() || lastBottom <= view.bottom() + 1e-6, qPrintable(edge));
    }

    // A dialog over a list, at every size: its text at least the size of the list's second
    // lines (the screen's body text), none of it under 12 pixels, its width bounded by its
    // text's size (some 45 to 55 characters a line) and inside the window.
    void aDialogsTextIsTheBodyTextsSize_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : WindowShapes::all())
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void aDialogsTextIsTheBodyTextsSize()
    {
        QFETCH(QSize, size);
        TestGame game;
        QVERIFY(openAt(game, ScreenName::chooseGame, size));
        QList<DrawnText> behind;
        drawnTexts(game.window()->contentItem(), QString(), 1, behind);
        qreal body = 0;
        for (const DrawnText &text : std::as_const(behind))
            if (text.text == QStringLiteral("Ord fra dyreverdenen"))
                body = text.size;
        QVERIFY(body > 0);
        game.app().rating().showDialog();
        QVERIFY(game.settle());
        QQuickItem *message = game.findAccessible(game.app().rating().message());
        QVERIFY(message);
        const qreal text = message->property("font").value<QFont>().pixelSize();
        QVERIFY2(text >= body - 0.5 && text >= 12, qPrintable(QStringLiteral("%1 over %2").arg(text).arg(body)));
        QQuickItem *box = message;
        while (box->parentItem() && box->parentItem()->size() != QSizeF(size))
            box = box->parentItem();
        const QRectF at(box->mapToScene(QPointF(0, 0)), box->size());
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(at));
        QVERIFY2(at.width() <= 26 * text && at.width() >= 18 * text, qPrintable(QString::number(at.width())));
    }

    void theSizeTableHoldsAtRatio3()
    {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("run from the test at ratio 1");
        // A ratio of 3 is a phone's: the phones' shapes, upright, tall and turned.
        QList<QSize> phones;
        for (const QSize size : WindowShapes::all())
            if (std::min(size.width(), size.height()) <= 412)
                phones.append(size);
        runAtRatio3(QStringLiteral("noTextIsSmallOrShrunkAlone"), screensBesideTheGame(), phones);
        runAtRatio3(QStringLiteral("everyListShowsThatMoreFollow"),
                    {ScreenName::chooseGame, ScreenName::editKategorien, ScreenName::editWords}, phones);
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
        for (const QString &name : {ScreenName::gameView, ScreenName::ownCategoryView, ScreenName::MultiplayerView})
            for (const QString &size : {u"360x780"_s, u"640x360"_s})
                rows.append(QStringLiteral("everyControlIsAFingertipAtEverySize:%1 %2").arg(name, size));
        const QByteArray failures = failuresAtRatio3(rows);
        QVERIFY2(failures.isEmpty(), failures.constData());
    }

    // The two result screens at every size of the table: their buttons of one size,
    // no band across the window over a quarter of it without a label or a button, and
    // every text at least 12 pixels, the three labels within a quarter of each other.
    void resultScreensAreFilledAlikeAtEverySize_data() { addShapes(); }
    void resultScreensAreFilledAlikeAtEverySize()
    {
        QFETCH(QSize, size);
        QList<QSizeF> buttonSizes;
        for (const QString &screen : {ScreenName::VerlorenView, ScreenName::ErgebnisMultiplayerView}) {
            const auto game = showing(screen, size);
            QVERIFY2(game, qPrintable(screen));
            QQuickItem *content = game->window()->contentItem();
            QList<std::pair<QQuickItem *, QRectF>> shown;
            shownWithRole(content, {QAccessible::Button, QAccessible::StaticText}, shown);
            QList<QRectF> boxes;
            for (const auto &[item, box] : std::as_const(shown))
                boxes.append(box);
            QCOMPARE(boxes.size(), 5);
            const auto [down, across] = WindowShapes::widestEmptyBands(boxes, size);
            QVERIFY2(down <= size.height() / 4.0,
                     qPrintable(QStringLiteral("%1: %2 empty down").arg(screen).arg(down)));
            QVERIFY2(across <= size.width() / 4.0,
                     qPrintable(QStringLiteral("%1: %2 empty across").arg(screen).arg(across)));
            for (const QString &button : {u"Ny runde"_s, u"Meny"_s}) {
                QQuickItem *item = game->findAccessible(button);
                QVERIFY2(item, qPrintable(button));
                buttonSizes.append(item->size());
            }
            QList<std::pair<QString, qreal>> texts;
            textSizes(content, texts);
            QCOMPARE(texts.size(), 5);
            qreal largest = 0;
            for (const auto &[text, pixels] : std::as_const(texts)) {
                QVERIFY2(pixels >= 12, qPrintable(QStringLiteral("%1: %2 px").arg(text).arg(pixels)));
                largest = std::max(largest, pixels);
            }
            for (const auto &[text, pixels] : std::as_const(texts))
                if (text.contains(u'\n')) // a label, not a button's
                    QVERIFY2(pixels >= 0.75 * largest - 1, qPrintable(text));
        }
        for (const QSizeF button : std::as_const(buttonSizes))
            QCOMPARE(button, buttonSizes.first());
    }

    // The input screens at every size of the table: the field and the main button above
    // the window's lower half, where an on-screen keyboard comes up; the placeholder and
    // ten wide letters fit in the field; every text at least 12 pixels.
    void inputScreensFitTheirTextAtEverySize_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("mainButton");
        QTest::addColumn<QSize>("size");
        const std::pair<QString, QString> screens[] = {{ScreenName::addNewCategory, u"Lagre"_s},
                                                       {ScreenName::addNewWord, u"Lagre"_s},
                                                       {ScreenName::editTheWord, u"Lagre"_s},
                                                       {ScreenName::zweispielerView, u"Spill ordet"_s}};
        for (const auto &[screen, button] : screens)
            for (const QSize size : WindowShapes::all())
                QTest::addRow("%s %dx%d", qPrintable(screen), size.width(), size.height()) << screen << button << size;
    }
    void inputScreensFitTheirTextAtEverySize()
    {
        QFETCH(QString, screen);
        QFETCH(QString, mainButton);
        QFETCH(QSize, size);
        const auto game = showing(screen, size);
        QVERIFY(game);
        QQuickItem *content = game->window()->contentItem();
        QList<std::pair<QQuickItem *, QRectF>> fields;
        shownWithRole(content, {QAccessible::EditableText}, fields);
        QCOMPARE(fields.size(), 1);
        const auto [field, fieldBox] = fields.first();
        QQuickItem *button = game->findAccessible(mainButton);
        QVERIFY(button);
        const QRectF buttonBox = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(fieldBox.bottom() <= size.height() / 2.0 && buttonBox.bottom() <= size.height() / 2.0,
                 qPrintable(
                     QStringLiteral("field to %1, button to %2").arg(fieldBox.bottom()).arg(buttonBox.bottom())));

        const qreal room = field->width() - field->property("leftPadding").toReal()
                           - field->property("rightPadding").toReal();
        const QString placeholder = field->property("placeholderText").toString();
        const QFontMetricsF metrics(field->property("font").value<QFont>());
        QVERIFY2(metrics.horizontalAdvance(placeholder) <= room,
                 qPrintable(QStringLiteral("\"%1\" in %2 px").arg(placeholder).arg(room)));
        QList<std::pair<QString, qreal>> texts;
        textSizes(content, texts);
        for (const auto &[text, pixels] : std::as_const(texts))
            QVERIFY2(pixels >= 12, qPrintable(QStringLiteral("%1: %2 px").arg(text).arg(pixels)));

        // Ten wide letters, typed in place of what the field holds, are seen whole.
        QTest::keyClick(game->window(), Qt::Key_A, Qt::ControlModifier);
        game->type(u"Mammutmøte"_s);
        QVERIFY(game->settle());
        QCOMPARE(field->property("text").toString(), u"Mammutmøte"_s);
        QVERIFY2(field->property("contentWidth").toReal() <= room,
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(field->property("contentWidth").toReal()).arg(room)));
    }

    // A name longer than the field shows the caret as it is typed, and its start once
    // the caret goes back there.
    void aLongNameKeepsTheCaretInView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("412x915") << QSize(412, 915);
    }
    void aLongNameKeepsTheCaretInView()
    {
        QFETCH(QSize, size);
        const auto game = showing(ScreenName::addNewCategory, size);
        QVERIFY(game);
        QList<std::pair<QQuickItem *, QRectF>> fields;
        shownWithRole(game->window()->contentItem(), {QAccessible::EditableText}, fields);
        QCOMPARE(fields.size(), 1);
        QQuickItem *field = fields.first().first;
        const qreal left = field->property("leftPadding").toReal();
        const qreal right = field->width() - field->property("rightPadding").toReal();
        game->type(u"Kjente norske fotballspillere"_s);
        QVERIFY(game->settle());
        QVERIFY2(field->property("contentWidth").toReal() > right - left, // longer than the field
                 qPrintable(QStringLiteral("\"%1\": %2 px in %3 px")
                                .arg(field->property("text").toString())
                                .arg(field->property("contentWidth").toReal())
                                .arg(right - left)));
        const auto caret = [field] { return field->property("cursorRectangle").toRectF(); };
        QVERIFY2(caret().left() >= left - 1 && caret().right() <= right + 1, qPrintable(QString::number(caret().x())));
        QTest::keyClick(game->window(), Qt::Key_Home);
        QVERIFY(game->settle());
        QCOMPARE(field->property("cursorPosition").toInt(), 0);
        QVERIFY2(qAbs(caret().left() - left) <= 1, qPrintable(QString::number(caret().x())));
    }

    // The two walks above on a phone of device pixel ratio 3, upright and turned.
    void resultAndInputScreensAtRatio3()
    {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("run from the test at ratio 1");
        QStringList rows;
        for (const QString &size : {u"360x640"_s, u"360x780"_s, u"412x915"_s, u"640x360"_s}) {
            rows.append(QStringLiteral("resultScreensAreFilledAlikeAtEverySize:%1").arg(size));
            for (const QString &screen : {ScreenName::addNewCategory, ScreenName::zweispielerView})
                rows.append(QStringLiteral("inputScreensFitTheirTextAtEverySize:%1 %2").arg(screen, size));
        }
        const QByteArray failures = failuresAtRatio3(rows);
        QVERIFY2(failures.isEmpty(), failures.constData());
    }
};

QTEST_MAIN(ScreenCatalogTest)
#include "tst_screencatalog.moc"
